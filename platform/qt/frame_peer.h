// SPDX-License-Identifier: MIT
// The screen object of a frame window: a top-level widget with the menu bar and a client area
// that shows the paint cycle's surface. The cycle is the core's; the peer posts its paints,
// presents them, and keeps the client area the size the frame's outer size gives it.
#pragma once

#include "platform/qt/widget_peer.h"

#include <QPoint>

#include <memory>

class QMenuBar;
class TClientWidget;
class TFrameWidget;
class TPaintCycle;

class TFramePeer : public TWidgetPeer {
 public:
  TFramePeer(TFrameWindow& owner, TPaintCycle& cycle);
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
  void SetIcon(int iconResId) override;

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
  std::shared_ptr<bool> Alive = std::make_shared<bool>(true); // for deferred calls
};

// The frame peer whose top-level widget this is, or null.
TFramePeer* FramePeerOfWidget(const QWidget* topLevel);
