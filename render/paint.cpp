// The paint cycle: the whole rule drawn afresh, then the readings.
#include "app/wndw.h"

void TWndw::Paint(TDC& dc, bool erase, TRect& rect) {
  DrawRule(dc, erase, rect);
  ComputeReadings();
  if (FirstPaint) {
    CmLegend();
    FirstPaint = false;
  }
}

void TWndw::DrawRule(TDC& dc, bool erase, TRect& rect) {
  TPen backPen(BackColor, 1, 0);
  TBrush backBrush(BackColor);
  dc.SelectObject(backPen);
  dc.SelectObject(backBrush);
  Rectangle(dc, 0, 0, Attr.W, RowT + 120);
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
