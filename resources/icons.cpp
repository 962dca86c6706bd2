// SPDX-License-Identifier: MIT
// The icons of the resource set as XPM images: a slide rule (ivory stock, white sliding
// strip moved to the right, tick marks, a glass cursor with a red hairline).
// Icon 1 (70 x 40) is the program's other icon and is not loaded by the code; icon 2
// (32 x 32) is the frame's small icon, drawn on whole pixels so that it also reads at 16 x 16.
#include "platform/resource.h"
#include "resources/resource_ids.h"

using namespace vx;

namespace {

// Icon 1, 70 x 40.
const char* const ProgramIconXpm[] = {
    "70 40 18 1",
    "  c None",
    "o c #3B332A",
    "s c #F3E7BF",
    "d c #C9B784",
    "h c #FFFAE8",
    "w c #FFFFFF",
    "g c #A89772",
    "t c #24201C",
    "r c #D41212",
    "f c #556677",
    "S c #DEE2D0",
    "D c #C3C3AA",
    "H c #E6EEEB",
    "W c #E6F1FA",
    "G c #AEAE9E",
    "T c #586066",
    "O c #676D6F",
    "B c #D6E8F6",
    "                                                                      ",
    "                                                                      ",
    "                                                                      ",
    "                              fffffffff                               ",
    "                              fBBBrBBBf                               ",
    "                              fBBBrBBBf                               ",
    "                              fBBBrBBBf                               ",
    "oooooooooooooooooooooooooooooofOOOrOOOfoooooooooooooooooooooooooo     ",
    "ohhhhhhhhhhhhhhhhhhhhhhhhhhhhhfHHHrHHHfhhhhhhhhhhhhhhhhhhhhhhhhho     ",
    "osssssssssssssssssssssssssssssfSSSrSSSfssssssssssssssssssssssssso     ",
    "osssssssssssssssssssssssssssssfSSSrSSSfssssssssssssssssssssssssso     ",
    "osssssssssssssssssssssssssssssfSSSrSSSfssssssssssssssssssssssssso     ",
    "ostsssssssssssssssssssssssssssfSSSrSSSfssssssssssssssssssssssstso     ",
    "ostsssssssssssssssssssssssssssfSSSrSSSfssssssssssssssssssssssstso     ",
    "ostssssssssssssssssstsssssssssfTSSrSSSfssssstsssstssstsstsstsstso     ",
    "ostsssssssssstsssssstssssstsssfTSSrTSSfsstsststsststststtsttsttso     ",
    "ostsssssssssstsssssstssssstsssfTSSrTSSfsstsststsststststtsttsttso     ",
    "ogggggggggggggggggggggggggggggfGGGrGGGfgggggggggggggggggggggggggo     ",
    "oggggggooooooooooooooooooooooofOOOrOOOfooooooooooooooooooooooooooooooo",
    "oggggggowtwwwwwwwwwwtwwwwwwtwwfWWTrWWWfwwwtwwtwwtwwtwtwwtwtwtwttwttwto",
    "oggggggowtwwwwwwwwwwtwwwwwwtwwfWWTrWWWfwwwtwwtwwtwwtwtwwtwtwtwttwttwto",
    "oggggggowtwwwwwwwwwwwwwwwwwtwwfWWWrWWWfwwwwwwtwwwwwtwwwwtwwwtwwtwwtwwo",
    "oggggggowtwwwwwwwwwwwwwwwwwwwwfWWWrWWWfwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwo",
    "oggggggowtwwwwwwwwwwwwwwwwwwwwfWWWrWWWfwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwo",
    "oggggggowwwwwwwwwwwwwwwwwwwwwwfWWWrWWWfwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwo",
    "oggggggowwwwwwwwwwwwwwwwwwwwwwfWWWrWWWfwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwo",
    "oggggggooooooooooooooooooooooofOOOrOOOfooooooooooooooooooooooooooooooo",
    "ogggggggggggggggggggggggggggggfGGGrGGGfgggggggggggggggggggggggggo     ",
    "ogggggggggggggggggggggggggggggfGGGrGGGfgggggggggggggggggggggggggo     ",
    "ostsssssssssstsssssstssssstsssfTSSrTSSfsstsststsststststtsttsttso     ",
    "ostsssssssssstsssssstssssstsssfTSSrTSSfsstsststsststststtsttsttso     ",
    "ostssssssssssssssssstsssssssssfTSSrSSSfssssstsssstssstsstsstsstso     ",
    "ostsssssssssssssssssssssssssssfSSSrSSSfssssssssssssssssssssssstso     ",
    "ostsssssssssssssssssssssssssssfSSSrSSSfssssssssssssssssssssssstso     ",
    "odddddddddddddddddddddddddddddfDDDrDDDfdddddddddddddddddddddddddo     ",
    "oooooooooooooooooooooooooooooofOOOrOOOfoooooooooooooooooooooooooo     ",
    "                              fBBBrBBBf                               ",
    "                              fBBBrBBBf                               ",
    "                              fBBBrBBBf                               ",
    "                              fffffffff                               "};

// Icon 2, 32 x 32.
const char* const SmallIconXpm[] = {"32 32 17 1",
                                    "  c None",
                                    "o c #3B332A",
                                    "s c #F3E7BF",
                                    "d c #C9B784",
                                    "h c #FFFAE8",
                                    "w c #FFFFFF",
                                    "g c #A89772",
                                    "t c #24201C",
                                    "r c #D41212",
                                    "f c #556677",
                                    "S c #DEE2D0",
                                    "D c #C3C3AA",
                                    "H c #E6EEEB",
                                    "W c #E6F1FA",
                                    "G c #AEAE9E",
                                    "O c #676D6F",
                                    "B c #D6E8F6",
                                    "                                ",
                                    "                                ",
                                    "              ffffff            ",
                                    "              fBrrBf            ",
                                    "              fBrrBf            ",
                                    "oooooooooooooofOrrOfooooooooo   ",
                                    "ohhhhhhhhhhhhhfHrrHfhhhhhhhho   ",
                                    "osssssssssssssfSrrSfsssssssso   ",
                                    "osssssssssssssfSrrSfsssssssso   ",
                                    "ostsssssssssssfSrrSfsssssstso   ",
                                    "ostsssssssssssfSrrSfsssssstso   ",
                                    "ostsssssstssstfSrrSfsstssstso   ",
                                    "ostsssssstssstfSrrSfsstssstso   ",
                                    "ogggggggggggggfGrrGfggggggggo   ",
                                    "ogggoooooooooofOrrOfoooooooooooo",
                                    "ogggowtwwwwwwtfWrrWftwwtwwtwwwto",
                                    "ogggowtwwwwwwtfWrrWftwwtwwtwwwto",
                                    "ogggowtwwwwwwwfWrrWfwwwwwwwwwwto",
                                    "ogggowtwwwwwwwfWrrWfwwwwwwwwwwto",
                                    "ogggowwwwwwwwwfWrrWfwwwwwwwwwwwo",
                                    "ogggowwwwwwwwwfWrrWfwwwwwwwwwwwo",
                                    "ogggoooooooooofOrrOfoooooooooooo",
                                    "ostsssssstssstfSrrSfsstssstso   ",
                                    "ostsssssstssstfSrrSfsstssstso   ",
                                    "ostsssssssssssfSrrSfsssssstso   ",
                                    "ostsssssssssssfSrrSfsssssstso   ",
                                    "odddddddddddddfDrrDfddddddddo   ",
                                    "oooooooooooooofOrrOfooooooooo   ",
                                    "              fBrrBf            ",
                                    "              fBrrBf            ",
                                    "              ffffff            ",
                                    "                                "};

// The width and height repeat the start of each picture's first string, so a resized picture needs
// both changed. "70 40 18 1" stands for 70 columns, 40 rows, 18 colours and one character a pixel,
// which makes 1 + 18 + 40 = 59 strings; the small icon has 1 + 17 + 32 = 50. Colour keys are
// case-sensitive: a lower-case key such as s, h or w paints a part in the open, its capital the
// same part under the glass cursor. The small palette has no T, so a row with a T cannot be
// carried over from the large icon as it stands.
const TIconResource Icons[] = {
    {IDI_PROGRAM, 70, 40, ProgramIconXpm},
    {IDI_SMALL, 32, 32, SmallIconXpm},
};

} // namespace

// Gives the rest of the program its way to the table, which the unnamed namespace hides from other
// source files. The result points into the table itself and not at a copy: it stays valid until
// the program ends, must not be deleted, and is the same address each time the same id is asked
// for. The search runs from the first row and stops at the first match, so ids have to be unique;
// a second row with an id already in use would never be returned. Nothing is written here, so a
// call has no effect on later ones.
const TIconResource* FindIconResource(int id) {
  // The loop variable has to be a reference. With a copy, &icon would be the address of a local
  // variable that is gone once the function returns, and the caller would be left with a dangling
  // pointer. The loop takes its bounds from the array, so a row added to the table is found with
  // no change here. With two rows a search costs at most two comparisons, and the rows need not be
  // sorted by id.
  for (const TIconResource& icon : Icons)
    if (icon.Id == id) return &icon;
  // Reached when the id matches neither row, which is an ordinary result and not an error raised
  // here. A found row never has a null address, so null can mean nothing else, and a caller that
  // may pass an unknown id has to test for it before reading a field.
  return nullptr;
}
