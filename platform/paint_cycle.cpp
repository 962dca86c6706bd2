// SPDX-License-Identifier: MIT
#include "platform/paint_cycle.h"

#include "platform/dc.h"
#include "platform/peer.h"

#include <algorithm>
#include <utility>

namespace vx {

namespace {

bool Overlap(const TRegion& a, const TRegion& b) {
  for (const TRect& r : b.GetRects())
    if (!a.Intersected(r).IsEmpty()) return true;
  return false;
}

// The paint cycle whose paint runs now, if any.
TPaintCycle* PaintInProgress = nullptr;

// What a surface holds before anything is painted on it.
constexpr uint32 White = 0xFFFFFFFFu;

// Runs `draw` over the whole surface.
void DrawOver(TSurface& surface, const std::function<void(TDC&, TRect&)>& draw) {
  const TRegion whole(surface.Bounds());
  TDC dc(surface, whole);
  TRect rect = surface.Bounds();
  draw(dc, rect);
}

} // namespace

void TPaintCycle::MakePixels() const {
  if (Surface.HasPixels()) return;
  const TPixelMemory lent =
      Peer ? Peer->SurfaceMemory(Surface.Width(), Surface.Height()) : TPixelMemory{};
  if (!lent && lent.Later) return; // it waits for the toolkit's picture
  const bool kept = lent && lent == LastLent;
  if (lent)
    Surface.LiveIn(lent);
  else
    Surface.MakePixels(White);
  LastLent = lent;
  if (kept) return; // its rows are where they were
  if (lent) Surface.FillDevice(TRect(0, 0, Surface.Width(), Surface.Height()), White);
  // Pixels made for the first time have their paint pending already.
  if (!lent && !Dropped) return;
  Dropped = false;
  Pending.Clear();
  Pending.Add(Surface.Bounds());
  PendingErase = true;
  if (Peer) Peer->PostPaint();
  if (DrawnAhead && Paints == 0 && !Painting) DrawOver(Surface, AheadDrawing);
}

void TPaintCycle::DropPixels() const {
  if (Surface.Data()) Dropped = true;
  Surface.Forget();
}

void TPaintCycle::SurfaceMemoryChanged() {
  if (!Peer) return;
  if (Surface.Data() && !Surface.LentMemory()) {
    // Pixels of its own: dropped before the toolkit's picture is drawn on, so that the
    // window's pixels are never kept twice.
    if (!Peer->SurfaceMemory(Surface.Width(), Surface.Height())) return;
  }
  DropPixels();
  MakePixels();
}

void TPaintCycle::Attach(TWindowPeer& peer, int width, int height, double ratio) {
  Peer = &peer;
  // Its pixels are made when it is first drawn on or looked at: until then the window system
  // may still change the client's size, and every surface made costs the page faults of its
  // pixels.
  Surface = TSurface::Planned(width, height, ratio);
  LastLent = {};
  Dropped = false;
  // Nothing is on the surface yet: the first paint covers all of it.
  Pending.Clear();
  Pending.Add(Surface.Bounds());
  PendingErase = true;
  Painting = false;
  DrawnAhead = false;
  AheadDrawing = nullptr;
  Paints = 0;
  InvalidationLog = nullptr;
}

void TPaintCycle::Detach() {
  Peer = nullptr;
}

void TPaintCycle::Invalidate(const TRect& rect, bool erase) {
  if (InvalidationLog) InvalidationLog->emplace_back(rect, erase);
  const TRect clipped(std::max(rect.left, 0), std::max(rect.top, 0),
                      std::min(rect.right, Surface.LogicalWidth()),
                      std::min(rect.bottom, Surface.LogicalHeight()));
  if (clipped.IsEmpty()) return;
  Pending.Add(clipped);
  PendingErase = PendingErase || erase;
  if (Peer) Peer->PostPaint();
}

void TPaintCycle::Resize(int clientWidth, int clientHeight) {
  // As wide as the client and as high as it has ever been: a window made lower keeps the rows
  // it may show again. A surface in the toolkit's picture is as high as that picture, and
  // lives in it again at once (a paint may be drawing on it); one with pixels of its own drops
  // them where it is to wait for that picture.
  bool lent = bool(Surface.LentMemory());
  if (!lent && Surface.Data() && Peer &&
      Peer->SurfaceMemory(Surface.Width(), Surface.Height()).Later) {
    DropPixels();
    lent = true;
  }
  const int height = lent ? clientHeight : std::max(clientHeight, Surface.LogicalHeight());
  if (clientWidth != Surface.LogicalWidth()) {
    Surface.Remake(clientWidth, height, Surface.Ratio(), White);
    Invalidate(Surface.Bounds(), true);
  } else if (height < Surface.LogicalHeight()) {
    Surface.ShrinkTo(height);
  } else if (height > Surface.LogicalHeight()) {
    // Taller: the rows there are keep their pixels; the new ones are to be painted.
    const int oldHeight = Surface.LogicalHeight();
    Surface.GrowTo(height, White);
    Invalidate(TRect(0, oldHeight, clientWidth, height), true);
  }
  if (lent) {
    DropPixels();
    MakePixels();
  }
}

void TPaintCycle::MatchDeviceRatio() {
  // A screen of another device pixel ratio: the surface is made again and painted afresh. (A
  // ratio below 1 is drawn at 1 and left to the toolkit to shrink.)
  if (!Peer) return;
  const double ratio = std::max(1.0, Peer->DeviceRatio());
  if (ratio == Surface.Ratio()) return;
  const bool lent = bool(Surface.LentMemory());
  Surface.Remake(Surface.LogicalWidth(), Surface.LogicalHeight(), ratio, White);
  Pending.Add(Surface.Bounds());
  PendingErase = true;
  if (lent) MakePixels();
}

void TPaintCycle::PaintPending() {
  if (!Painting) MatchDeviceRatio();
  if (Painting || Pending.IsEmpty()) return;
  MakePixels();
  if (!Surface.HasPixels()) return; // it waits for the toolkit's picture
  Painting = true;
  TPaintCycle* const outer = std::exchange(PaintInProgress, this);
  ShownEarly = false;
  TRegion painted;
  int passes = 0;
  bool drawnSinceShown = false;
  for (;;) {
    MakePixels();
    if (!Surface.HasPixels()) break; // what is left waits for the toolkit's picture
    ++Paints;
    ++passes;
    const TRegion region = Pending;
    const bool erase = PendingErase;
    Pending.Clear();
    PendingErase = false;
    const int rows = Surface.Height();
    const TPixelMemory memory = LastLent;
    PassRegion = region;
    {
      TDC dc(Surface, region);
      PassDC = &dc;
      if (erase) dc.Erase(White);
      TRect rect = region.Bounds();
      Paint(dc, erase, rect);
      drawnSinceShown = !ShownEarly || dc.DrawingCount() != DrawingsShown;
      PassDC = nullptr;
    }
    for (const TRect& r : region.GetRects()) painted.Add(r);
    // A paint that made the window taller, or moved its surface to other memory, has what
    // that left to paint painted at once, so that what is presented is whole.
    if ((Surface.Height() == rows && LastLent == memory) || Pending.IsEmpty()) break;
  }
  Painting = false;
  PaintInProgress = outer;
  // Present what the paints left in the region at once, unless it is on the screen already:
  // shown while the paint ran, and nothing drawn since.
  if (Peer && (passes > 1 || drawnSinceShown)) Peer->Present(painted);
}

void TPaintCycle::ShowPaintInProgress() {
  TPaintCycle* cycle = PaintInProgress;
  if (!cycle || cycle->ShownEarly || !cycle->Peer) return;
  cycle->ShownEarly = true;
  cycle->DrawingsShown = cycle->PassDC ? cycle->PassDC->DrawingCount() : -1;
  cycle->Peer->Present(cycle->PassRegion);
}

void TPaintCycle::Expose(const TRegion& region) {
  if (!Painting) MatchDeviceRatio();
  if (!Painting && !Pending.IsEmpty() && Overlap(Pending, region)) PaintPending();
}

void TPaintCycle::DrawAhead(const std::function<void(TDC&, TRect&)>& draw) {
  if (DrawnAhead || Paints > 0 || Painting) return;
  MakePixels();
  if (!Surface.HasPixels()) return;
  DrawnAhead = true;
  AheadDrawing = draw;
  DrawOver(Surface, draw);
}

TSurface TPaintCycle::PaintFresh() {
  return DrawFresh([this](TDC& dc, TRect& rect) { Paint(dc, true, rect); });
}

const TSurface& TPaintCycle::GetSurface() const {
  MakePixels();
  return Surface;
}

TSurface TPaintCycle::DrawFresh(const std::function<void(TDC&, TRect&)>& draw) const {
  TSurface fresh(Surface.LogicalWidth(), Surface.LogicalHeight(), White, Surface.Ratio());
  DrawOver(fresh, draw);
  return fresh;
}

} // namespace vx
