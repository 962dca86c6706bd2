// SPDX-License-Identifier: MIT
// The main window's construction, destruction and event table.
#include "app/wndw.h"

#include "app/options.h"
#include "platform/winapi.h"
#include "readings/values_panel.h"
#include "resources/resource_ids.h"
#include "rule/layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace vx;

namespace {

const TResponseTableEntry<TWndw> WndwTable[] = {
    EvMouse(WM_LBUTTONDOWN, &TWndw::EvLButtonDown),
    EvMouse(WM_RBUTTONDOWN, &TWndw::EvRButtonDown),
    EvMouse(WM_LBUTTONDBLCLK, &TWndw::EvLButtonDblClk),
    EvMouse(WM_MOUSEMOVE, &TWndw::EvMouseMove),
    EvMouse(WM_LBUTTONUP, &TWndw::EvLButtonUp),
    EvKey(WM_KEYDOWN, &TWndw::EvKeyDown),
    EvMessage(WM_DISPLAYCHANGE, &TWndw::EvDisplayChange),
    EvMessage(WM_ENDSESSION, &TWndw::EvEndSession),
    EvCommand(CM_ABOUT, &TWndw::CmAbout),
    EvCommand(CM_HELP, &TWndw::CmHelp),
    EvCommand(CM_PREFERENCES, &TWndw::CmPreferences),
    EvCommand(CM_EXIT, &TWndw::CmExit),
    EvCommand(CM_CIRCLES, &TWndw::CmCircles),
    EvCommand(CM_VALUES, &TWndw::CmValues),
    EvCommand(CM_LEGEND, &TWndw::CmLegend),
    EvCommand(CM_TABLEM, &TWndw::CmTableM),
    EvCommand(CM_TABLEP, &TWndw::CmTableP),
};

} // namespace

TWndw::TWndw(TWindow* parent, const char* title) : TFrameWindow(parent, title, nullptr, false) {
  Attr.X = 0;
  Attr.Y = 0;
  Attr.W = GetSystemMetrics(SM_CXSCREEN);
  Attr.H = 0;
  Attr.Style &= ~(WS_MAXIMIZEBOX | WS_THICKFRAME);

  AssignMenu(IDM_ENGLISH);
  Attr.AccelTable = IDA_ENGLISH;
  LoadAcceleratorTable();
  SetIconSm(GetModule(), IDI_SMALL);
  std::strcpy(ConfigFileName, "norix.cfg");

  LargePanel = nullptr;
  SmallPanel = nullptr;
  BackColor = TColor::LtGray;
  StripOffset = 0;
  CursorOffset = 0;
  CursorX = 0;
  LeftIndexMode = true;
  // The geometry, from the rule's layout on this screen.
  const int32 screenWidth = GetSystemMetrics(SM_CXSCREEN);
  LeftMargin = RuleLayout::LeftMargin;
  ScaleLength = RuleLayout::ScaleLength(screenWidth);
  RightEnd = RuleLayout::RightEnd(screenWidth);
  RowK = RuleLayout::RowK;
  RowA = RuleLayout::RowA;
  RowB = RuleLayout::RowB;
  RowBI = RuleLayout::RowBI;
  RowCI = RuleLayout::RowCI;
  RowC = RuleLayout::RowC;
  RowD = RuleLayout::RowD;
  RowL = RuleLayout::RowL;
  RowS = RuleLayout::RowS;
  RowST = RuleLayout::RowST;
  RowT = RuleLayout::RowT;
  PrevStripIndexX = LeftMargin;
  StripIndexX = LeftMargin;
  CursorTop = RuleLayout::CursorTop;
  CursorBottomTrig = RuleLayout::CursorBottomTrig;
  CursorBottom = RuleLayout::CursorBottom;
  Labels.Fill();

  SetDefaultSettings();
  ApplyStoredSettings();

  SetWindowPos(nullptr, WindowLeft, WindowTop, GetSystemMetrics(SM_CXSCREEN), WindowHeight(),
               SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  FirstPaint = true;
  Drag = TDrag::None;
}

// The settings are saved first; the values panels go after, with the fields that own them.
TWndw::~TWndw() {
  SaveSettings();
}

// The program may be ended without its window closing (a browser discards a hidden page): the
// settings are saved now, as the window's end would save them.
void TWndw::EvEndSession() {
  SaveSettings();
}

// A screen of another width (the page's window, resized or turned): the rule is laid out across
// it as at construction, the strip and the cursor at the same readings as near as the new
// pixels allow (their offsets scaled by the scale lengths and rounded), the index mode kept, and
// painted anew. The window keeps its place and height.
void TWndw::EvDisplayChange() {
  const int32 oldLength = ScaleLength;
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  Attr.W = screenWidth;
  ScaleLength = screenWidth - 2 * LeftMargin;
  RightEnd = LeftMargin + ScaleLength;
  const auto scaled = [&](int32 offset) {
    return oldLength > 0 ? int32(std::lround(double(offset) * ScaleLength / oldLength)) : offset;
  };
  StripOffset = scaled(StripOffset);
  CursorOffset = std::clamp(scaled(CursorOffset), 0, std::max(ScaleLength, 0));
  StripIndexX = LeftMargin + StripOffset + (LeftIndexMode ? 0 : ScaleLength);
  Drag = TDrag::None;
  const TRect outer = GetWindowRect();
  SetWindowPos(nullptr, outer.left, outer.top, screenWidth, outer.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  InvalidateRect(GetClientRect(), true);
  UpdateWindow();
}

void TWndw::CleanupWindow() {
  // However the window is closed, the position saved is the one the frame really has.
  const TRect outer = GetWindowRect();
  WindowLeft = outer.left;
  WindowTop = outer.top;
  TFrameWindow::CleanupWindow();
}

bool TWndw::Find(TEventInfo& info) {
  return SearchEntries(this, WndwTable, info) || TFrameWindow::Find(info);
}
