// SPDX-License-Identifier: MIT
// The mouse: left clicks place the cursor or the strip, right clicks step either by a pixel,
// double clicks place the strip by its right index, and moving with the left button held keeps
// placing what the press placed. Each handler repaints at once only the bands whose picture
// changes.
#include "app/wndw.h"

#include "platform/winapi.h"

#include <algorithm>

using namespace vx;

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

void TWndw::PlaceCursor(int x) {
  CursorOffset = x - LeftMargin;
  InvalidateRect(CursorColumn(*this, CursorX), true);
  InvalidateRect(CursorColumn(*this, LeftMargin + CursorOffset), true);
  UpdateWindow();
}

void TWndw::PlaceStripByLeftIndex(int x) {
  StripOffset = x - LeftMargin;
  StripIndexX = x;
  InvalidateRect(StripBand(*this, LeftMargin, CursorX), true);
  InvalidateRect(StripBand(*this, CursorX + 1, GetSystemMetrics(SM_CXSCREEN)), true);
  if (!LeftIndexMode) InvalidateRect(StripBand(*this, 0, LeftMargin), true);
  InvalidateRect(IndexColumn(*this, PrevStripIndexX), true);
  InvalidateRect(IndexColumn(*this, StripIndexX), true);
  LeftIndexMode = true;
  UpdateWindow();
}

void TWndw::PlaceStripByRightIndex(int x) {
  LeftIndexMode = false;
  StripOffset = x - LeftMargin - ScaleLength;
  StripIndexX = x;
  InvalidateRect(StripBand(*this, 0, CursorX), true);
  InvalidateRect(StripBand(*this, CursorX + 1, GetSystemMetrics(SM_CXSCREEN)), true);
  InvalidateRect(IndexColumn(*this, PrevStripIndexX), true);
  InvalidateRect(IndexColumn(*this, StripIndexX), true);
  UpdateWindow();
}

// The hairline stays on the stock.
void TWndw::StepCursor(int pixels) {
  CursorOffset = std::clamp(CursorOffset + pixels, 0, RightEnd - LeftMargin);
  InvalidateRect(CursorColumn(*this, CursorX), true);
  InvalidateRect(CursorColumn(*this, LeftMargin + CursorOffset), true);
  UpdateWindow();
}

// The strip keeps its index mode and is not held on the stock.
void TWndw::StepStrip(int pixels) {
  StripOffset += pixels;
  StripIndexX += pixels;
  InvalidateRect(StripBand(*this, LeftMargin, CursorX), true);
  InvalidateRect(StripBand(*this, CursorX + 1, RightEnd), true);
  // The margin away from the strip's names.
  if (LeftIndexMode)
    InvalidateRect(StripBand(*this, RightEnd, GetSystemMetrics(SM_CXSCREEN)), true);
  else
    InvalidateRect(StripBand(*this, 0, LeftMargin), true);
  InvalidateRect(IndexColumn(*this, PrevStripIndexX), true);
  InvalidateRect(IndexColumn(*this, StripIndexX), true);
  UpdateWindow();
}

void TWndw::EvLButtonDown(uint, const TPoint& point) {
  if (!InRange(*this, point)) {
    Drag = TDrag::None;
    return;
  }
  if (InStripBand(*this, point)) {
    Drag = TDrag::Cursor;
    PlaceCursor(point.x);
    return;
  }
  Drag = TDrag::StripByLeftIndex;
  PlaceStripByLeftIndex(point.x);
}

void TWndw::EvRButtonDown(uint, const TPoint& point) {
  if (!InRange(*this, point)) return;
  if (InStripBand(*this, point)) {
    StepCursor(point.x < LeftMargin + CursorOffset ? -1 : 1);
    return;
  }
  const int reference = LeftMargin + StripOffset + (LeftIndexMode ? 0 : ScaleLength);
  StepStrip(point.x < reference ? -1 : 1);
}

void TWndw::EvLButtonDblClk(uint, const TPoint& point) {
  if (!InRange(*this, point)) return;
  if (InStripBand(*this, point)) {
    // The first press placed the cursor here; holding the button on drags it on.
    Drag = TDrag::Cursor;
    return;
  }
  Drag = TDrag::StripByRightIndex;
  PlaceStripByRightIndex(point.x);
}

// A move places the same thing as a press at the pointer's x would, held on the scales; the y
// no longer matters. A move that changes nothing paints nothing.
void TWndw::EvMouseMove(uint modKeys, const TPoint& point) {
  if (!(modKeys & MK_LBUTTON)) Drag = TDrag::None;
  const int x = std::clamp(point.x, LeftMargin, RightEnd);
  switch (Drag) {
  case TDrag::None:
    break;
  case TDrag::Cursor:
    if (x - LeftMargin != CursorOffset) PlaceCursor(x);
    break;
  case TDrag::StripByLeftIndex:
    if (x != StripIndexX || !LeftIndexMode) PlaceStripByLeftIndex(x);
    break;
  case TDrag::StripByRightIndex:
    if (x != StripIndexX || LeftIndexMode) PlaceStripByRightIndex(x);
    break;
  }
}

void TWndw::EvLButtonUp(uint, const TPoint&) {
  Drag = TDrag::None;
  // What the press and the moves changed has settled.
  ClientChanged();
}
