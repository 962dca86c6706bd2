// SPDX-License-Identifier: MIT
// The paint cycle of a frame window: its surface holds exactly what the screen shows.
// Invalidated rectangles gather in the update region; a paint draws the whole window through a
// device context that accepts only pixels inside that region, and the region is presented. The
// toolkit's screen object only posts the paint to its event loop and presents what it left.
#pragma once

#include "platform/surface.h"
#include "platform/types.h"

#include <functional>
#include <utility>
#include <vector>

namespace vx {

class TDC;
class TWindowPeer;

class TPaintCycle {
 public:
  // The window's paint: draws the whole window; the device context accepts only pixels inside
  // the region being repainted (erase: the region is cleared to white first).
  using TPaint = std::function<void(TDC& dc, bool erase, TRect& rect)>;

  explicit TPaintCycle(TPaint paint) : Paint(std::move(paint)) {}
  TPaintCycle(const TPaintCycle&) = delete;
  TPaintCycle& operator=(const TPaintCycle&) = delete;

  // The screen object that shows the window begins: the surface is made anew, of the logical
  // size and device pixel ratio, and all of it is to be painted. Detach: it ends.
  void Attach(TWindowPeer& peer, int width, int height, double ratio);
  void Detach();

  // Adds the rectangle (clipped to the surface) to the update region and posts a paint.
  void Invalidate(const TRect& rect, bool erase);
  // Runs the window's paint over the whole update region, if it is not empty, and presents it.
  void PaintPending();
  // Called before a window is changed through the window system (its text, place, focus,
  // creation): while a paint runs, what it has drawn so far is presented first, as a paint
  // straight onto the screen would show it by then. Once a paint; when the paint ends, its
  // region is presented unless nothing has been drawn since.
  static void ShowPaintInProgress();
  // The window system asks to show a region: the paint runs first if it touches the update
  // region.
  void Expose(const TRegion& region);
  // The client area's new size: the surface is as wide as the client and as high as it has
  // ever been (as high as the client, where it lives in the toolkit's picture of the window).
  void Resize(int clientWidth, int clientHeight);
  // The toolkit's picture of the window has changed: a surface that lives in it, or waits for
  // it, asks for its memory again, and is painted afresh unless it lives where it did; one with
  // pixels of its own moves into it if the peer lends it now, painted afresh there.
  void SurfaceMemoryChanged();

  // Before the first paint, draws over the whole surface, which nothing has presented yet:
  // what the first paint will need (faces, glyphs, the surface's memory) is made ready while
  // the window system is still busy. The update region stays as it is, so the first paint
  // still paints everything; after it, or a second time, this does nothing.
  void DrawAhead(const std::function<void(TDC&, TRect&)>& draw);

  // Paints the whole client afresh into a separate surface (what a full repaint would show).
  TSurface PaintFresh();
  // A separate surface of the client's size on which `draw` has drawn over the whole client.
  TSurface DrawFresh(const std::function<void(TDC&, TRect&)>& draw) const;

  // The surface; its pixels are made if nothing has been drawn on it yet (where the toolkit lends
  // its picture of the window, the surface lives there, and the window's children are drawn
  // over it; it has no pixels while it waits for that picture).
  const TSurface& GetSurface() const;
  // The surface's width in logical pixels, whether or not its pixels are made.
  int SurfaceWidth() const { return Surface.LogicalWidth(); }
  const TRegion& GetUpdateRegion() const { return Pending; }
  // How many paints have run.
  int PaintCount() const { return Paints; }
  // When set, every InvalidateRect on the window is appended here as it was asked for.
  std::vector<std::pair<TRect, bool>>* InvalidationLog = nullptr;

 private:
  void MatchDeviceRatio();
  // Gives the surface its pixels unless it has them: the memory the peer lends (its rows kept
  // where that is the memory it lived in before), else its own, unless the peer lends it
  // later; new pixels are white and to be painted.
  void MakePixels() const;
  // Drops the surface's pixels: planned again, to be painted afresh once it has pixels.
  void DropPixels() const;

  TPaint Paint;
  TWindowPeer* Peer = nullptr;
  mutable TSurface Surface;
  mutable TPixelMemory LastLent; // the memory the surface last lived in, if lent
  mutable bool Dropped = false;  // its pixels were dropped since they were made
  mutable TRegion Pending;
  mutable bool PendingErase = false;
  bool Painting = false;
  TRegion PassRegion;          // the region of the paint's pass that runs
  const TDC* PassDC = nullptr; // and its device context
  bool ShownEarly = false;     // what the paint has drawn was presented before it ended
  int DrawingsShown = 0;       // the drawing operations that had run by then
  bool DrawnAhead = false;
  // What was drawn ahead, drawn again where the surface moves to other memory before the first
  // paint.
  std::function<void(TDC&, TRect&)> AheadDrawing;
  int Paints = 0;
};

} // namespace vx
