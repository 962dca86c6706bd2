// The screen objects behind the platform's windows, on Qt Widgets. Only platform/, tools/
// and tests/ include this header.
#pragma once

#include "platform/qt/frame_placement.h"
#include "platform/qt/introspection.h"
#include "platform/qt/widget_peer.h"
#include "platform/surface.h"
#include "platform/types.h"

#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TDC;
class TWindow;
class TFrameWindow;
class QMenuBar;

class TFramePeer;

// The client area of a frame: shows the frame's surface and turns mouse input into messages.
class TClientWidget : public QWidget {
 public:
  TClientWidget(TFramePeer& peer, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TFramePeer& Peer;
};

class TFrameWidget : public QWidget {
 public:
  TFrameWidget(TFramePeer& peer, QWidget* parent);
  // The screen object is gone: the widget only waits for its deletion.
  void ForgetPeer() { Peer = nullptr; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  TFramePeer* Peer;
  bool ClosePending = false; // one close at a time, however many requests arrive
};

// A frame window: a top-level widget with a menu bar and a client area that shows the
// surface. Invalidated rectangles gather in the update region; a paint draws the whole window
// through a device context that accepts only pixels inside that region.
class TFramePeer : public TWidgetPeer {
 public:
  explicit TFramePeer(TFrameWindow& owner);
  ~TFramePeer() override;

  QWidget* Widget() const override;
  QWidget* ClientWidget() const override;
  TRect WindowRect() const override;
  TRect ClientRect() const override;
  void SetPos(int x, int y, int w, int h, uint flags) override;
  void Invalidate(const TRect& rect, bool erase) override;
  void Update() override;
  void SetText(const std::string& text) override;
  void Show() override;
  void SetIcon(int iconResId) override;

  // Runs the window's paint over the whole update region, if it is not empty.
  void PaintPending();
  // Called when the window system has shown or moved the frame: a paint that waits for the
  // frame to be placed looks again.
  void WindowSystemPlaced();
  // Called when the window system asks the client area to show a region.
  void Expose(const QRegion& region);
  // Paints the whole client afresh into a separate surface (what a full repaint would show).
  TSurface PaintFresh();
  // A separate surface of the client's size on which `draw` has drawn over the whole client.
  TSurface DrawFresh(const std::function<void(TDC&, TRect&)>& draw) const;
  void LayoutChildren();
  void Close();

  const TSurface& GetSurface() const { return Surface; }
  // When set, every InvalidateRect on the window is appended here as it was asked for.
  std::vector<std::pair<TRect, bool>>* InvalidationLog = nullptr;
  // How many paints have run.
  int PaintCount() const { return Paints; }
  const TRegion& GetUpdateRegion() const { return Pending; }
  int OuterHeight() const { return OuterH; }
  int ClientHeight() const;
  QMenuBar* MenuBar() const { return Bar; }

 private:
  void BuildMenu(int menuResId);
  // The width of the frame drawn around the client, and the client sized to fit in the outer
  // width with it.
  int FrameWidth() const;
  void FitClient();
  void MatchDeviceRatio();
  void PostPaint();
  void ResumeAfterPlacementWait();
  void MoveFrame(QPoint topLeft);
  void ResizeSurface(int clientWidth, int clientHeight);

  TFrameWidget* Frame;
  QMenuBar* Bar = nullptr;
  TClientWidget* Client;
  TSurface Surface;
  TRegion Pending;
  bool PendingErase = false;
  bool PaintPosted = false;
  bool Painting = false;
  int OuterW = 0;
  int OuterH = 0;
  int Paints = 0;
  int ExposeWaits = 0;
  bool PlacementWait = false;    // a paint waits for the frame to be placed
  bool ManagerChecked = false;   // whether a window manager was looked for
  bool ManagerDecorates = false; // whether one runs, so that the frame gets decorated
  std::shared_ptr<bool> Alive = std::make_shared<bool>(true); // for deferred calls
};

// The frame peer whose top-level widget this is, or null.
TFramePeer* FramePeerOfWidget(const QWidget* topLevel);
