// SPDX-License-Identifier: MIT
#include "platform/qt/frame_peer.h"

#include "platform/accelerators.h"
#include "platform/constants.h"
#include "platform/paint_cycle.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/client_widget.h"
#include "platform/qt/frame_placement.h"
#include "platform/qt/frame_widget.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/surface_image.h"
#include "platform/qt/window_manager.h"
#include "platform/resource.h"

#include <QAccessible>
#include <QAction>
#include <QBackingStore>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vx {

namespace {

QIcon IconOf(int iconResId) {
  const TIconResource* icon = FindIconResource(iconResId);
  if (!icon) return QIcon();
  const QImage image(icon->Xpm.data());
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// Keeps Qt from acting on the shortcut of a menu item: the shortcut only names the accelerator.
class TShortcutShield : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Shortcut; }
};

// Every frame on the screen, to find a frame from its widget.
std::vector<TFramePeer*>& Frames() {
  static std::vector<TFramePeer*> frames;
  return frames;
}

} // namespace

std::unique_ptr<TWindowPeer> MakeFramePeer(TWindow& frame, TPaintCycle& cycle) {
  return std::make_unique<TFramePeer>(frame, cycle);
}

TFramePeer::TFramePeer(TWindow& owner, TPaintCycle& cycle) : TWidgetPeer(owner), Cycle(cycle) {
  QWidget* parentWidget = nullptr;
  if (TWidgetPeer* p = WidgetPeerOf(ParentOf(owner))) parentWidget = p->Widget();
  Frame = new TFrameWidget(parentWidget);
  Frame->setWindowTitle(FromAnsi(WindowCaption(owner).c_str()));
  Client = new TClientWidget(owner, Cycle, Frame);
  BuildMenu(MenuOf(owner));
  const QIcon icon = IconOf(SmallIconOf(owner));
  if (!icon.isNull()) Frame->setWindowIcon(icon);
  Frame->OnClose = [&owner] { CloseFrame(owner); };
  Frame->OnResize = [this] { LayoutChildren(BarHeight()); };
  Frame->OnPlaced = [this] { WindowSystemPlaced(); };
  Client->BeforePaint = [this] { CheckSurfaceMemory(); };
  Client->HoldPaints = true; // until the first posted paint finds the frame placed
  DeviceGrid = QGuiApplication::platformName() == QLatin1String("xcb");
  if (DeviceGrid) {
    Frame->createWinId(); // see PlaceFrame
    // Device columns that Qt's logical grid cannot reach (at ratio 3, a width that is no
    // multiple of 3) show the frame's face.
    X11SetBackground(Frame->windowHandle()->winId(),
                     Frame->palette().color(QPalette::Window).rgb() & 0xFFFFFF);
  }
  Settle.setSingleShot(true);
  Settle.setInterval(ChangeSettleTime);
  QObject::connect(&Settle, &QTimer::timeout, Client, [&owner] { ChangeSettled(owner); });
  const TRect r = CreationRect(owner);
  // The surface grows with the client area (SetPos); it starts with at least one row, so
  // that there is a first paint.
  Cycle.Attach(*this, std::max(r.Width() - FrameExtraWidth, 1),
               std::max(r.Height() - FrameExtraHeight, 1), DeviceRatio());
  SetPos(r.left, r.top, r.Width(), r.Height(), 0);
  Frames().push_back(this);
}

TFramePeer::~TFramePeer() {
  Frames().erase(std::remove(Frames().begin(), Frames().end(), this), Frames().end());
  // The frame's widget outlives its peer until the event loop deletes it.
  if (QWindow* window = Frame->windowHandle()) window->removeEventFilter(Frame);
  Frame->ForgetPeer();
  Frame->hide();
  Frame->deleteLater();
  Cycle.Detach();
}

QWidget* TFramePeer::Widget() const {
  return Frame;
}
QWidget* TFramePeer::ClientWidget() const {
  return Client;
}

void TFramePeer::BuildMenu(int menuResId) {
  const TMenuResource* menu = FindMenuResource(menuResId);
  if (!menu) return;
  Bar = new QMenuBar(Frame);
  Bar->setNativeMenuBar(false);
  TWindow* owner = &Owner;
  auto* shield = new TShortcutShield(Bar);
  auto addCommand = [owner, shield](QWidget* into, const TMenuItem& item) {
    auto* action = new QAction(FromAnsi(item.Text), into);
    const uint command = item.Command;
    // The accelerator shows in the menu's shortcut column and is the item's key binding for
    // assistive technologies; the accelerator table alone turns it into the command.
    if (const TAccelerator* accelerator = FindAcceleratorOf(AcceleratorTableOf(*owner), command)) {
      action->setShortcut(QKeySequence::fromString(QString::fromStdString(KeyName(*accelerator)),
                                                   QKeySequence::PortableText));
      action->installEventFilter(shield);
    }
    action->setData(command);
    QObject::connect(action, &QAction::triggered, into, [owner, command] {
      Dispatch(*owner, {WM_COMMAND, command, 0, {}});
    });
    into->addAction(action);
  };
  for (const TMenuItem& item : menu->Items) {
    if (item.Popup.empty()) {
      addCommand(Bar, item);
      continue;
    }
    QMenu* popup = Bar->addMenu(FromAnsi(item.Text));
    for (const TMenuItem& sub : item.Popup) {
      if (!sub.Text)
        popup->addSeparator();
      else
        addCommand(popup, sub);
    }
  }
}

int TFramePeer::ClientHeight() const {
  return std::max(OuterH - FrameExtraHeight, 0);
}

int TFramePeer::BarHeight() const {
  return Bar ? Bar->sizeHint().height() : 0;
}

void TFramePeer::LayoutChildren(int barHeight) {
  if (Bar) Bar->setGeometry(0, 0, ClientW, barHeight);
  Client->setGeometry(0, barHeight, ClientW, ClientHeight());
}

TRect TFramePeer::WindowRect() const {
  const QPoint topLeft = OnDeviceGrid() ? Place : Frame->frameGeometry().topLeft();
  return TRect(topLeft.x(), topLeft.y(), topLeft.x() + OuterW, topLeft.y() + OuterH);
}

TRect TFramePeer::ClientRect() const {
  return TRect(0, 0, Client->width(), ClientHeight());
}

int TFramePeer::FrameWidth() const {
  // Without a window manager (the offscreen screen) the classic borders stand; otherwise the
  // frame the window manager really draws, once it is known.
  QWindow* window = Frame->windowHandle();
  if (QGuiApplication::platformName() == QLatin1String("offscreen") || !window ||
      !window->isExposed())
    return FrameExtraWidth;
  const QMargins frame = window->frameMargins();
  return frame.left() + frame.right();
}

void TFramePeer::SetPos(int x, int y, int w, int h, uint flags) {
  if (!(flags & SWP_NOSIZE)) {
    OuterW = std::max(w, 0);
    OuterH = std::max(h, 0);
  }
  if (OnDeviceGrid()) {
    if (!(flags & SWP_NOMOVE)) Place = QPoint(x, y);
    if ((flags & (SWP_NOSIZE | SWP_NOMOVE)) != (SWP_NOSIZE | SWP_NOMOVE)) FitOnDeviceGrid(false);
    return;
  }
  if (!(flags & SWP_NOSIZE)) FitClient();
  if (!(flags & SWP_NOMOVE)) MoveFrame(QPoint(x, y));
}

void TFramePeer::FitClient() {
  if (OnDeviceGrid()) {
    FitOnDeviceGrid(false);
    return;
  }
  const int barHeight = BarHeight();
  ClientW = std::max(OuterW - FrameWidth(), 1);
  Frame->setFixedSize(ClientW, barHeight + ClientHeight());
  Cycle.Resize(ClientW, ClientHeight());
  LayoutChildren(barHeight);
}

TScreenGrid TFramePeer::ScreenGrid() const {
  TScreenGrid grid;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return grid;
  grid.Logical = screen->geometry();
  grid.Ratio = screen->devicePixelRatio();
  // The X screen is the one screen's device size; of several, the primary's is as near as its
  // logical size tells.
  const QSize x11 = X11ScreenSize();
  grid.Device = QGuiApplication::screens().size() == 1 && !x11.isEmpty()
                    ? x11
                    : QSize(qRound(grid.Logical.width() * grid.Ratio),
                            qRound(grid.Logical.height() * grid.Ratio));
  return grid;
}

QMargins TFramePeer::DeviceFrame() const {
  if (Framed) return Extents;
  if (ManagerChecked && !ManagerDecorates) return {};
  const int border = qRound(FrameBorder * ScreenGrid().Ratio);
  return QMargins(border, 0, border, 0);
}

void TFramePeer::FitOnDeviceGrid(bool again) {
  const int barHeight = BarHeight();
  const int height = barHeight + ClientHeight();
  const TScreenGrid grid = ScreenGrid();
  TNativePlacement placement = PlaceOnDeviceGrid(grid, Place, OuterW, height, DeviceFrame());
  // Where the frame already stands when the program asks for the place it was told: a device
  // point that the logical one rounds to need not be the one the window has.
  if (ToLogicalPoint(grid, Asked.FrameTopLeft) == Place)
    placement.FrameTopLeft = Asked.FrameTopLeft;
  // The client covers the native window's every device column.
  ClientW = LogicalCovering(placement.ClientSize.width(), grid.Ratio);
  // Before it is shown, Qt is told a size near the device one, which it shows the window at;
  // afterwards the window system alone is told, so that Qt's rounding never comes in between.
  if (!Frame->isVisible()) Frame->resize(ClientW, height);
  if (again || !(placement == Asked)) {
    Asked = placement;
    AnswerAwaited = true;
    AskedAt.start();
    if (QWindow* window = Frame->windowHandle())
      X11PlaceWindow(window->winId(), placement.FrameTopLeft, placement.ClientSize);
  }
  Cycle.Resize(ClientW, ClientHeight());
  LayoutChildren(barHeight);
}

bool TFramePeer::FrameSettled() const {
  // Qt must know the place too: windows opened relative to the client (the first paint's
  // Legend) are placed from what Qt knows.
  const QWindow* window = Frame->windowHandle();
  return ManagerChecked && (!ManagerDecorates || (Framed && !AnswerAwaited)) && window &&
         window->position() == ToLogicalPoint(ScreenGrid(), ClientOrigin);
}

void TFramePeer::FollowFrame() {
  QWindow* window = Frame->windowHandle();
  if (!window) return;
  ManagerChecked = true;
  ManagerDecorates = X11WindowManagerRunning();
  ClientOrigin = X11WindowOrigin(window->winId());
  QMargins extents;
  const bool framed = ManagerDecorates && X11FrameExtents(window->winId(), extents);
  if (framed != Framed || (framed && extents != Extents)) {
    Framed = framed;
    Extents = framed ? extents : QMargins();
    FitOnDeviceGrid(true);
    return;
  }
  const QPoint frameTopLeft = ClientOrigin - QPoint(Extents.left(), Extents.top());
  if (frameTopLeft == Asked.FrameTopLeft) {
    AnswerAwaited = false;
    return;
  }
  // Until the window system has answered the last request, what it shows is from before it;
  // a request it has not answered for a while it has refused.
  if (AnswerAwaited && AskedAt.elapsed() < 2000) return;
  AnswerAwaited = false;
  Asked.FrameTopLeft = frameTopLeft;
  Place = ToLogicalPoint(ScreenGrid(), frameTopLeft);
}

void TFramePeer::MoveFrame(QPoint topLeft) {
  // A window that stays where it is is not moved again: under X11 that would make its place
  // unknown until the window manager answers.
  if (Frame->isVisible() && Frame->frameGeometry().topLeft() == topLeft) return;
  PlaceFrame(Frame, topLeft);
}

void TFramePeer::SetText(const std::string& text) {
  Frame->setWindowTitle(FromAnsi(text.c_str()));
}

void TFramePeer::SetIcon(int iconResId) {
  Frame->setWindowIcon(IconOf(iconResId));
}

void TFramePeer::Show() {
  // Showing the window, Qt gives the window system its own idea of the window's place and size
  // (which the window manager may read before the program's): the place as the frame's top
  // left, which the manager puts where it is asked to, and then the program's again.
  QWindow* window = Frame->windowHandle();
  if (OnDeviceGrid() && window)
    window->setFramePosition(ToLogicalPoint(ScreenGrid(), Asked.FrameTopLeft));
  Frame->show();
  window = Frame->windowHandle();
  if (window) window->installEventFilter(Frame);
  if (OnDeviceGrid()) FitOnDeviceGrid(true);
  PostPaint();
}

void TFramePeer::PostPaint() {
  // Like a paint message: runs when the event queue reaches it, unless UpdateWindow comes first.
  if (PaintPosted) return;
  PaintPosted = true;
  std::weak_ptr<bool> alive = Alive;
  QTimer::singleShot(0, Client, [this, alive] {
    if (alive.expired()) return;
    PaintPosted = false;
    // Until the window system has put the frame on the screen, its place (and so the place of
    // windows opened relative to it, such as the first paint's Legend) is not known yet: the
    // first paint waits a while for the frame to be shown and, under X11 with a window
    // manager, decorated.
    QWindow* window = Frame->windowHandle();
    bool placed = !OnDeviceGrid() || FrameSettled();
    if (!placed && window && window->isExposed()) {
      FollowFrame();
      placed = FrameSettled();
    }
    if (!placed && ExposeWaits < 50) {
      // Looked at again when the window system shows or moves the window, else in 10 ms.
      ++ExposeWaits;
      PaintPosted = true;
      PlacementWait = true;
      QTimer::singleShot(10, Client, [this, alive] {
        if (!alive.expired()) ResumeAfterPlacementWait();
      });
      return;
    }
    // The frame is drawn by now: the client fills the outer width less that frame.
    Client->HoldPaints = false;
    FitClient();
    Cycle.PaintPending();
  });
}

void TFramePeer::ResumeAfterPlacementWait() {
  if (!PlacementWait) return;
  PlacementWait = false;
  PaintPosted = false;
  PostPaint();
}

void TFramePeer::WindowSystemPlaced() {
  QTimer::singleShot(0, Client, [this, alive = std::weak_ptr<bool>(Alive)] {
    if (alive.expired()) return;
    // A frame decorated after the first paint (a window manager that answered late, or one
    // started or replaced while the program runs) is fitted and placed again, and what that
    // changes is painted.
    if (OnDeviceGrid()) FollowFrame();
    if (PlacementWait) ResumeAfterPlacementWait();
  });
}

void TFramePeer::Present(const TRegion& region) {
  if (!Client->isVisible()) return;
  // From within the client's own paint event, which presents its part now, the rest is
  // presented by the next one.
  if (Client->InPaintEvent())
    Client->update(ToQRegion(region));
  else
    Client->repaint(ToQRegion(region));
}

void TFramePeer::PartChanged(int part, bool becameActive) {
  TellPartChanged(Client, part, becameActive);
}

void TFramePeer::SettleChange() {
  // Only what assistive technologies hear waits for a change to settle.
  if (QAccessible::isActive()) Settle.start();
}

double TFramePeer::DeviceRatio() const {
  // The ratio of the client's screen: a widget's own is rounded to a 65536th (1.1 reads
  // 1.0999908), which would put ticks a device column off floor(x r).
  if (const QScreen* screen = Client->screen()) return screen->devicePixelRatio();
  return Client->devicePixelRatioF();
}

TPixelMemory TFramePeer::ClientMemory() const {
  // Under X11 Qt keeps the window's picture in one image, shared with the X server, that stays
  // from one paint to the next and is put on the screen from: the surface can live in its
  // client part. Elsewhere (Wayland swaps buffers, the offscreen screen makes its image anew)
  // the surface keeps its own pixels, which Qt's picture copies.
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !Frame->isVisible()) return {};
  // Qt's picture is made at the window's size when the window first paints.
  QBackingStore* store = Frame->backingStore();
  QPaintDevice* device = store && !store->size().isEmpty() ? store->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return {};
  const QImage& image = *static_cast<QImage*>(device);
  // Pixels as the surface's (0xFFRRGGBB) in a window without an alpha channel, which Qt never
  // clears before it paints, at a whole ratio, where the client's device pixels start at
  // whole ones.
  const double ratio = Client->devicePixelRatioF();
  const bool opaque = image.format() == QImage::Format_RGB32 ||
                      (image.format() == QImage::Format_ARGB32_Premultiplied &&
                       Frame->windowHandle() && !Frame->windowHandle()->format().hasAlpha());
  if (!opaque || image.devicePixelRatio() != ratio || ratio != std::round(ratio)) return {};
  const QPoint origin = Client->mapTo(Frame, QPoint(0, 0)) * ratio;
  if (origin.x() < 0 || origin.y() < 0) return {};
  // The image's own memory, without a copy (bits() would detach a shared image).
  uchar* first = const_cast<uchar*>(image.constBits()) + origin.y() * image.bytesPerLine();
  return {reinterpret_cast<uint32*>(first) + origin.x(), std::size_t(image.bytesPerLine() / 4)};
}

TPixelMemory TFramePeer::SurfaceMemory(int deviceWidth, int deviceHeight) {
  Lent = {};
  // Qt makes its picture when the window first paints; made at once, the surface lives in it
  // from the start (what is drawn ahead of the first paint shows at the first expose).
  QBackingStore* store = Frame->backingStore();
  if (store && store->size().isEmpty() && Frame->isVisible() &&
      QGuiApplication::platformName() == QLatin1String("xcb"))
    store->resize(Frame->size());
  TPixelMemory memory = ClientMemory();
  if (!memory) return {};
  const QImage& image = *static_cast<const QImage*>(Frame->backingStore()->paintDevice());
  const double ratio = Client->devicePixelRatioF();
  const QPoint origin = Client->mapTo(Frame, QPoint(0, 0)) * ratio;
  if (origin.x() + deviceWidth <= image.width() && origin.y() + deviceHeight <= image.height()) {
    Lent = memory;
    return memory;
  }
  // Qt makes its picture at the window's new size once the window system has given it that
  // size, and paints the whole window then: the surface waits for it, if it will fit.
  const QSize asked(ClientW, Client->y() + ClientHeight());
  const bool fits = origin.x() + deviceWidth <= std::lround(asked.width() * ratio) &&
                    origin.y() + deviceHeight <= std::lround(asked.height() * ratio);
  return {nullptr, 0, fits && image.size() != asked * ratio};
}

void TFramePeer::CheckSurfaceMemory() {
  // The memory lent has moved, or the surface may live in Qt's picture now.
  if (ClientMemory() != Lent) Cycle.SurfaceMemoryChanged();
}

TFramePeer* FramePeerOfWidget(const QWidget* topLevel) {
  for (TFramePeer* frame : Frames())
    if (frame->Widget() == topLevel) return frame;
  return nullptr;
}

} // namespace vx
