#include "platform/application.h"

#include "platform/look.h"
#include "platform/qt_peer.h"
#include "platform/resource.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

TApplication* CurrentApplication = nullptr;
// Made once and never destroyed before the process ends, so that the runtime's exit can end
// the program from inside the message loop.
QApplication* QtApplication = nullptr;

// The virtual key and shift flags of a key press, as the accelerator tables name them.
bool VirtualKey(const QKeyEvent* event, std::uint16_t& key, uint8& flags) {
  const int k = event->key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z)
    key = std::uint16_t('A' + (k - Qt::Key_A));
  else if (k >= Qt::Key_0 && k <= Qt::Key_9)
    key = std::uint16_t('0' + (k - Qt::Key_0));
  else if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
    key = std::uint16_t(VK_F1 + (k - Qt::Key_F1));
  else if (k == Qt::Key_Escape)
    key = VK_ESCAPE;
  else
    return false;
  flags = FVIRTKEY;
  if (event->modifiers() & Qt::ShiftModifier) flags |= FSHIFT;
  if (event->modifiers() & Qt::ControlModifier) flags |= FCONTROL;
  if (event->modifiers() & Qt::AltModifier) flags |= FALT;
  return true;
}

// Translates the keys of a frame's accelerator table into commands, for key presses that
// reach the frame or any window inside it.
class TAcceleratorFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    TFramePeer* peer = widget ? FramePeerOfWidget(widget->window()) : nullptr;
    if (!peer) return false;
    TWindow& frame = peer->Owner;
    const TAcceleratorTable* table = FindAcceleratorTable(frame.GetAcceleratorTable());
    std::uint16_t key = 0;
    uint8 flags = 0;
    if (!table || !VirtualKey(static_cast<QKeyEvent*>(event), key, flags)) return false;
    for (const TAccelerator& entry : table->Entries) {
      if (entry.Key != key || (entry.Flags | FVIRTKEY) != flags) continue;
      frame.Dispatch({WM_COMMAND, entry.Command, 0, {}});
      return true;
    }
    return false;
  }
};

// The offscreen screen's configuration file while the window system starts; it is removed as
// soon as the window system has read it, and on a fatal error before that.
std::string ScreenConfigPath;

void RemoveScreenConfig() {
  if (ScreenConfigPath.empty()) return;
  unlink(ScreenConfigPath.c_str());
  ScreenConfigPath.clear();
}

// Qt's own notes that say nothing to the user of this program are dropped.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) RemoveScreenConfig(); // the process is about to abort
  static const char* const Noise[] = {"XDG_RUNTIME_DIR not set", "propagateSizeHints"};
  for (const char* noise : Noise)
    if (message.contains(QLatin1String(noise))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

std::string OffscreenConfig(int width, int height) {
  return "{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false, "
         "\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " +
         std::to_string(width) + ", \"height\": " + std::to_string(height) +
         ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
}

// Writes the offscreen screen's configuration to a new file in $TMPDIR (or /tmp) and sets
// ScreenConfigPath; false with the reason when it cannot be written whole.
bool WriteScreenConfig(int width, int height, std::string& error) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string directory = tmp && *tmp ? tmp : "/tmp";
  std::string path = directory + "/vernalux-screen-XXXXXX";
  const int fd = mkstemp(path.data());
  if (fd < 0) {
    error = "cannot create the offscreen screen's configuration file in " + directory + ": " +
            std::strerror(errno);
    return false;
  }
  ScreenConfigPath = path;
  const std::string config = OffscreenConfig(width, height);
  std::size_t done = 0;
  int failure = 0;
  while (done < config.size()) {
    const ssize_t n = write(fd, config.data() + done, config.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failure = n < 0 ? errno : ENOSPC;
      break;
    }
    done += std::size_t(n);
  }
  if (close(fd) != 0 && !failure) failure = errno;
  if (!failure) return true;
  error = "cannot write the offscreen screen's configuration file " + path + ": " +
          std::strerror(failure);
  RemoveScreenConfig();
  return false;
}

} // namespace

bool StartPlatform(int& argc, char** argv, const TPlatformOptions& options, std::string* error) {
  if (QtApplication) return true;
  if (options.PlatformName && std::strcmp(options.PlatformName, "offscreen") == 0 &&
      options.ScreenWidth > 0 && options.ScreenHeight > 0) {
    std::string why;
    if (!WriteScreenConfig(options.ScreenWidth, options.ScreenHeight, why)) {
      if (error) *error = why;
      return false;
    }
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + ScreenConfigPath).c_str(), 1);
  } else if (options.PlatformName) {
    setenv("QT_QPA_PLATFORM", options.PlatformName, 1);
  }
  qInstallMessageHandler(FilterMessages);
  // A window given a native window of its own (as windows placed by their frame are) leaves
  // the other widgets of its owner alien: a native client area would be activated, with a
  // round trip to the X server, by every click on it.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  QtApplication = new QApplication(argc, argv);
  RemoveScreenConfig(); // the window system has read it
  QApplication::setQuitOnLastWindowClosed(false);
  ApplyApplicationLook();
  QtApplication->installEventFilter(new TAcceleratorFilter(QtApplication));
  return true;
}

void StopPlatform() {
  delete QtApplication;
  QtApplication = nullptr;
}

TApplication::TApplication(const char* name, TModule*, void*) : TModule(name) {
  CurrentApplication = this;
}

TApplication::~TApplication() {
  delete MainWindow;
  MainWindow = nullptr;
  if (CurrentApplication == this) CurrentApplication = nullptr;
}

TApplication* TApplication::Current() {
  return CurrentApplication;
}

void TApplication::InitMainWindow() {}

bool TApplication::InitInstance() {
  InitMainWindow();
  if (!MainWindow) return false;
  MainWindow->Attr.Style |= WS_VISIBLE;
  return MainWindow->Create();
}

int TApplication::Run() {
  if (!InitInstance()) return 1;
  return QApplication::exec();
}

TFrameWindow* TApplication::SetMainWindow(TFrameWindow* window) {
  TFrameWindow* old = MainWindow;
  MainWindow = window;
  return old;
}

int TApplication::MessageBox(HWND owner, const char* text, const char* caption, uint) {
  TWindow* window = TWindow::FromHandle(owner);
  QWidget* parent = window && window->GetPeer() ? window->GetPeer()->Widget()->window() : nullptr;
  QMessageBox box(parent);
  box.setProperty("messageBox", true);
  box.setIcon(QMessageBox::NoIcon);
  box.setWindowTitle(FromAnsi(caption));
  box.setTextFormat(Qt::PlainText);
  // Lines are separated by carriage returns.
  box.setText(FromAnsi(text).replace(QChar('\r'), QChar('\n')));
  QAbstractButton* ok = box.addButton(QMessageBox::Ok);
  ok->setProperty("controlId", IDOK);
  box.exec();
  return IDOK;
}
