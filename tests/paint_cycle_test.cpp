// SPDX-License-Identifier: MIT
// The paint cycle as every toolkit's frame relies on it, on a screen object that only records
// what it is asked: invalidated rectangles gather into one paint of their union, which is then
// presented; an expose paints only when it touches the update region; the surface grows
// keeping its rows and is made again for another device pixel ratio.
#include "platform/dc.h"
#include "platform/paint_cycle.h"
#include "platform/peer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vx;

namespace {

constexpr uint32 White = 0xFFFFFFFFu;
constexpr uint32 Black = 0xFF000000u;
constexpr uint32 DarkBlue = 0xFF000080u;

// A frame's screen object that posts nothing of its own: it counts the posts and keeps what it
// was given to present.
class TRecordingPeer : public TWindowPeer {
 public:
  TRect WindowRect() const override { return TRect(); }
  TRect ClientRect() const override { return TRect(); }
  void SetPos(int, int, int, int, uint) override {}
  void SetText(const std::string&) override {}
  std::string Text() const override { return std::string(); }
  void Show() override {}
  bool SetFocus() override { return false; }
  bool Enable(bool) override { return false; }
  bool IsEnabled() const override { return true; }
  bool IsVisible() const override { return true; }
  void SetCheck(bool) override {}
  bool IsChecked() const override { return false; }
  void PostPaint() override { ++Posts; }
  void Present(const TRegion& region) override {
    Presented.push_back(region);
    if (Surface) PresentedPixel.push_back(Surface->GetSurface().Pixel(5, 5));
  }
  double DeviceRatio() const override { return Ratio; }

  int Posts = 0;
  std::vector<TRegion> Presented;
  // When set, the pixel at (5, 5) of that cycle's surface at each present.
  const TPaintCycle* Surface = nullptr;
  std::vector<uint32> PresentedPixel;
  double Ratio = 1.0;
};

struct TPaintCall {
  bool Erase;
  TRect Rect;
};

class PaintCycleTest : public ::testing::Test {
 protected:
  PaintCycleTest() {
    Cycle.Attach(Peer, 100, 50, 1.0);
    Cycle.PaintPending(); // the first paint, of the whole surface
    Paints.clear();
    Peer.Presented.clear();
  }

  // The window's paint: records what it was asked and paints every pixel in the ink, so that
  // the surface shows where the device context let it draw.
  TPaintCycle Cycle{[this](TDC& dc, bool erase, TRect& rect) {
    Paints.push_back({erase, rect});
    dc.SelectObject(TBrush(Ink));
    dc.SelectObject(TPen(Ink));
    dc.Rectangle(0, 0, 100, 50);
  }};
  TRecordingPeer Peer;
  std::vector<TPaintCall> Paints;
  TColor Ink = TColor::Black; // the first paint's; the tests' own paints use another
};

TEST(PaintCycleStartTest, TheFirstPaintCoversTheWholeSurfaceWithErase) {
  std::vector<TPaintCall> paints;
  TPaintCycle cycle([&](TDC&, bool erase, TRect& rect) { paints.push_back({erase, rect}); });
  TRecordingPeer peer;
  cycle.Attach(peer, 30, 20, 1.0);
  EXPECT_EQ(cycle.GetUpdateRegion().Bounds(), TRect(0, 0, 30, 20));
  cycle.PaintPending();
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_TRUE(paints[0].Erase);
  EXPECT_EQ(paints[0].Rect, TRect(0, 0, 30, 20));
  ASSERT_EQ(peer.Presented.size(), 1u);
  EXPECT_EQ(peer.Presented[0].Bounds(), TRect(0, 0, 30, 20));
  EXPECT_EQ(cycle.PaintCount(), 1);
}

// The client's size may change before the first paint (the window manager's frame): the first
// paint still covers the whole client as it is then, on a white surface of that size.
TEST(PaintCycleStartTest, AResizeBeforeTheFirstPaintLeavesItWholeAtTheNewSize) {
  std::vector<TPaintCall> paints;
  TPaintCycle cycle([&](TDC&, bool erase, TRect& rect) { paints.push_back({erase, rect}); });
  TRecordingPeer peer;
  cycle.Attach(peer, 30, 20, 1.0);
  cycle.Resize(34, 20);
  cycle.Resize(34, 25);
  EXPECT_EQ(cycle.SurfaceWidth(), 34);
  EXPECT_EQ(cycle.GetUpdateRegion().Bounds(), TRect(0, 0, 34, 25));
  const TSurface& surface = cycle.GetSurface();
  ASSERT_EQ(surface.Width(), 34);
  ASSERT_EQ(surface.Height(), 25);
  EXPECT_EQ(surface.Pixel(0, 0), White);
  EXPECT_EQ(surface.Pixel(33, 24), White);
  cycle.PaintPending();
  ASSERT_EQ(paints.size(), 1u);
  EXPECT_TRUE(paints[0].Erase);
  EXPECT_EQ(paints[0].Rect, TRect(0, 0, 34, 25));
}

// Drawing ahead puts the drawing on the surface before the first paint and changes nothing of
// the paint cycle: nothing is presented, the first paint still paints and presents everything.
// Once a paint has run it does nothing, for the surface is then what the screen shows.
TEST(PaintCycleStartTest, DrawingAheadLeavesTheFirstPaintWholeAndIsDoneOnceBeforeIt) {
  int paints = 0;
  TPaintCycle cycle([&](TDC& dc, bool, TRect&) {
    ++paints;
    dc.SelectObject(TBrush(TColor(0, 0, 128)));
    dc.Rectangle(0, 0, 10, 10);
  });
  TRecordingPeer peer;
  cycle.Attach(peer, 30, 20, 1.0);
  int drawn = 0;
  auto drawBlack = [&](TDC& dc, TRect& rect) {
    ++drawn;
    EXPECT_EQ(rect, TRect(0, 0, 30, 20));
    dc.SelectObject(TBrush(TColor::Black));
    dc.SelectObject(TPen(TColor::Black));
    dc.Rectangle(0, 0, 30, 20);
  };
  cycle.DrawAhead(drawBlack);
  cycle.DrawAhead(drawBlack);
  EXPECT_EQ(drawn, 1) << "drawn ahead once";
  EXPECT_EQ(cycle.GetSurface().Pixel(29, 19), Black);
  EXPECT_EQ(cycle.PaintCount(), 0);
  EXPECT_TRUE(peer.Presented.empty());
  EXPECT_EQ(cycle.GetUpdateRegion().Bounds(), TRect(0, 0, 30, 20));

  cycle.PaintPending();
  EXPECT_EQ(paints, 1);
  ASSERT_EQ(peer.Presented.size(), 1u);
  EXPECT_EQ(peer.Presented[0].Bounds(), TRect(0, 0, 30, 20));
  EXPECT_EQ(cycle.GetSurface().Pixel(5, 5), DarkBlue);
  EXPECT_EQ(cycle.GetSurface().Pixel(29, 19), White) << "the first paint erased the drawing";

  TPaintCycle painted([](TDC&, bool, TRect&) {});
  painted.Attach(peer, 30, 20, 1.0);
  painted.PaintPending();
  painted.DrawAhead(drawBlack);
  EXPECT_EQ(drawn, 1) << "nothing is drawn ahead of a paint that has run";
  EXPECT_EQ(painted.GetSurface().Pixel(29, 19), White);
}

// A paint that calls on the window system has what it drew until then presented first, once;
// the whole region is presented again when it ends if it drew more. Outside a paint nothing
// is presented.
TEST_F(PaintCycleTest, APaintThatCallsOnTheWindowSystemIsShownSoFarFirst) {
  TPaintCycle::ShowPaintInProgress();
  EXPECT_TRUE(Peer.Presented.empty());

  TRecordingPeer peer;
  TPaintCycle cycle([&](TDC& dc, bool, TRect&) {
    dc.SelectObject(TBrush(TColor(0, 0, 128)));
    dc.Rectangle(0, 0, 10, 10);
    TPaintCycle::ShowPaintInProgress(); // a window's text is set, say
    TPaintCycle::ShowPaintInProgress();
    dc.SelectObject(TBrush(TColor::Black));
    dc.Rectangle(0, 0, 10, 10);
  });
  peer.Surface = &cycle;
  cycle.Attach(peer, 30, 20, 1.0);
  cycle.PaintPending();
  ASSERT_EQ(peer.Presented.size(), 2u) << "shown once so far, then once whole";
  EXPECT_EQ(peer.Presented[0].Bounds(), TRect(0, 0, 30, 20));
  EXPECT_EQ(peer.PresentedPixel[0], DarkBlue) << "what was drawn before the call";
  EXPECT_EQ(peer.Presented[1].Bounds(), TRect(0, 0, 30, 20));
  EXPECT_EQ(peer.PresentedPixel[1], Black);

  cycle.Invalidate(TRect(0, 0, 5, 5), false);
  cycle.PaintPending();
  ASSERT_EQ(peer.Presented.size(), 4u) << "every paint is shown so far at its first call";
  EXPECT_EQ(peer.Presented[2].Bounds(), TRect(0, 0, 5, 5));
  TPaintCycle::ShowPaintInProgress();
  EXPECT_EQ(peer.Presented.size(), 4u);

  // Nothing drawn after the call: what was shown is what the paint left.
  TRecordingPeer quiet;
  TPaintCycle drawsFirst([&](TDC& dc, bool, TRect&) {
    dc.SelectObject(TBrush(TColor(0, 0, 128)));
    dc.Rectangle(0, 0, 10, 10);
    TPaintCycle::ShowPaintInProgress();
  });
  quiet.Surface = &drawsFirst;
  drawsFirst.Attach(quiet, 30, 20, 1.0);
  drawsFirst.PaintPending();
  ASSERT_EQ(quiet.Presented.size(), 1u);
  EXPECT_EQ(quiet.PresentedPixel[0], DarkBlue);
}

TEST_F(PaintCycleTest, InvalidatedRectanglesArePaintedTogetherAndPresentedAsPainted) {
  std::vector<std::pair<TRect, bool>> log;
  Cycle.InvalidationLog = &log;
  Cycle.Invalidate(TRect(10, 10, 20, 20), false);
  Cycle.Invalidate(TRect(15, 5, 30, 12), true);
  Cycle.Invalidate(TRect(90, 40, 200, 200), false); // clipped to the surface
  Cycle.Invalidate(TRect(120, 0, 130, 10), true);   // outside it: logged, nothing to paint
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(Peer.Posts, 3) << "each rectangle with something to paint asks for a paint";
  EXPECT_TRUE(Paints.empty()) << "nothing is painted before the paint runs";

  Ink = TColor(0, 0, 128);
  Cycle.PaintPending();
  ASSERT_EQ(Paints.size(), 1u);
  EXPECT_TRUE(Paints[0].Erase) << "one rectangle asked for the erase";
  EXPECT_EQ(Paints[0].Rect, TRect(10, 5, 100, 50));
  ASSERT_EQ(Peer.Presented.size(), 1u);
  const TRegion& presented = Peer.Presented[0];
  EXPECT_TRUE(presented.Contains(10, 10) && presented.Contains(29, 5) &&
              presented.Contains(99, 49));
  EXPECT_FALSE(presented.Contains(10, 5) || presented.Contains(50, 30));
  // The surface took the paint's pixels only inside the update region.
  const TSurface& surface = Cycle.GetSurface();
  EXPECT_EQ(surface.Pixel(12, 12), DarkBlue);
  EXPECT_EQ(surface.Pixel(99, 49), DarkBlue);
  EXPECT_EQ(surface.Pixel(50, 30), Black) << "left from the first paint";
  EXPECT_TRUE(Cycle.GetUpdateRegion().IsEmpty());

  Cycle.PaintPending();
  EXPECT_EQ(Paints.size(), 1u) << "an empty update region paints nothing";
}

TEST_F(PaintCycleTest, AnExposePaintsOnlyWhenItTouchesTheUpdateRegion) {
  Cycle.Invalidate(TRect(0, 0, 10, 10), false);
  Cycle.Expose(TRegion(TRect(50, 20, 60, 30)));
  EXPECT_TRUE(Paints.empty());
  Cycle.Expose(TRegion(TRect(5, 5, 60, 30)));
  ASSERT_EQ(Paints.size(), 1u);
  EXPECT_EQ(Paints[0].Rect, TRect(0, 0, 10, 10)) << "the update region, not the exposed one";
}

TEST_F(PaintCycleTest, ATallerClientKeepsTheRowsAndPaintsOnlyTheNewOnes) {
  Cycle.Resize(100, 80);
  EXPECT_EQ(Peer.Posts, 1);
  EXPECT_EQ(Cycle.GetSurface().LogicalHeight(), 80);
  EXPECT_EQ(Cycle.GetSurface().Pixel(50, 30), Black) << "an old row keeps its pixels";
  EXPECT_EQ(Cycle.GetSurface().Pixel(50, 60), White);
  EXPECT_EQ(Cycle.GetUpdateRegion().Bounds(), TRect(0, 50, 100, 80));
  Cycle.PaintPending();

  Cycle.Resize(100, 40);
  EXPECT_EQ(Cycle.GetSurface().LogicalHeight(), 80) << "as high as the client has been";
  EXPECT_TRUE(Cycle.GetUpdateRegion().IsEmpty());

  Cycle.Resize(120, 40);
  EXPECT_EQ(Cycle.GetSurface().LogicalWidth(), 120);
  EXPECT_EQ(Cycle.GetUpdateRegion().Bounds(), TRect(0, 0, 120, 80)) << "another width: all";
}

TEST_F(PaintCycleTest, AnotherDeviceRatioMakesTheSurfaceAgainAndPaintsItAll) {
  Peer.Ratio = 2.0;
  Cycle.Invalidate(TRect(0, 0, 10, 10), false);
  Cycle.PaintPending();
  ASSERT_EQ(Paints.size(), 1u);
  EXPECT_TRUE(Paints[0].Erase);
  EXPECT_EQ(Paints[0].Rect, TRect(0, 0, 100, 50));
  EXPECT_EQ(Cycle.GetSurface().Width(), 200);
  EXPECT_EQ(Cycle.GetSurface().Ratio(), 2.0);
}

TEST_F(PaintCycleTest, AFreshPaintDrawsTheWholeClientApartFromTheSurface) {
  Cycle.Invalidate(TRect(0, 0, 10, 10), false);
  const TSurface fresh = Cycle.PaintFresh();
  ASSERT_EQ(Paints.size(), 1u);
  EXPECT_TRUE(Paints[0].Erase);
  EXPECT_EQ(Paints[0].Rect, TRect(0, 0, 100, 50));
  EXPECT_EQ(fresh.Pixel(99, 49), Black);
  EXPECT_FALSE(Cycle.GetUpdateRegion().IsEmpty()) << "the window's own paint is still to come";
  EXPECT_EQ(Cycle.PaintCount(), 1) << "a fresh paint is not one of the window's paints";
}

// A screen object whose toolkit keeps a picture of the window, as Qt's under X11 does: it lends
// the picture's client part (rows wider than the client, after one row above it) while the
// surface fits, and asks the surface to wait while the picture is smaller than the window it
// asked for. Its picture is made anew at another size, in other memory.
class TLendingPeer : public TRecordingPeer {
 public:
  static constexpr uint32 Border = 0xFF123456u; // what the picture holds beside the client

  void MakePicture(int width, int height) {
    Width = width;
    Height = height;
    Picture = std::vector<uint32>(std::size_t(Stride()) * std::size_t(Height + 1), Border);
  }
  int Stride() const { return Width + 3; }
  TPixelMemory SurfaceMemory(int width, int height) override {
    if (Lends && width <= Width && height <= Height)
      return {Picture.data() + Stride(), std::size_t(Stride())};
    return {nullptr, 0, Lends && height <= Asked};
  }
  uint32 At(int x, int y) const { return Picture[std::size_t(y + 1) * Stride() + x]; }

  bool Lends = true;
  int Asked = 0; // the client height the window asked the window system for
  int Width = 0, Height = 0;
  std::vector<uint32> Picture;
};

class LendingPaintCycleTest : public ::testing::Test {
 protected:
  LendingPaintCycleTest() {
    Peer.MakePicture(100, 50);
    Peer.Asked = 50;
    Cycle.Attach(Peer, 100, 50, 1.0);
    Cycle.PaintPending();
  }
  TPaintCycle Cycle{[this](TDC& dc, bool, TRect&) {
    dc.SelectObject(TBrush(Ink));
    dc.SelectObject(TPen(Ink));
    dc.Rectangle(0, 0, 100, 80);
  }};
  TLendingPeer Peer;
  TColor Ink = TColor::Black;
};

TEST_F(LendingPaintCycleTest, TheSurfaceLivesInThePictureTheToolkitLends) {
  EXPECT_EQ(Cycle.GetSurface().Data(), Peer.Picture.data() + Peer.Stride());
  EXPECT_EQ(Peer.At(0, 0), Black);
  EXPECT_EQ(Peer.At(99, 49), Black);
  EXPECT_EQ(Peer.At(100, 49), TLendingPeer::Border) << "the picture beside the client";
  EXPECT_EQ(Peer.Picture[0], TLendingPeer::Border) << "and above it";
  Ink = TColor(0, 0, 128);
  Cycle.Invalidate(TRect(10, 10, 20, 20), false);
  Cycle.PaintPending();
  EXPECT_EQ(Peer.At(12, 12), DarkBlue);
  EXPECT_EQ(Peer.At(30, 30), Black);
  // A copy of the surface has pixels of its own.
  const TSurface copy = Cycle.GetSurface();
  Peer.Picture[std::size_t(Peer.Stride()) * 13 + 12] = White;
  EXPECT_EQ(copy.Pixel(12, 12), DarkBlue);
  EXPECT_EQ(Cycle.GetSurface().Pixel(12, 12), White);
}

TEST_F(LendingPaintCycleTest, ATallerWindowWaitsForThePictureAndIsPaintedThereWhole) {
  Peer.Asked = 80;
  Cycle.Resize(100, 80);
  EXPECT_EQ(Cycle.GetSurface().Data(), nullptr) << "no pixels of its own while it waits";
  const int paints = Cycle.PaintCount();
  Cycle.PaintPending();
  EXPECT_EQ(Cycle.PaintCount(), paints) << "nothing to paint on yet";
  // The toolkit's picture at the new size, in other memory.
  Ink = TColor(0, 0, 128);
  Peer.MakePicture(100, 80);
  Cycle.SurfaceMemoryChanged();
  EXPECT_EQ(Cycle.GetUpdateRegion().Bounds(), TRect(0, 0, 100, 80)) << "painted afresh";
  Cycle.PaintPending();
  EXPECT_EQ(Peer.At(0, 0), DarkBlue);
  EXPECT_EQ(Peer.At(99, 79), DarkBlue);
  // Lower, it lives where it did, its rows kept.
  Peer.Asked = 40;
  Cycle.Resize(100, 40);
  EXPECT_EQ(Cycle.GetSurface().LogicalHeight(), 40) << "as high as the picture's client";
  EXPECT_EQ(Cycle.GetSurface().Data(), Peer.Picture.data() + Peer.Stride());
  EXPECT_TRUE(Cycle.GetUpdateRegion().IsEmpty());
  Cycle.SurfaceMemoryChanged();
  EXPECT_TRUE(Cycle.GetUpdateRegion().IsEmpty()) << "the same memory: nothing to repaint";
}

TEST(LendingPaintCycleStartTest, PixelsOfItsOwnMoveIntoThePictureOnceItIsLent) {
  TPaintCycle cycle([](TDC& dc, bool, TRect&) {
    dc.SelectObject(TBrush(TColor::Black));
    dc.Rectangle(0, 0, 30, 20);
  });
  TLendingPeer peer;
  peer.Lends = false;
  cycle.Attach(peer, 30, 20, 1.0);
  cycle.PaintPending();
  ASSERT_NE(cycle.GetSurface().Data(), nullptr);
  peer.MakePicture(30, 20);
  peer.Lends = true;
  cycle.SurfaceMemoryChanged();
  EXPECT_EQ(cycle.GetSurface().Data(), peer.Picture.data() + peer.Stride());
  EXPECT_EQ(cycle.GetUpdateRegion().Bounds(), TRect(0, 0, 30, 20)) << "painted afresh there";
  cycle.PaintPending();
  EXPECT_EQ(peer.At(29, 19), Black);
}

} // namespace
