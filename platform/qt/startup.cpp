// SPDX-License-Identifier: MIT
#include "platform/qt/startup.h"

#include "platform/peer.h"
#include "platform/qt/accelerator_filter.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/command_line.h"
#include "platform/qt/font_engine.h"
#include "platform/qt/look.h"
#include "platform/qt/window_lookup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace vx {

namespace {

// Made once and never destroyed before the process ends, so that the runtime's exit can end
// the program from inside the message loop.
QApplication* QtApplication = nullptr;

// The offscreen screen's configuration while the window system starts: the reading end of a
// pipe that holds it, closed once the window system has read it.
int ScreenConfigFd = -1;

void CloseScreenConfig() {
  if (ScreenConfigFd < 0) return;
  close(ScreenConfigFd);
  ScreenConfigFd = -1;
}

const char NoDisplayMessage[] =
    "vernalux: cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is usable)\n";

// While the window system is being opened on a display, the program's choice of platform or
// the user's, whatever is written to standard error (Qt's notes and those of the libraries
// under it) is held in memory: if no display can be opened, one line says so instead of their
// advice and an abort. The real standard error is kept here meanwhile.
int RealStandardError = -1;

void HoldStandardError() {
  std::fflush(stderr);
  const int held = memfd_create("vernalux-held-messages", MFD_CLOEXEC);
  if (held < 0) return; // then nothing is held
  RealStandardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (RealStandardError >= 0) dup2(held, STDERR_FILENO);
  close(held);
}

// Gives standard error back and returns what was written to it while it was held.
std::string ReleaseStandardError() {
  if (RealStandardError < 0) return std::string();
  std::fflush(stderr);
  std::string text;
  char buffer[4096];
  for (off_t at = 0;;) {
    const ssize_t n = pread(STDERR_FILENO, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, std::size_t(n));
    at += n;
  }
  dup2(RealStandardError, STDERR_FILENO);
  close(RealStandardError);
  RealStandardError = -1;
  return text;
}

[[noreturn]] void NoDisplay() {
  ReleaseStandardError();
  std::fputs(NoDisplayMessage, stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

// The window system could not be opened: a platform that is not installed at all is named in
// Qt's own words (with the platforms that are); any other failure is a display that cannot be
// opened.
[[noreturn]] void OpeningFailed(const std::string& fatal) {
  const std::string held = ReleaseStandardError();
  if (held.find("Could not find the Qt platform plugin") == std::string::npos) NoDisplay();
  std::fwrite(held.data(), 1, held.size(), stderr);
  std::fputs(fatal.c_str(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

bool OpeningDisplay = false;

// Qt's own notes that say nothing to the user of this program are dropped.
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  static const char* const Noise[] = {"XDG_RUNTIME_DIR not set", "propagateSizeHints",
                                      "does not support raise()"};
  for (const char* noise : Noise)
    if (message.contains(QLatin1String(noise))) return;
  const std::string line = qFormatLogMessage(type, context, message).toStdString() + "\n";
  if (OpeningDisplay && type == QtFatalMsg) OpeningFailed(line);
  std::fputs(line.c_str(), stderr);
}

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Whether Qt's X11 platform plugin is installed where Qt looks for plugins.
bool HasXcbPlugin() {
  QStringList dirs{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
  if (const char* extra = std::getenv("QT_PLUGIN_PATH"))
    dirs += QString::fromLocal8Bit(extra).split(QLatin1Char(':'), Qt::SkipEmptyParts);
  for (const QString& dir : dirs)
    if (QFileInfo(QDir(dir).filePath(QStringLiteral("platforms/libqxcb.so"))).isFile()) return true;
  return false;
}

// The platforms to try, in order, when the user has chosen none: X11 wherever it is offered
// (XWayland included), for only there do windows stand where the program puts them; else
// native Wayland. Empty when there is no display at all.
std::string ChoosePlatforms() {
  const bool x11 = Set("DISPLAY") && HasXcbPlugin();
  const bool wayland = Set("WAYLAND_DISPLAY");
  if (x11 && wayland) return "xcb;wayland";
  if (x11) return "xcb";
  if (wayland) return "wayland";
  return std::string();
}

std::string OffscreenConfig(int width, int height, double ratio) {
  char dpr[32];
  std::snprintf(dpr, sizeof dpr, "%.6g", ratio);
  return "{\"synchronousWindowSystemEvents\": false, \"windowFrameMargins\": false, "
         "\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " +
         std::to_string(width) + ", \"height\": " + std::to_string(height) +
         ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": " + dpr + "}]}";
}

// Puts the offscreen screen's configuration where the window system reads it as a file named
// `path`: a pipe of this process's own, named through /proc/self/fd. No one else sees it, no
// file size limit applies to it, and it goes with the process however the process ends. False
// with the reason when it cannot be set up.
bool PassScreenConfig(int width, int height, double ratio, std::string& path, std::string& error) {
  const std::string config = OffscreenConfig(width, height, ratio);
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    error =
        std::string("cannot pass the offscreen screen's configuration: ") + std::strerror(errno);
    return false;
  }
  // Far shorter than any pipe's capacity (PIPE_BUF at the least): written whole at once.
  ssize_t written;
  while ((written = write(ends[1], config.data(), config.size())) < 0 && errno == EINTR) {
  }
  int failure = written < 0 ? errno : written != ssize_t(config.size()) ? EIO : 0;
  close(ends[1]);
  path = "/proc/self/fd/" + std::to_string(ends[0]);
  if (!failure && access(path.c_str(), R_OK) != 0) failure = errno; // no /proc
  if (failure) {
    error = "cannot pass the offscreen screen's configuration through " + path + ": " +
            std::strerror(failure);
    close(ends[0]);
    return false;
  }
  ScreenConfigFd = ends[0];
  return true;
}

} // namespace

bool StartPlatform(int& argc, char** argv, const TPlatformOptions& options, std::string* error) {
  if (QtApplication) return true;
  if (options.PlatformName && std::strcmp(options.PlatformName, "offscreen") == 0 &&
      options.ScreenWidth > 0 && options.ScreenHeight > 0) {
    std::string path, why;
    if (!PassScreenConfig(options.ScreenWidth, options.ScreenHeight, options.DevicePixelRatio, path,
                          why)) {
      if (error) *error = why;
      return false;
    }
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1);
  } else if (options.PlatformName) {
    setenv("QT_QPA_PLATFORM", options.PlatformName, 1);
  } else {
    // The user's choice of platform stands; without one the program chooses.
    if (!Set("QT_QPA_PLATFORM") && !CommandLineNamesPlatform(argc, argv)) {
      const std::string platforms = ChoosePlatforms();
      if (platforms.empty()) NoDisplay();
      setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
    }
    OpeningDisplay = true;
    HoldStandardError();
  }
  qInstallMessageHandler(FilterMessages);
  // A window given a native window of its own (as windows placed by their frame are) leaves
  // the other widgets of its owner alien: a native client area would be activated, with a
  // round trip to the X server, by every click on it.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  StartReadingFontConfiguration();
  QtApplication = new QApplication(argc, argv);
  WaitForFontConfiguration();
  CloseScreenConfig(); // the window system has read it
  if (OpeningDisplay) {
    OpeningDisplay = false;
    const std::string held = ReleaseStandardError();
    std::fwrite(held.data(), 1, held.size(), stderr);
  }
  QApplication::setQuitOnLastWindowClosed(false);
  // The application id names the desktop entry: it is the Wayland app id and the X11 window
  // class, so that docks and menus show the entry's icon and name for the windows.
  QGuiApplication::setApplicationName(QStringLiteral(VERNALUX_APP_ID));
  QGuiApplication::setDesktopFileName(QStringLiteral(VERNALUX_APP_ID));
  ApplyApplicationLook();
  InstallAccessibility();
  QtApplication->installEventFilter(new TAcceleratorFilter(QtApplication));
  return true;
}

namespace {

int SignalPipe[2] = {-1, -1};

void OnEndingSignal(int signal) {
  const unsigned char byte = static_cast<unsigned char>(signal);
  const int saved = errno;
  [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &byte, 1);
  errno = saved;
}

// Closes the main window as its close control does, from the event loop.
void CloseMainWindow() {
  TWindow* main = ApplicationMainWindow();
  if (QWidget* frame = main ? WidgetOf(*main) : nullptr)
    frame->close();
  else
    QCoreApplication::exit(0);
}

} // namespace

void CloseMainWindowAtSessionEnd() {
  if (SignalPipe[0] >= 0 || !QtApplication) return;
  if (pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  // The handler only writes a byte; the event loop reads it and closes the window.
  auto* notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, QtApplication);
  QObject::connect(notifier, &QSocketNotifier::activated, QtApplication, [] {
    unsigned char byte = 0;
    while (read(SignalPipe[0], &byte, 1) == 1) {
    }
    CloseMainWindow();
  });
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
  // A session manager that ends the session asks the program to save its data first.
  QObject::connect(QtApplication, &QGuiApplication::commitDataRequest, QtApplication,
                   [](QSessionManager&) { QTimer::singleShot(0, QtApplication, CloseMainWindow); });
}

void StopPlatform() {
  delete QtApplication;
  QtApplication = nullptr;
}

} // namespace vx
