#include "platform/application.h"
#include "platform/dc.h"
#include "platform/qt_peer.h"
#include "platform/resource.h"
#include "platform/window.h"
#include "platform/window_manager.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// The modifier keys and buttons of a mouse event as MK_ flags.
uint MouseKeys(const QMouseEvent* event) {
  uint keys = 0;
  if (event->buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
  if (event->buttons() & Qt::RightButton) keys |= MK_RBUTTON;
  if (event->modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (event->modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

QRegion ToQRegion(const TRegion& region) {
  QRegion result;
  for (const TRect& r : region.GetRects()) result += QRect(r.left, r.top, r.Width(), r.Height());
  return result;
}

QIcon IconOf(int iconResId) {
  const TIconResource* icon = FindIconResource(iconResId);
  if (!icon) return QIcon();
  const QImage image(icon->Xpm.data());
  return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// Every frame on the screen, to find a frame from its widget.
std::vector<TFramePeer*>& Frames() {
  static std::vector<TFramePeer*> frames;
  return frames;
}

} // namespace

void PlaceFrame(QWidget* window, QPoint topLeft) {
  // The position is that of the outer frame, caption included, as the window manager draws
  // it; the native window must exist for the window system to be told so. It is made with
  // createWinId(), not winId(): winId() on a window that has an owner also turns every child of
  // the owner into a native window of its own, and Qt's Wayland backing store presents the
  // damage of such a child at the wrong place (ignoring the child's offset in its window).
  window->move(topLeft); // also keeps a dialog from centring itself over its owner
  window->createWinId();
  if (QWindow* handle = window->windowHandle()) handle->setFramePosition(topLeft);
}

TClientWidget::TClientWidget(TFramePeer& peer, QWidget* parent) : QWidget(parent), Peer(peer) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void TClientWidget::paintEvent(QPaintEvent* event) {
  Peer.Expose(event->region());
  const TSurface& surface = Peer.GetSurface();
  QImage image(reinterpret_cast<const uchar*>(surface.Data()), surface.Width(), surface.Height(),
               surface.Width() * 4, QImage::Format_RGB32);
  image.setDevicePixelRatio(surface.Ratio());
  QPainter painter(this);
  const double ratio = surface.Ratio();
  // Rectangle by rectangle, each under a clip of its own: a plain rectangular clip keeps
  // the raster engine on its fast copy, where the region's many rectangles take a slow path.
  for (const QRect& r : event->region()) {
    // The surface's device pixels of the logical rectangle, put 1:1 on the device.
    const TRect d = surface.ToDevice(TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
    const QRect source(d.left, d.top, d.Width(), d.Height());
    const QRectF target(d.left / ratio, d.top / ratio, d.Width() / ratio, d.Height() / ratio);
    painter.setClipRect(target.toAlignedRect());
    painter.drawImage(target, image, source);
  }
}

void TClientWidget::mousePressEvent(QMouseEvent* event) {
  uint msg = 0;
  if (event->button() == Qt::LeftButton)
    msg = WM_LBUTTONDOWN;
  else if (event->button() == Qt::RightButton)
    msg = WM_RBUTTONDOWN;
  else
    return;
  Peer.Owner.Dispatch({msg, 0, MouseKeys(event), {event->pos().x(), event->pos().y()}});
}

void TClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click is a message of its own: it does not repeat the press.
  uint msg = 0;
  if (event->button() == Qt::LeftButton)
    msg = WM_LBUTTONDBLCLK;
  else if (event->button() == Qt::RightButton)
    msg = WM_RBUTTONDBLCLK;
  else
    return;
  Peer.Owner.Dispatch({msg, 0, MouseKeys(event), {event->pos().x(), event->pos().y()}});
}

void TClientWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  Peer.Owner.Dispatch({WM_LBUTTONUP, 0, MouseKeys(event), {event->pos().x(), event->pos().y()}});
}

void TClientWidget::mouseMoveEvent(QMouseEvent* event) {
  // Without mouse tracking Qt reports moves only while a button is held, and keeps reporting
  // them to the widget the button was pressed on, wherever the pointer goes.
  Peer.Owner.Dispatch({WM_MOUSEMOVE, 0, MouseKeys(event), {event->pos().x(), event->pos().y()}});
}

void TClientWidget::keyPressEvent(QKeyEvent* event) {
  // Keys with Alt belong to the menu bar, as system keys do; the others become key messages.
  std::uint16_t key = 0;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if (!(modifiers & Qt::AltModifier) && VirtualKeyOf(*event, key)) {
    uint keys = 0;
    if (modifiers & Qt::ShiftModifier) keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier) keys |= MK_CONTROL;
    TMessage message{WM_KEYDOWN, 0, keys, {}};
    message.Key = key;
    if (Peer.Owner.Dispatch(message)) return;
  }
  QWidget::keyPressEvent(event);
}

TFrameWidget::TFrameWidget(TFramePeer& peer, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      Peer(&peer) {}

void TFrameWidget::closeEvent(QCloseEvent* event) {
  // The frame's default handling of a close: the window is destroyed; the main window's
  // destruction ends the message loop. Requests that arrive before it runs are the same close.
  event->ignore();
  if (!Peer || ClosePending) return;
  ClosePending = true;
  QTimer::singleShot(0, this, [this] {
    ClosePending = false;
    if (Peer) Peer->Close();
  });
}

void TFrameWidget::resizeEvent(QResizeEvent*) {
  if (Peer) Peer->LayoutChildren();
}

bool TFrameWidget::eventFilter(QObject* object, QEvent* event) {
  // The native window shown or moved (decorated, placed) by the window system.
  if (object == windowHandle() &&
      (event->type() == QEvent::Expose || event->type() == QEvent::Move))
    if (Peer) Peer->WindowSystemPlaced();
  return QWidget::eventFilter(object, event);
}

TFramePeer::TFramePeer(TFrameWindow& owner) : TWindowPeer(owner) {
  QWidget* parentWidget = nullptr;
  if (TWindow* parent = owner.GetParentO())
    if (TWindowPeer* p = parent->GetPeer()) parentWidget = p->Widget();
  Frame = new TFrameWidget(*this, parentWidget);
  Frame->setWindowTitle(FromAnsi(owner.GetCaption().c_str()));
  Client = new TClientWidget(*this, Frame);
  BuildMenu(owner.GetMenuResId());
  const QIcon icon = IconOf(owner.GetIconSmResId());
  if (!icon.isNull()) Frame->setWindowIcon(icon);
  const TWindow::TWindowAttr& a = owner.Attr;
  // The surface grows with the client area (SetPos); it starts with at least one row, so
  // that there is a first paint.
  Surface = TSurface(std::max(a.W - FrameExtraWidth, 1), std::max(a.H - FrameExtraHeight, 1),
                     0xFFFFFFFFu, Client->devicePixelRatioF());
  // Nothing is on the surface yet: the first paint covers all of it.
  Pending.Add(Surface.Bounds());
  PendingErase = true;
  SetPos(a.X, a.Y, a.W, a.H, 0);
  Frames().push_back(this);
}

TFramePeer::~TFramePeer() {
  Frames().erase(std::remove(Frames().begin(), Frames().end(), this), Frames().end());
  // The frame's widget outlives its peer until the event loop deletes it.
  if (QWindow* window = Frame->windowHandle()) window->removeEventFilter(Frame);
  Frame->ForgetPeer();
  Frame->hide();
  Frame->deleteLater();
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
  auto addCommand = [owner](QWidget* into, const TMenuItem& item) {
    auto* action = new QAction(FromAnsi(item.Text), into);
    const uint command = item.Command;
    action->setData(command);
    QObject::connect(action, &QAction::triggered, into, [owner, command] {
      owner->Dispatch({WM_COMMAND, command, 0, {}});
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

void TFramePeer::LayoutChildren() {
  const int barHeight = Bar ? Bar->sizeHint().height() : 0;
  if (Bar) Bar->setGeometry(0, 0, Frame->width(), barHeight);
  Client->setGeometry(0, barHeight, Frame->width(), ClientHeight());
}

TRect TFramePeer::WindowRect() const {
  const QRect g = Frame->frameGeometry();
  return TRect(g.x(), g.y(), g.x() + OuterW, g.y() + OuterH);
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
    FitClient();
  }
  if (!(flags & SWP_NOMOVE)) MoveFrame(QPoint(x, y));
}

void TFramePeer::FitClient() {
  const int barHeight = Bar ? Bar->sizeHint().height() : 0;
  const int clientWidth = std::max(OuterW - FrameWidth(), 1);
  Frame->setFixedSize(clientWidth, barHeight + ClientHeight());
  ResizeSurface(clientWidth, ClientHeight());
  LayoutChildren();
}

void TFramePeer::ResizeSurface(int clientWidth, int clientHeight) {
  // As wide as the client and as high as it has ever been: a window made lower keeps the rows
  // it may show again.
  const int height = std::max(clientHeight, Surface.LogicalHeight());
  if (clientWidth != Surface.LogicalWidth()) {
    Surface = TSurface(clientWidth, height, 0xFFFFFFFFu, Surface.Ratio());
    Invalidate(Surface.Bounds(), true);
    return;
  }
  if (height == Surface.LogicalHeight()) return;
  // Taller: the rows there are keep their pixels; the new ones are to be painted.
  const int oldHeight = Surface.LogicalHeight();
  TSurface taller(clientWidth, height, 0xFFFFFFFFu, Surface.Ratio());
  std::copy(Surface.Data(),
            Surface.Data() + std::size_t(Surface.Width()) * std::size_t(Surface.Height()),
            taller.Data());
  Surface = std::move(taller);
  Invalidate(TRect(0, oldHeight, clientWidth, height), true);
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

void TFramePeer::Show() {
  Frame->show();
  if (QWindow* window = Frame->windowHandle()) window->installEventFilter(Frame);
  PostPaint();
}

void TFramePeer::Invalidate(const TRect& rect, bool erase) {
  if (InvalidationLog) InvalidationLog->emplace_back(rect, erase);
  const TRect clipped(std::max(rect.left, 0), std::max(rect.top, 0),
                      std::min(rect.right, Surface.LogicalWidth()),
                      std::min(rect.bottom, Surface.LogicalHeight()));
  if (clipped.IsEmpty()) return;
  Pending.Add(clipped);
  PendingErase = PendingErase || erase;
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
    bool placed = QGuiApplication::platformName() != QLatin1String("xcb");
    if (!placed && window && window->isExposed()) {
      if (!ManagerChecked) {
        ManagerChecked = true;
        ManagerDecorates = X11WindowManagerRunning();
      }
      placed = !ManagerDecorates || Frame->frameGeometry() != Frame->geometry();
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
    FitClient();
    PaintPending();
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
    if (PlacementWait) {
      ResumeAfterPlacementWait();
      return;
    }
    // A frame decorated after the first paint (a window manager that answered late, or one
    // started or replaced while the program runs): the client is fitted to the frame it has
    // now, and what that changes is painted.
    if (QGuiApplication::platformName() == QLatin1String("xcb") &&
        std::max(OuterW - FrameWidth(), 1) != Surface.LogicalWidth())
      FitClient();
  });
}

void TFramePeer::Update() {
  PaintPending();
}

void TFramePeer::MatchDeviceRatio() {
  // A screen of another device pixel ratio: the surface is made again and painted afresh. (A
  // ratio below 1 is drawn at 1 and left to Qt to shrink.)
  const double ratio = std::max(1.0, Client->devicePixelRatioF());
  if (ratio == Surface.Ratio()) return;
  Surface = TSurface(Surface.LogicalWidth(), Surface.LogicalHeight(), 0xFFFFFFFFu, ratio);
  Pending.Add(Surface.Bounds());
  PendingErase = true;
}

void TFramePeer::PaintPending() {
  if (!Painting) MatchDeviceRatio();
  if (Painting || Pending.IsEmpty()) return;
  Painting = true;
  TRegion painted;
  for (;;) {
    ++Paints;
    const TRegion region = Pending;
    const bool erase = PendingErase;
    Pending.Clear();
    PendingErase = false;
    const int rows = Surface.Height();
    {
      TDC dc(Surface, region);
      if (erase) dc.Erase(0xFFFFFFFFu);
      TRect rect = region.Bounds();
      Owner.Paint(dc, erase, rect);
    }
    for (const TRect& r : region.GetRects()) painted.Add(r);
    // A paint that made the window taller has the new rows painted at once, so that what is
    // presented is whole.
    if (Surface.Height() == rows || Pending.IsEmpty()) break;
  }
  Painting = false;
  // Present what the paints left in the region at once; from within the client's own paint
  // event, which presents its part now, the rest by the next one.
  if (!Client->isVisible()) return;
  if (InClientPaint)
    Client->update(ToQRegion(painted));
  else
    Client->repaint(ToQRegion(painted));
}

void TFramePeer::Expose(const QRegion& region) {
  if (!Painting) MatchDeviceRatio();
  if (!Painting && !Pending.IsEmpty() && !ToQRegion(Pending).intersected(region).isEmpty()) {
    InClientPaint = true;
    PaintPending();
    InClientPaint = false;
  }
}

TSurface TFramePeer::PaintFresh() {
  return DrawFresh([this](TDC& dc, TRect& rect) { Owner.Paint(dc, true, rect); });
}

TSurface TFramePeer::DrawFresh(const std::function<void(TDC&, TRect&)>& draw) const {
  TSurface fresh(Surface.LogicalWidth(), Surface.LogicalHeight(), 0xFFFFFFFFu, Surface.Ratio());
  const TRegion whole(fresh.Bounds());
  TDC dc(fresh, whole);
  TRect rect = fresh.Bounds();
  draw(dc, rect);
  return fresh;
}

void TFramePeer::Close() {
  TApplication* app = TApplication::Current();
  const bool isMain = app && app->GetMainWindow() == &Owner;
  Owner.Destroy();
  if (isMain) QCoreApplication::exit(0);
}

TFramePeer* FramePeerOfWidget(const QWidget* topLevel) {
  for (TFramePeer* frame : Frames())
    if (frame->Widget() == topLevel) return frame;
  return nullptr;
}

TFramePeer* FramePeerOf(const TWindow* window) {
  return window ? dynamic_cast<TFramePeer*>(window->GetPeer()) : nullptr;
}

TFrameWindow::TFrameWindow(TWindow* parent, const char* title, TWindow*, bool, TModule* module)
    : TWindow(parent, title, module) {
  Attr.Style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  if (!parent) Attr.Style &= ~WS_CHILD;
}

TFrameWindow::~TFrameWindow() = default;

bool TFrameWindow::Find(TEventInfo& info) {
  return TWindow::Find(info);
}

void TFrameWindow::Paint(TDC&, bool, TRect&) {}

bool TFrameWindow::AssignMenu(int menuResId) {
  if (!FindMenuResource(menuResId)) return false;
  MenuResId = menuResId;
  return true;
}

bool TFrameWindow::SetIconSm(TModule*, int iconResId) {
  if (!FindIconResource(iconResId)) return false;
  IconSmResId = iconResId;
  if (TFramePeer* peer = FramePeerOf(this)) peer->Widget()->setWindowIcon(IconOf(iconResId));
  return true;
}

std::unique_ptr<TWindowPeer> TFrameWindow::MakePeer() {
  return std::make_unique<TFramePeer>(*this);
}
