// SPDX-License-Identifier: MIT
// Every dialog template of the resource set, made into a Windows dialog from the template in
// memory: each control is there with its id, its kind of window, its text in Unicode and its
// style, at the place and size the template gives in dialog units, which "MS Sans Serif" 8
// turns into pixels as the platform counts them (6 x 13 pixels per 4 x 8 units at 96 DPI).
#include "platform/dialog_units.h"
#include "platform/resource.h"
#include "platform/win32/dialog_template.h"
#include "platform/win32/native_window.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace vx {
namespace {

constexpr int TemplateIds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// A dialog made from the template, for the test alone, destroyed at the end; a child dialog
// in a hidden window of its own.
class TNativeDialog {
 public:
  explicit TNativeDialog(const TDialogTemplate& dialogTemplate) {
    Parent = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1000, 500, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    const std::vector<WORD> words = NativeDialogTemplate(dialogTemplate);
    Window = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(words.data()), Parent,
        [](::HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
  }
  ~TNativeDialog() {
    DestroyWindow(Window);
    DestroyWindow(Parent);
  }
  TNativeDialog(const TNativeDialog&) = delete;
  TNativeDialog& operator=(const TNativeDialog&) = delete;
  ::HWND Parent = nullptr;
  ::HWND Window = nullptr;
};

std::wstring ClassOf(::HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

std::wstring TextOf(::HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

// The button style each kind of control is made with.
DWORD ButtonType(TControlKind kind) {
  switch (kind) {
  case TControlKind::GroupBox:
    return BS_GROUPBOX;
  case TControlKind::RadioButton:
    return BS_RADIOBUTTON;
  case TControlKind::AutoRadioButton:
    return BS_AUTORADIOBUTTON;
  case TControlKind::CheckBox:
    return BS_CHECKBOX;
  case TControlKind::AutoCheckBox:
    return BS_AUTOCHECKBOX;
  case TControlKind::PushButton:
    return BS_PUSHBUTTON;
  case TControlKind::DefPushButton:
    return BS_DEFPUSHBUTTON;
  default:
    return 0;
  }
}

TEST(DialogTemplateTest, EveryTemplateBecomesItsDialogAtItsPlaces) {
  for (int id : TemplateIds) {
    const TDialogTemplate* t = FindDialogTemplate(id);
    ASSERT_NE(t, nullptr) << id;
    TNativeDialog dialog(*t);
    ASSERT_NE(dialog.Window, nullptr) << "template " << id;
    RECT client{};
    GetClientRect(dialog.Window, &client);
    EXPECT_EQ(client.right, DialogUnitsToPixelsX(t->Width)) << "template " << id;
    EXPECT_EQ(client.bottom, DialogUnitsToPixelsY(t->Height)) << "template " << id;
    EXPECT_EQ(TextOf(dialog.Window), WideOf(t->Caption ? t->Caption : "")) << "template " << id;
    EXPECT_FALSE(IsWindowVisible(dialog.Window)) << "a dialog shows when it is shown";
    int count = 0;
    for (::HWND c = GetWindow(dialog.Window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) ++count;
    EXPECT_EQ(count, int(t->Items.size())) << "template " << id;

    for (const TDialogItem& item : t->Items) {
      const std::string where =
          "template " + std::to_string(id) + ", control " + std::to_string(item.Id);
      ::HWND control = GetDlgItem(dialog.Window, item.Id);
      ASSERT_NE(control, nullptr) << where;
      RECT r{};
      GetWindowRect(control, &r);
      MapWindowPoints(nullptr, dialog.Window, reinterpret_cast<POINT*>(&r), 2);
      EXPECT_EQ(r.left, DialogUnitsToPixelsX(item.X)) << where;
      EXPECT_EQ(r.top, DialogUnitsToPixelsY(item.Y)) << where;
      EXPECT_EQ(r.right, DialogUnitsToPixelsX(item.X) + DialogUnitsToPixelsX(item.Width)) << where;
      EXPECT_EQ(r.bottom, DialogUnitsToPixelsY(item.Y) + DialogUnitsToPixelsY(item.Height))
          << where;
      const DWORD style = DWORD(GetWindowLongW(control, GWL_STYLE));
      const DWORD exStyle = DWORD(GetWindowLongW(control, GWL_EXSTYLE));
      EXPECT_TRUE(style & WS_VISIBLE) << where;
      const bool isStatic =
          item.Kind == TControlKind::Static || item.Kind == TControlKind::EtchedFrame;
      EXPECT_EQ(ClassOf(control), isStatic ? L"Static" : L"Button") << where;
      if (item.Kind == TControlKind::Static) {
        EXPECT_EQ(TextOf(control), WideOf(item.Text ? item.Text : "")) << where;
        EXPECT_EQ((style & SS_TYPEMASK) == SS_RIGHT, (item.Style & SS_RIGHT) != 0) << where;
        EXPECT_EQ((exStyle & WS_EX_STATICEDGE) != 0, (item.ExStyle & WS_EX_STATICEDGE) != 0)
            << where;
      } else if (item.Kind == TControlKind::EtchedFrame) {
        EXPECT_EQ(style & SS_TYPEMASK, DWORD(SS_ETCHEDFRAME)) << where;
      } else {
        EXPECT_EQ(TextOf(control), WideOf(item.Text)) << where;
        EXPECT_EQ(style & BS_TYPEMASK, ButtonType(item.Kind)) << where;
        EXPECT_EQ((style & WS_TABSTOP) != 0, (item.Style & WS_TABSTOP) != 0) << where;
        EXPECT_EQ((style & WS_GROUP) != 0, (item.Style & WS_GROUP) != 0) << where;
      }
    }
  }
}

TEST(DialogTemplateTest, TextsOfTheCodePageAreUnicode) {
  // The Legend's "= x³" and the German Preferences' "Nächste" in Unicode, from Windows-1252.
  TNativeDialog legend(*FindDialogTemplate(8));
  EXPECT_EQ(TextOf(GetDlgItem(legend.Window, 114)), L"= x\u00B3");
  TNativeDialog german(*FindDialogTemplate(1));
  EXPECT_EQ(TextOf(GetDlgItem(german.Window, 106)), L"N\u00E4chste");
}

} // namespace
} // namespace vx
