#include "platform/window.h"

#include "platform/dc.h"
#include "platform/qt_peer.h"
#include "platform/resource.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>

#include <algorithm>

namespace {

// Counts the top-level windows shown: a window shown since the focus was last asked for may
// still take it, once the window system has mapped it.
class TWindowShowCounter : public QObject {
 public:
  using QObject::QObject;
  int Shown = 0;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow())
      ++Shown;
    return false;
  }
};

TWindowShowCounter* WindowShowCounter() {
  static QPointer<TWindowShowCounter> counter;
  if (!counter && qApp) {
    counter = new TWindowShowCounter(qApp);
    qApp->installEventFilter(counter);
  }
  return counter;
}

} // namespace

TModule::TModule(const char* name) : Name(name ? name : "") {}
TModule::~TModule() = default;

TModule* TModule::Program() {
  static TModule program("vernalux");
  return &program;
}

TWindowPeer::~TWindowPeer() = default;

void TWindowPeer::BindPeer(TWindow& window, std::unique_ptr<TWindowPeer> peer) {
  window.Peer = std::move(peer);
}

TRect TWindowPeer::WindowRect() const {
  QWidget* w = Widget();
  if (!w) return TRect();
  const QRect g =
      w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  return TRect(g.x(), g.y(), g.x() + g.width(), g.y() + g.height());
}

TRect TWindowPeer::ClientRect() const {
  QWidget* w = ClientWidget();
  return w ? TRect(0, 0, w->width(), w->height()) : TRect();
}

void TWindowPeer::SetPos(int x, int y, int w, int h, uint flags) {
  QWidget* widget = Widget();
  if (!widget) return;
  if (!(flags & SWP_NOSIZE)) widget->resize(std::max(w, 0), std::max(h, 0));
  if (!(flags & SWP_NOMOVE)) widget->move(x, y);
}

void TWindowPeer::SetText(const std::string& text) {
  if (QWidget* w = Widget()) w->setWindowTitle(FromAnsi(text.c_str()));
}

std::string TWindowPeer::Text() const {
  QWidget* w = Widget();
  return w ? ToAnsi(w->windowTitle()) : std::string();
}

void TWindowPeer::Show() {
  if (QWidget* w = Widget()) w->show();
}

TWindow::TWindow(TWindow* parent, const char* title, TModule* module)
    : Parent(parent), Module(module ? module : TModule::Program()), Title(title ? title : "") {
  if (Parent) Parent->AddChild(this);
}

TWindow::~TWindow() {
  // Children first: their screen objects live inside this window's.
  while (!Children.empty()) delete Children.back();
  Destroy();
  if (Parent) Parent->RemoveChild(this);
}

void TWindow::AddChild(TWindow* child) {
  Children.push_back(child);
}

void TWindow::RemoveChild(TWindow* child) {
  Children.erase(std::remove(Children.begin(), Children.end(), child), Children.end());
}

bool TWindow::Find(TEventInfo&) {
  return false;
}

void TWindow::Paint(TDC&, bool, TRect&) {}

void TWindow::SetupWindow() {}

std::unique_ptr<TWindowPeer> TWindow::MakePeer() {
  return nullptr;
}

void TWindow::SetPeer(std::unique_ptr<TWindowPeer> peer) {
  Peer = std::move(peer);
}

bool TWindow::Create() {
  if (Peer) return true;
  if (Parent && !Parent->GetHandle() && (Attr.Style & WS_CHILD)) return false;
  Peer = MakePeer();
  if (!Peer) return false;
  SetupWindow();
  if (Attr.Style & WS_VISIBLE) Peer->Show();
  return true;
}

void TWindow::Destroy(int) {
  if (!Peer) return;
  CleanupWindow();
  for (TWindow* child : std::vector<TWindow*>(Children)) child->Destroy();
  Peer.reset();
}

void TWindow::CleanupWindow() {}

HWND TWindow::GetHandle() const {
  return Peer ? reinterpret_cast<HWND>(const_cast<TWindow*>(this)) : nullptr;
}

TWindow* TWindow::FromHandle(HWND hwnd) {
  return reinterpret_cast<TWindow*>(hwnd);
}

TRect TWindow::GetWindowRect() const {
  return Peer ? Peer->WindowRect() : TRect();
}

TRect TWindow::GetClientRect() const {
  return Peer ? Peer->ClientRect() : TRect();
}

bool TWindow::SetWindowPos(HWND, int x, int y, int w, int h, uint flags) {
  if (!Peer) {
    if (!(flags & SWP_NOMOVE)) {
      Attr.X = x;
      Attr.Y = y;
    }
    if (!(flags & SWP_NOSIZE)) {
      Attr.W = w;
      Attr.H = h;
    }
    return true;
  }
  Peer->SetPos(x, y, w, h, flags);
  return true;
}

void TWindow::InvalidateRect(const TRect& rect, bool erase) {
  if (Peer) Peer->Invalidate(rect, erase);
}

void TWindow::UpdateWindow() {
  if (Peer) Peer->Update();
}

HWND TWindow::SetFocus() {
  if (!Peer) return nullptr;
  QWidget* w = Peer->ClientWidget();
  if (!w) return nullptr;
  // Under X11 asking for the focus waits for the server, so a window that has the focus keeps
  // it without asking again, unless a window shown since might still take it.
  static QPointer<QWidget> asked;
  static int shownWhenAsked = -1;
  TWindowShowCounter* counter = WindowShowCounter();
  const int shown = counter ? counter->Shown : -1;
  QWidget* top = w->window();
  if (asked == w && shown == shownWhenAsked && top->isActiveWindow() && w->hasFocus())
    return GetHandle();
  top->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
  asked = w;
  shownWhenAsked = shown;
  return GetHandle();
}

bool TWindow::EnableWindow(bool enable) {
  QWidget* w = Peer ? Peer->Widget() : nullptr;
  if (!w) return false;
  const bool wasDisabled = !w->isEnabled();
  w->setEnabled(enable);
  return wasDisabled;
}

bool TWindow::IsWindowEnabled() const {
  QWidget* w = Peer ? Peer->Widget() : nullptr;
  return w && w->isEnabled();
}

bool TWindow::IsWindowVisible() const {
  QWidget* w = Peer ? Peer->Widget() : nullptr;
  return w && w->isVisible();
}

void TWindow::SetWindowText(const char* text) {
  Title = text ? text : "";
  if (Peer) Peer->SetText(Title);
}

std::string TWindow::GetWindowText() const {
  return Peer ? Peer->Text() : Title;
}

bool TWindow::LoadAcceleratorTable() {
  if (!Attr.AccelTable || !FindAcceleratorTable(Attr.AccelTable)) return false;
  LoadedAccelTable = Attr.AccelTable;
  return true;
}

bool TWindow::Dispatch(const TMessage& message) {
  TEventInfo info;
  info.Message = message;
  if (!Find(info) || !info.Handler) return false;
  info.Handler();
  return true;
}
