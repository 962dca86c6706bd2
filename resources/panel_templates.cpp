// The values panels: templates 2 (large, three rows) and 3 (small, two rows),
// the same in both languages. Row by row, each label (right-aligned, 10 high, "B =" 12) is
// followed by its reading field (left-aligned, sunken, 40 x 10).
#include "resources/dialog_templates.h"
#include "resources/resource_ids.h"

namespace resources {
namespace {

using enum TControlKind;

const TDialogItem LargePanelItems[] = {
    {101, Static, "A' =", 5, 4, 12, 10, RightText},
    {118, Static, "", 20, 4, 40, 10, SunkenText},
    {102, Static, "B =", 60, 4, 18, 12, RightText},
    {119, Static, "", 80, 4, 40, 10, SunkenText},
    {103, Static, "A' * B =", 125, 4, 25, 10, RightText},
    {120, Static, "", 152, 4, 40, 10, SunkenText},
    {104, Static, "C =", 196, 4, 18, 10, RightText},
    {121, Static, "", 216, 4, 40, 10, SunkenText},
    {105, Static, "D' =", 256, 4, 18, 10, RightText},
    {122, Static, "", 276, 4, 40, 10, SunkenText},
    {106, Static, "C * D' =", 316, 4, 25, 10, RightText},
    {123, Static, "", 344, 4, 40, 10, SunkenText},
    {115, Static, "K =", 5, 16, 12, 10, RightText},
    {132, Static, "", 20, 16, 40, 10, SunkenText},
    {116, Static, "L =", 60, 16, 18, 10, RightText},
    {133, Static, "", 80, 16, 40, 10, SunkenText},
    {110, Static, "K' =", 132, 16, 18, 10, RightText},
    {127, Static, "", 152, 16, 40, 10, SunkenText},
    {111, Static, "L' =", 196, 16, 18, 10, RightText},
    {128, Static, "", 216, 16, 40, 10, SunkenText},
    {135, Static, "CI =", 256, 16, 18, 10, RightText},
    {134, Static, "", 276, 16, 40, 10, SunkenText},
    {117, Static, "BI =", 323, 16, 18, 10, RightText},
    {136, Static, "", 344, 16, 40, 10, SunkenText},
    {112, Static, "S =", 5, 28, 12, 10, RightText},
    {129, Static, "", 20, 28, 40, 10, SunkenText},
    {113, Static, "ST =", 60, 28, 18, 10, RightText},
    {130, Static, "", 80, 28, 40, 10, SunkenText},
    {114, Static, "T =", 132, 28, 18, 10, RightText},
    {131, Static, "", 152, 28, 40, 10, SunkenText},
    {107, Static, "S' =", 196, 28, 18, 10, RightText},
    {124, Static, "", 216, 28, 40, 10, SunkenText},
    {108, Static, "ST' =", 256, 28, 18, 10, RightText},
    {125, Static, "", 276, 28, 40, 10, SunkenText},
    {109, Static, "T' =", 323, 28, 18, 10, RightText},
    {126, Static, "", 344, 28, 40, 10, SunkenText},
};

// The first two rows of the large panel; the label "CI =" is 108 here.
const TDialogItem SmallPanelItems[] = {
    {101, Static, "A' =", 5, 4, 12, 10, RightText},
    {118, Static, "", 20, 4, 40, 10, SunkenText},
    {102, Static, "B =", 60, 4, 18, 12, RightText},
    {119, Static, "", 80, 4, 40, 10, SunkenText},
    {103, Static, "A' * B =", 125, 4, 25, 10, RightText},
    {120, Static, "", 152, 4, 40, 10, SunkenText},
    {104, Static, "C =", 196, 4, 18, 10, RightText},
    {121, Static, "", 216, 4, 40, 10, SunkenText},
    {105, Static, "D' =", 256, 4, 18, 10, RightText},
    {122, Static, "", 276, 4, 40, 10, SunkenText},
    {106, Static, "C * D' =", 316, 4, 25, 10, RightText},
    {123, Static, "", 344, 4, 40, 10, SunkenText},
    {115, Static, "K =", 5, 16, 12, 10, RightText},
    {132, Static, "", 20, 16, 40, 10, SunkenText},
    {116, Static, "L =", 60, 16, 18, 10, RightText},
    {133, Static, "", 80, 16, 40, 10, SunkenText},
    {110, Static, "K' =", 132, 16, 18, 10, RightText},
    {127, Static, "", 152, 16, 40, 10, SunkenText},
    {111, Static, "L' =", 196, 16, 18, 10, RightText},
    {128, Static, "", 216, 16, 40, 10, SunkenText},
    {108, Static, "CI =", 256, 16, 18, 10, RightText},
    {134, Static, "", 276, 16, 40, 10, SunkenText},
    {117, Static, "BI =", 323, 16, 18, 10, RightText},
    {136, Static, "", 344, 16, 40, 10, SunkenText},
};

} // namespace

constinit const TDialogTemplate LargePanelTemplate =
    MakeTemplate(IDD_LARGE_PANEL, nullptr, 5, 140, 387, 42, PanelStyle, LargePanelItems);
constinit const TDialogTemplate SmallPanelTemplate =
    MakeTemplate(IDD_SMALL_PANEL, nullptr, 5, 100, 387, 28, PanelStyle, SmallPanelItems);

} // namespace resources
