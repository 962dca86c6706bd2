// The screen objects behind the platform's windows, on Qt Widgets. Only platform/, tools/
// and tests/ include this header.
#pragma once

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
class QKeyEvent;
class QMenuBar;

// Windows-1252 text to Qt and back.
QString FromAnsi(const char* text, int count = -1);
std::string ToAnsi(const QString& text);

// The virtual key of a Qt key (a letter, a digit, F1 to F24, Escape, an arrow, Home, End);
// false for a key that has none.
bool VirtualKeyOf(const QKeyEvent& event, std::uint16_t& key);

// The classic outer frame of a main window: caption, menu bar and borders. The client area
// keeps the size it has inside such a frame, whatever the window manager draws.
constexpr int FrameBorder = 3;
constexpr int FrameCaption = 18;
constexpr int FrameMenuBar = 19;
constexpr int FrameExtraHeight = FrameCaption + FrameMenuBar + 2 * FrameBorder; // 43
constexpr int FrameExtraWidth = 2 * FrameBorder;                                // 6

class TWindowPeer {
 public:
  explicit TWindowPeer(TWindow& owner) : Owner(owner) {}
  virtual ~TWindowPeer();

  // The widget that stands for the whole window, and the one its children and drawing use.
  virtual QWidget* Widget() const = 0;
  virtual QWidget* ClientWidget() const { return Widget(); }

  virtual TRect WindowRect() const;
  virtual TRect ClientRect() const;
  virtual void SetPos(int x, int y, int w, int h, uint flags);
  virtual void Invalidate(const TRect& /*rect*/, bool /*erase*/) {}
  virtual void Update() {}
  virtual void SetText(const std::string& text);
  virtual std::string Text() const;
  virtual void Show();

  // Gives a window a screen object made by someone else (a dialog binding its controls).
  static void BindPeer(TWindow& window, std::unique_ptr<TWindowPeer> peer);

  TWindow& Owner;
};

// A window's screen object that is just a widget made elsewhere (a dialog's control).
class TWidgetPeer : public TWindowPeer {
 public:
  TWidgetPeer(TWindow& owner, QWidget* widget) : TWindowPeer(owner), W(widget) {}
  QWidget* Widget() const override { return W; }

 private:
  QPointer<QWidget> W;
};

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
class TFramePeer : public TWindowPeer {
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

  // Runs the window's paint over the whole update region, if it is not empty.
  void PaintPending();
  // Called when the window system has shown or moved the frame: a paint that waits for the
  // frame to be placed looks again, and a client whose frame has changed is fitted to it.
  void WindowSystemPlaced();
  // Called from the client's paint event when the window system asks it to show a region.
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
  bool InClientPaint = false; // the client widget's paint event is running
  int OuterW = 0;
  int OuterH = 0;
  int Paints = 0;
  int ExposeWaits = 0;
  bool PlacementWait = false;    // a paint waits for the frame to be placed
  bool ManagerChecked = false;   // whether a window manager was looked for
  bool ManagerDecorates = false; // whether one runs, so that the frame gets decorated
  std::shared_ptr<bool> Alive = std::make_shared<bool>(true); // for deferred calls
};

// Moves a top-level window so that its outer frame's top left lies at the screen point.
void PlaceFrame(QWidget* window, QPoint topLeft);

// The frame peer of a window, or null.
TFramePeer* FramePeerOf(const TWindow* window);
// The frame peer whose top-level widget this is, or null.
TFramePeer* FramePeerOfWidget(const QWidget* topLevel);

// The dialog unit conversion of the dialog font: 6 x 13 pixels per 4 x 8 units.
int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);
