// The mouse: left clicks place the cursor or the strip, right clicks step either by a pixel,
// double clicks place the strip by its right index. Each handler repaints at once only the
// bands whose picture changes.
#include "app/wndw.h"

#include "platform/winapi.h"

namespace {

bool InRange(const TWndw& w, const TPoint& p) {
  return w.LeftMargin <= p.x && p.x <= w.RightEnd;
}

bool InStripBand(const TWndw& w, const TPoint& p) {
  return w.RowB < p.y && p.y <= w.RowD;
}

TRect StripBand(const TWndw& w, int left, int right) {
  return TRect(left, w.RowB - 1, right, w.RowC + 1);
}

TRect CursorColumn(const TWndw& w, int x) {
  return TRect(x - 1, w.CursorTop - 1, x + 1, w.CursorBottomTrig + 1);
}

TRect IndexColumn(const TWndw& w, int x) {
  return TRect(x - 1, w.CursorTop, x + 1, w.CursorBottomTrig);
}

} // namespace

void TWndw::EvLButtonDown(uint, const TPoint& point) {
  if (!InRange(*this, point)) return;
  if (InStripBand(*this, point)) {
    CursorOffset = point.x - LeftMargin;
    InvalidateRect(CursorColumn(*this, CursorX), true);
    InvalidateRect(CursorColumn(*this, LeftMargin + CursorOffset), true);
    UpdateWindow();
    return;
  }
  StripOffset = point.x - LeftMargin;
  StripIndexX = point.x;
  InvalidateRect(StripBand(*this, LeftMargin, CursorX), true);
  InvalidateRect(StripBand(*this, CursorX + 1, GetSystemMetrics(SM_CXSCREEN)), true);
  if (!LeftIndexMode) InvalidateRect(StripBand(*this, 0, LeftMargin), true);
  InvalidateRect(IndexColumn(*this, PrevStripIndexX), true);
  InvalidateRect(IndexColumn(*this, StripIndexX), true);
  LeftIndexMode = true;
  UpdateWindow();
}

void TWndw::EvRButtonDown(uint, const TPoint& point) {
  if (!InRange(*this, point)) return;
  if (InStripBand(*this, point)) {
    if (point.x < LeftMargin + CursorOffset)
      CursorOffset -= 1;
    else
      CursorOffset += 1;
    if (CursorOffset > RightEnd - LeftMargin) CursorOffset = RightEnd - LeftMargin;
    InvalidateRect(CursorColumn(*this, CursorX), true);
    InvalidateRect(CursorColumn(*this, LeftMargin + CursorOffset), true);
    UpdateWindow();
    return;
  }
  const int reference = LeftMargin + StripOffset + (LeftIndexMode ? 0 : ScaleLength);
  const int step = point.x < reference ? -1 : 1;
  StripOffset += step;
  StripIndexX += step;
  InvalidateRect(StripBand(*this, LeftMargin, CursorX), true);
  InvalidateRect(StripBand(*this, CursorX + 1, RightEnd), true);
  if (LeftIndexMode)
    InvalidateRect(StripBand(*this, RightEnd, GetSystemMetrics(SM_CXSCREEN)), true);
  else
    InvalidateRect(StripBand(*this, 0, LeftMargin), true);
  InvalidateRect(IndexColumn(*this, PrevStripIndexX), true);
  InvalidateRect(IndexColumn(*this, StripIndexX), true);
  UpdateWindow();
}

void TWndw::EvLButtonDblClk(uint, const TPoint& point) {
  if (!InRange(*this, point) || InStripBand(*this, point)) return;
  LeftIndexMode = false;
  StripOffset = point.x - LeftMargin - ScaleLength;
  StripIndexX = point.x;
  InvalidateRect(StripBand(*this, 0, CursorX), true);
  InvalidateRect(StripBand(*this, CursorX + 1, GetSystemMetrics(SM_CXSCREEN)), true);
  InvalidateRect(IndexColumn(*this, PrevStripIndexX), true);
  InvalidateRect(IndexColumn(*this, StripIndexX), true);
  UpdateWindow();
}
