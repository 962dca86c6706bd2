// SPDX-License-Identifier: MIT
// The paint cycle: the whole rule drawn afresh, then the readings.
#include "app/wndw.h"

#include "platform/paint_cycle.h"
#include "rule/layout.h"

using namespace vx;

void TWndw::Paint(TDC& dc, bool erase, TRect& rect) {
  DrawRule(dc, erase, rect);
  ComputeReadings();
  ClientChanged();
  if (FirstPaint) {
    CmLegend();
    FirstPaint = false;
  }
}

bool TWndw::IdleAction(long idleCount) {
  // While the program waits for its first paint (the window manager is still framing the new
  // window), the rule is drawn once ahead: the first paint then finds its faces and glyphs.
  if (FirstPaint)
    if (TPaintCycle* cycle = GetPaintCycle())
      cycle->DrawAhead([this](TDC& dc, TRect& rect) { DrawRule(dc, true, rect); });
  return TFrameWindow::IdleAction(idleCount);
}

void TWndw::DrawRule(TDC& dc, bool erase, TRect& rect) {
  TPen backPen(BackColor, 1, 0);
  TBrush backBrush(BackColor);
  dc.SelectObject(backPen);
  dc.SelectObject(backBrush);
  Rectangle(dc, 0, 0, Attr.W, RuleLayout::BackgroundBottom);
  dc.RestorePen();

  DrawStockScales(dc, erase, rect);
  DrawStripScales(dc, StripOffset);
  DrawScaleNames(dc);
  DrawCursor(dc, CursorOffset);
}

void TWndw::DrawStripIndex(TDC& dc) {
  PrevStripIndexX = StripIndexX;
  TPen pen(TColor(PALETTEINDEX(5)), 1, 0);
  dc.SelectObject(pen);
  MoveToEx(dc, StripIndexX, CursorTop, nullptr);
  LineTo(dc, StripIndexX, CursorBottom);
  if (TrigShown) LineTo(dc, StripIndexX, CursorBottomTrig);
  dc.RestorePen();
}

void TWndw::DrawCursor(TDC& dc, int cursorOffset) {
  const int x = LeftMargin + cursorOffset;
  MoveToEx(dc, x, CursorTop, nullptr);
  LineTo(dc, x, CursorBottom);
  if (TrigShown) LineTo(dc, x, CursorBottomTrig);
  CursorX = x;
}
