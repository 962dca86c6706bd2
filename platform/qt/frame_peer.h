// SPDX-License-Identifier: MIT
// The screen object of a frame window: a top-level widget with the menu bar and a client area
// that shows the paint cycle's surface. The cycle is the core's; the peer posts its paints,
// presents them, and keeps the client area the size the frame's outer size gives it.
#pragma once

#include "platform/qt/frame_placement.h"
#include "platform/qt/widget_peer.h"

#include <QElapsedTimer>
#include <QMargins>
#include <QPoint>
#include <QTimer>

#include <memory>

class QMenuBar;

namespace vx {

class TClientWidget;
class TFrameWidget;
class TPaintCycle;

class TFramePeer : public TWidgetPeer {
 public:
  TFramePeer(TWindow& owner, TPaintCycle& cycle);
  ~TFramePeer() override;

  QWidget* Widget() const override;
  QWidget* ClientWidget() const override;
  TRect WindowRect() const override;
  TRect ClientRect() const override;
  void SetPos(int x, int y, int w, int h, uint flags) override;
  void SetText(const std::string& text) override;
  void Show() override;
  void PostPaint() override;
  void Present(const TRegion& region) override;
  double DeviceRatio() const override;
  TPixelMemory SurfaceMemory(int deviceWidth, int deviceHeight) override;
  void SetIcon(int iconResId) override;
  void PartChanged(int part, bool becameActive) override;
  void SettleChange() override;

  int OuterHeight() const { return OuterH; }
  int ClientHeight() const;
  QMenuBar* MenuBar() const { return Bar; }

 private:
  void BuildMenu(int menuResId);
  // The menu bar's height, and the bar and the client laid out under the frame with it.
  int BarHeight() const;
  void LayoutChildren(int barHeight);
  // The width of the frame drawn around the client, and the client sized to fit in the outer
  // width with it.
  int FrameWidth() const;
  void FitClient();
  void MoveFrame(QPoint topLeft);
  // Called when the window system has shown or moved the frame: a paint that waits for the
  // frame to be placed looks again, and a client whose frame has changed is fitted to it.
  void WindowSystemPlaced();
  void ResumeAfterPlacementWait();
  // The client part of the window's picture, as the surface lives in it; none where it cannot.
  TPixelMemory ClientMemory() const;
  // Before a paint of the window: Qt may have made its picture anew, away from the surface.
  void CheckSurfaceMemory();

  // Under X11 the frame's place and size are worked out in device pixels and given to the
  // window system as they are: at a fractional ratio Qt's logical ones would miss the device
  // grid by a pixel.
  bool OnDeviceGrid() const { return DeviceGrid; }
  TScreenGrid ScreenGrid() const;
  // The frame the window manager draws, in device pixels: the one it has drawn, none without a
  // window manager, and the classic borders until it has drawn one.
  QMargins DeviceFrame() const;
  // Fits the client into the outer width on the device grid and puts the frame at Place; the
  // same request again only when `again`.
  void FitOnDeviceGrid(bool again);
  // Follows the frame the window system has drawn: a frame that has come, changed or gone is
  // put at Place again (a window manager that takes the window over late keeps the client where
  // it was, so the frame's caption would stand above it); a frame moved otherwise (by the user)
  // is where the window now is.
  void FollowFrame();
  // Whether the frame is placed: without a window manager once shown, with one once decorated
  // and standing where it was asked to.
  bool FrameSettled() const;

  TPaintCycle& Cycle;
  TFrameWidget* Frame;
  QMenuBar* Bar = nullptr;
  TClientWidget* Client;
  bool PaintPosted = false;
  int OuterW = 0;
  int OuterH = 0;
  int ExposeWaits = 0;
  bool PlacementWait = false;    // a paint waits for the frame to be placed
  bool ManagerChecked = false;   // whether a window manager was looked for
  bool ManagerDecorates = false; // whether one runs, so that the frame gets decorated
  TPixelMemory Lent;             // the memory the surface was last lent
  bool DeviceGrid = false;
  QPoint Place;    // where the frame's outer top left belongs (logical pixels)
  int ClientW = 0; // the client area's width (logical pixels)
  // On the device grid: the placement last asked of the window system and whether (and since
  // when) its answer is awaited; the frame the window manager had drawn when last looked at.
  TNativePlacement Asked;
  bool AnswerAwaited = false;
  QElapsedTimer AskedAt;
  bool Framed = false;
  QMargins Extents;
  QPoint ClientOrigin; // the native window's top left on the screen (device pixels)
  QTimer Settle;       // runs the frame's ChangeSettled once changes have stopped for a moment
  std::shared_ptr<bool> Alive = std::make_shared<bool>(true); // for deferred calls
};

// The frame peer whose top-level widget this is, or null.
TFramePeer* FramePeerOfWidget(const QWidget* topLevel);

} // namespace vx
