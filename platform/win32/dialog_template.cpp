// SPDX-License-Identifier: MIT
#include "platform/win32/dialog_template.h"

#include "platform/win32/native_window.h"

#include <string>

namespace vx {

namespace {

// The predefined window classes of dialog items, by atom.
constexpr WORD ButtonClass = 0x0080;
constexpr WORD StaticClass = 0x0082;

// Counts from the start of the vector in two-byte words: 27 words end at byte 54, so one zero word
// moves the next item to byte 56.
void Align(std::vector<WORD>& words) {
  if (words.size() % 2) words.push_back(0);
}

// The low word goes first, as a DWORD lies in memory: 0x80C80040 becomes 0x0040, 0x80C8. The
// dialog peer's constructor reads the style back from words 0 and 1 in this order.
void PushDword(std::vector<WORD>& words, DWORD value) {
  words.push_back(WORD(value & 0xFFFF));
  words.push_back(WORD(value >> 16));
}

// A null text leaves only the terminator, which reads as an empty string.
void PushText(std::vector<WORD>& words, const char* ansi) {
  for (wchar_t c : WideOf(ansi ? ansi : "")) words.push_back(WORD(c));
  words.push_back(0);
}

WORD ClassOf(TControlKind kind) {
  return kind == TControlKind::Static || kind == TControlKind::EtchedFrame ? StaticClass
                                                                           : ButtonClass;
}

} // namespace

// The button types are numbers, not separate flags, so the item's style must not carry one
// already: BS_RADIOBUTTON (4) joined with BS_AUTORADIOBUTTON (9) would give 13.
DWORD NativeControlStyle(const TDialogItem& item) {
  const DWORD style = item.Style;
  switch (item.Kind) {
  case TControlKind::Static:
    return style;
  case TControlKind::EtchedFrame:
    return style | SS_ETCHEDFRAME;
  case TControlKind::GroupBox:
    return style | BS_GROUPBOX;
  case TControlKind::RadioButton:
    return style | BS_RADIOBUTTON;
  case TControlKind::AutoRadioButton:
    return style | BS_AUTORADIOBUTTON;
  case TControlKind::CheckBox:
    return style | BS_CHECKBOX;
  case TControlKind::AutoCheckBox:
    return style | BS_AUTOCHECKBOX;
  case TControlKind::PushButton:
    return style | BS_PUSHBUTTON;
  case TControlKind::DefPushButton:
    return style | BS_DEFPUSHBUTTON;
  }
  return style;
}

std::vector<WORD> NativeDialogTemplate(const TDialogTemplate& t) {
  std::vector<WORD> words;
  // DLGTEMPLATE: style, extended style, item count, place and size in dialog units.
  PushDword(words, (t.Style & ~DWORD(WS_VISIBLE)) | DS_SETFONT);
  PushDword(words, 0);
  words.push_back(WORD(t.Items.size()));
  // A negative place keeps its sign in 16 bits: -5 is stored as 0xFFFB.
  for (int v : {t.X, t.Y, t.Width, t.Height}) words.push_back(WORD(short(v)));
  words.push_back(0); // no menu
  words.push_back(0); // the dialog class
  PushText(words, t.Caption);
  // Size and face are read only because DS_SETFONT is set above.
  words.push_back(WORD(t.FontPoints));
  PushText(words, t.FontFace);
  for (const TDialogItem& item : t.Items) {
    Align(words);
    // DLGITEMTEMPLATE: style, extended style, place and size, id; then class, text and no
    // creation data.
    PushDword(words, NativeControlStyle(item));
    PushDword(words, item.ExStyle);
    for (int v : {item.X, item.Y, item.Width, item.Height}) words.push_back(WORD(short(v)));
    words.push_back(WORD(item.Id));
    // 0xFFFF marks the next word as a class atom, not the start of a class name.
    words.push_back(0xFFFF);
    words.push_back(ClassOf(item.Kind));
    PushText(words, item.Text);
    words.push_back(0);
  }
  return words;
}

} // namespace vx
