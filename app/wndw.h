// SPDX-License-Identifier: MIT
// The main window: the rule, its state, its event table and its commands. Its operations are
// defined in the folders of the subsystems that own them (app, rule, render, readings, dialogs).
#pragma once

#include "platform/dc.h"
#include "platform/window.h"
#include "rule/labels.h"

#include <memory>
#include <string>
#include <vector>

using namespace vx;

class TDlgB;
class TDlgC;
struct TConfigRecord;

// What a move with the left button held places: the thing the press placed (rule/pointer.cpp).
enum class TDrag : uint8 { None, Cursor, StripByLeftIndex, StripByRightIndex };

class TWndw : public TFrameWindow {
 public:
  TWndw(TWindow* parent, const char* title);
  ~TWndw() override;

  bool Find(TEventInfo& info) override;
  void Paint(TDC& dc, bool erase, TRect& rect) override;
  bool IdleAction(long idleCount) override;
  // What assistive technologies are told of the rule: its strip and its cursor, each a part
  // with its position and the position in words; and a request from them to move either
  // (rule/accessible_rule.cpp).
  TAccessibleClient DescribeClient() override;
  void SetPartValue(int part, int value) override;
  // Announces the readings that the last change changed, once it has settled
  // (readings/changed_readings.cpp).
  void ChangeSettled() override;
  // Records where the frame stands before it goes, for the settings saved afterwards.
  void CleanupWindow() override;

  // State of the rule, in declared order, which interleaves these groups:
  //   the owned values panels: LargePanel, SmallPanel;
  //   geometry, set by the constructor from the rule's layout (rule/layout.h) and never
  //     changed: LeftMargin, ScaleLength, RightEnd, RowK ... RowT, CursorTop, CursorBottom,
  //     CursorBottomTrig, with the texts Labels and the colour BackColor;
  //   positions, set by the mouse and the keys: StripOffset, CursorOffset, StripIndexX,
  //     LeftIndexMode, and Drag, what a move with the button held places;
  //   drawn positions, written by the paint: CursorX, PrevStripIndexX;
  //   view flags: ValuesShown, TrigShown, FirstPaint; the window's place: WindowLeft,
  //     WindowTop; the last angle text of the readings: AngleText.
  std::unique_ptr<TDlgB> LargePanel;
  std::unique_ptr<TDlgC> SmallPanel;
  bool ValuesShown;
  bool TrigShown;
  int32 WindowLeft;
  int32 WindowTop;
  int32 ScaleLength;
  int32 LeftMargin;
  int32 RightEnd;
  int32 StripOffset;
  int32 CursorOffset;
  int32 CursorX;
  int32 PrevStripIndexX;
  int32 StripIndexX;
  int32 CursorTop;
  int32 CursorBottomTrig;
  int32 CursorBottom;
  bool LeftIndexMode;
  int32 RowL;
  int32 RowD;
  int32 RowA;
  int32 RowK;
  int32 RowT;
  int32 RowST;
  int32 RowS;
  int32 RowC;
  int32 RowCI;
  int32 RowBI;
  int32 RowB;
  TLabels Labels;
  TColor BackColor;
  char AngleText[11];
  bool FirstPaint;
  TDrag Drag;
  // The readings as last announced (changed_readings.cpp); empty before the first settled change.
  std::vector<std::string> AnnouncedReadings;

  // The screen's new width, the program's possible end (app/wndw.cpp).
  void EvDisplayChange();
  void EvEndSession();

  // Settings (app/settings.cpp).
  void SetDefaultSettings();
  void ApplyStoredSettings();
  void SaveSettings();
  // The record SaveSettings writes when it runs now.
  TConfigRecord SettingsRecord() const;

  // Commands (app/commands.cpp, dialogs/).
  void CmExit();
  void CmPreferences();
  void CmValues();
  void CmCircles();
  void CmHelp();
  void CmLegend();
  void CmTableM();
  void CmTableP();
  void CmAbout();

  // Pointer (rule/pointer.cpp).
  void EvLButtonDown(uint modKeys, const TPoint& point);
  void EvRButtonDown(uint modKeys, const TPoint& point);
  void EvLButtonDblClk(uint modKeys, const TPoint& point);
  void EvMouseMove(uint modKeys, const TPoint& point);
  void EvLButtonUp(uint modKeys, const TPoint& point);
  // What the handlers do, each with its invalidation and repaint; x lies in range.
  void PlaceCursor(int x);
  void PlaceStripByLeftIndex(int x);
  void PlaceStripByRightIndex(int x);
  void StepCursor(int pixels);
  void StepStrip(int pixels);

  // Keyboard (rule/keyboard.cpp).
  void EvKeyDown(uint key, uint modKeys);

  // Drawing (render/). DrawRule draws the whole rule, the first part of every paint.
  void DrawRule(TDC& dc, bool erase, TRect& rect);
  void DrawStockScales(TDC& dc, bool erase, TRect& rect);
  void DrawStripScales(TDC& dc, int stripOffset);
  void DrawStripIndex(TDC& dc);
  void DrawScaleNames(TDC& dc);
  void DrawCursor(TDC& dc, int cursorOffset);

  // Readings (readings/).
  double RoundValue(double value, bool useInput);
  void FormatAngle(double value);
  void ComputeReadings();
  void PlaceValuesPanel();
  // What D reads at the cursor, written as a reading is (no field of the panel shows it).
  std::string DAtCursorText();
  // The window's outer height for the view flags: room for the shown scales and panel.
  int WindowHeight() const;
  // Puts the readings the panel shows on the clipboard as text (readings/copy_readings.cpp).
  void CopyReadings();
};
