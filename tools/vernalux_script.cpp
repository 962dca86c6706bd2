// SPDX-License-Identifier: MIT
// vernalux-script: runs the real program on Qt's offscreen platform, feeds it input events
// from a script through the path a user's input takes, and reports what it shows.
//
//   vernalux-script [--screen WxH] [--scale F] [--png FILE] [--fresh-png FILE]
//                   [--crop REGIONS]... [--report FILE] [SCRIPT]
//   vernalux-script --help
//
// Each --crop gives a row of the pictures: regions WxH+X+Y of the client area, separated by
// commas, side by side; the rows stand one under the other.
#include "app/wndw.h"
#include "platform/application.h"
#include "platform/qt/frame_peer.h"
#include "platform/qt/modal_run.h"
#include "platform/qt/startup.h"
#include "platform/qt/virtual_keys.h"
#include "platform/qt/window_lookup.h"
#include "platform/resource.h"
#include "tools/mouse.h"
#include "tools/report.h"
#include "tools/script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace vx;

namespace {

struct TDriverOptions {
  int ScreenWidth = 1024;
  int ScreenHeight = 768;
  double Scale = 1.0; // the screen's device pixel ratio; pictures are in device pixels
  std::string Png;
  std::string FreshPng;
  std::vector<std::vector<QRect>> Crops; // rows of regions the pictures show
  std::string Report;                    // where the report goes; empty: standard output
  std::string Script;
};

// The screen sizes the driver takes: the rule needs a scale length of at least one pixel
// (the screen's width less 40), and the window system's coordinates end at 32767.
constexpr int MinScreenWidth = 41;
constexpr int MaxScreenSide = ScriptCoordinateLimit;

// The pictures a report writes, encoded as PNG files while the program runs (so that they can
// be written when it ends itself); empty for a picture that was not asked for.
struct TPictures {
  QByteArray Shown;
  QByteArray Fresh;
};

TDriverOptions Driver;
FILE* ReportStream = stdout;
std::vector<TScriptEvent> Events;
std::size_t NextEvent = 0;
bool Reported = false;
// What the program showed just before an event that may end it (a key, a menu item, the close
// control): if it does, this is reported and written as the program's last state.
std::optional<std::string> FactsAtEnd;
std::optional<TPictures> PicturesAtEnd;

const char* const UsageLine =
    "usage: vernalux-script [--screen WxH] [--scale F] [--png FILE] [--fresh-png FILE]\n"
    "                       [--crop WxH+X+Y[,WxH+X+Y]...]... [--report FILE] [SCRIPT]\n"
    "       vernalux-script --help\n";

// The options, as the usage lists them; a new line in a meaning continues it under itself.
struct TOptionUsage {
  std::string Option;
  std::string Meaning;
};

const TOptionUsage OptionUsage[] = {
    {"--screen WxH", "the screen's size in pixels (default 1024x768): W from " +
                         std::to_string(MinScreenWidth) + " to " + std::to_string(MaxScreenSide) +
                         ",\nH from 1 to " + std::to_string(MaxScreenSide)},
    {"--scale F", "the screen's device pixel ratio (default 1), from 1 to 8; the\n"
                  "pictures are in device pixels"},
    {"--png FILE", "write the client area as the screen shows it, child windows\nincluded, "
                   "as a PNG picture"},
    {"--fresh-png FILE", "write the rule drawn afresh over the whole client area, child\n"
                         "windows included as they are, as a PNG picture"},
    {"--crop REGIONS", "cut the pictures to regions WxH+X+Y of the client area, given\n"
                       "side by side with commas; each --crop adds a row under the last"},
    {"--report FILE", "write the report (and the clipboard's lines) to FILE instead\nof "
                      "standard output"},
    {"--help", "print this text and exit"},
};

std::string Help() {
  constexpr std::size_t Column = 20;
  std::string help = std::string(UsageLine) +
                     "\n"
                     "Runs Vernalux on an offscreen screen, feeds it the events of SCRIPT "
                     "(standard input\nwhen SCRIPT is missing or -) through the path a user's "
                     "input takes, and reports what\nthe program shows: one fact per line, "
                     "NAME<TAB>VALUE, when the script ends or just\nbefore an event ends the "
                     "program.\n\noptions:\n";
  for (const TOptionUsage& o : OptionUsage) {
    std::string line = "  " + o.Option;
    line.resize(Column, ' ');
    for (char c : o.Meaning)
      line += c == '\n' ? "\n" + std::string(Column, ' ') : std::string(1, c);
    help += line + "\n";
  }
  help += "\n"
          "events, one per line (blank lines and lines starting with # are passed over;\n"
          "coordinates from -" +
          std::to_string(ScriptCoordinateLimit) + " to " + std::to_string(ScriptCoordinateLimit) +
          "):\n" + ScriptEventUsage() +
          "\n"
          "exit status: the program's own when an event ends it, else 0; 2 for a bad option,\n"
          "script or event, a file that cannot be read or written, or a screen that cannot be\n"
          "set up.\n";
  return help;
}

// A whole number from lowest to highest written in all of `text`.
std::optional<int> WholeNumber(const std::string& text, long lowest, long highest) {
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])))) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < lowest || value > highest) return std::nullopt;
  return int(value);
}

// Stops before anything runs, with the reason and the status of a bad input.
[[noreturn]] void Fail(const std::string& why) {
  std::cerr << "vernalux-script: " << why << "\n";
  std::exit(2);
}

[[noreturn]] void Usage(const std::string& why) {
  std::cerr << "vernalux-script: " << why << "\n" << UsageLine;
  std::exit(2);
}

[[noreturn]] void Stop(const TScriptEvent& event, const std::string& why) {
  std::cerr << "vernalux-script: line " << event.Line << ": " << why << "\n";
  std::fflush(stderr);
  std::_Exit(2);
}

TDriverOptions ParseArguments(int argc, char** argv) {
  TDriverOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Usage(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--help") {
      std::cout << Help();
      std::exit(0);
    } else if (arg == "--screen") {
      const std::string size = value();
      const std::size_t x = size.find_first_of("xX");
      const std::optional<int> w = WholeNumber(size.substr(0, x), MinScreenWidth, MaxScreenSide);
      const std::optional<int> h =
          x == std::string::npos ? std::nullopt : WholeNumber(size.substr(x + 1), 1, MaxScreenSide);
      if (!w || !h)
        Usage("--screen takes WIDTHxHEIGHT, the width from " + std::to_string(MinScreenWidth) +
              " to " + std::to_string(MaxScreenSide) + " pixels and the height from 1 to " +
              std::to_string(MaxScreenSide) + ", e.g. 1024x768");
      options.ScreenWidth = *w;
      options.ScreenHeight = *h;
    } else if (arg == "--scale") {
      const std::string text = value();
      double scale = 0;
      char extra = 0;
      if (std::sscanf(text.c_str(), "%lf%c", &scale, &extra) != 1 || !(scale >= 1.0) || scale > 8.0)
        Usage("--scale takes a device pixel ratio from 1 to 8, e.g. 1.5");
      options.Scale = scale;
    } else if (arg == "--png") {
      options.Png = value();
    } else if (arg == "--fresh-png") {
      options.FreshPng = value();
    } else if (arg == "--report") {
      options.Report = value();
    } else if (arg == "--crop") {
      std::vector<QRect> row;
      const std::string regions = value();
      for (std::size_t from = 0, comma = 0; comma != std::string::npos; from = comma + 1) {
        comma = regions.find(',', from);
        const std::string region = regions.substr(from, comma - from);
        int w = 0, h = 0, x = 0, y = 0;
        char times = 0, extra = 0;
        if (std::sscanf(region.c_str(), "%d%c%d+%d+%d%c", &w, &times, &h, &x, &y, &extra) != 5 ||
            (times != 'x' && times != 'X') || w < 1 || h < 1 || x < 0 || y < 0 ||
            w > MaxScreenSide || h > MaxScreenSide || x > MaxScreenSide || y > MaxScreenSide)
          Usage("--crop takes regions WIDTHxHEIGHT+LEFT+TOP separated by commas, e.g. "
                "20x160+0+0,240x160+285+0");
        row.emplace_back(x, y, w, h);
      }
      options.Crops.push_back(row);
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      Usage("unknown option " + arg);
    } else if (options.Script.empty()) {
      options.Script = arg;
    } else {
      Usage("only one script may be given");
    }
  }
  return options;
}

TWndw* MainWindow() {
  TApplication* app = TApplication::Current();
  return app ? dynamic_cast<TWndw*>(app->GetMainWindow()) : nullptr;
}

// Whether a picture file can be written, found out before anything runs: the file is opened
// for writing (and removed again if it did not exist).
void CheckWritable(const std::string& file) {
  if (file.empty()) return;
  struct stat info;
  const bool existed = stat(file.c_str(), &info) == 0;
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) Fail("cannot write " + file + ": " + std::strerror(errno));
  close(fd);
  if (!existed) unlink(file.c_str());
}

// The crop rows of the picture one under the other, each centred, its regions side by side,
// with white gaps between them. The regions are in client pixels, the picture in device pixels.
QImage Cropped(const QImage& picture) {
  if (Driver.Crops.empty() || picture.isNull()) return picture;
  constexpr int Gap = 8, Seam = 3;
  auto device = [](const QRect& r) {
    auto d = [](int v) { return int(std::lround(v * Driver.Scale)); };
    return QRect(d(r.x()), d(r.y()), d(r.x() + r.width()) - d(r.x()),
                 d(r.y() + r.height()) - d(r.y()));
  };
  auto rowSize = [&](const std::vector<QRect>& row) {
    QSize size(-Seam, 0);
    for (const QRect& region : row)
      size = QSize(size.width() + device(region).width() + Seam,
                   std::max(size.height(), device(region).height()));
    return size;
  };
  QSize total(0, -Gap);
  for (const std::vector<QRect>& row : Driver.Crops)
    total = QSize(std::max(total.width(), rowSize(row).width()),
                  total.height() + rowSize(row).height() + Gap);
  QImage result(total, QImage::Format_RGB32);
  result.fill(Qt::white);
  QPainter painter(&result);
  int top = 0;
  for (const std::vector<QRect>& row : Driver.Crops) {
    int left = (total.width() - rowSize(row).width()) / 2;
    for (const QRect& region : row) {
      if (!picture.rect().contains(device(region)))
        std::cerr << "vernalux-script: --crop " << region.width() << "x" << region.height() << "+"
                  << region.x() << "+" << region.y() << " reaches past the client area\n";
      painter.drawImage(QPoint(left, top), picture, device(region));
      left += device(region).width() + Seam;
    }
    top += rowSize(row).height() + Gap;
  }
  return result;
}

QByteArray EncodePng(const QImage& whole) {
  const QImage picture = Cropped(whole);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (picture.isNull() || !picture.save(&buffer, "PNG")) return QByteArray();
  return png;
}

// Writes an encoded picture with the system's own calls, which work also while the process
// ends.
bool SavePicture(const QByteArray& png, const std::string& file) {
  if (file.empty()) return true;
  const int fd =
      png.isEmpty() ? -1 : open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  bool written = fd >= 0;
  for (qsizetype done = 0; written && done < png.size();) {
    const ssize_t n = write(fd, png.constData() + done, std::size_t(png.size() - done));
    if (n < 0 && errno == EINTR) continue;
    written = n > 0;
    done += written ? n : 0;
  }
  if (fd >= 0 && close(fd) != 0) written = false;
  if (!written) std::fprintf(stderr, "vernalux-script: cannot write %s\n", file.c_str());
  return written;
}

// The pictures that were asked for, of the program as it stands.
TPictures TakePictures(TWndw& window) {
  TPictures pictures;
  if (!Driver.Png.empty()) pictures.Shown = EncodePng(ClientPicture(window));
  if (!Driver.FreshPng.empty()) pictures.Fresh = EncodePng(FreshClientPicture(window));
  return pictures;
}

// Lets the program finish what the last event started (deferred paints, window changes).
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

// Takes down what the program shows now, the window's place as `place` says. Looking changes
// nothing in the program.
void Snapshot(TWndw& window, TReportedPlace place) {
  FactsAtEnd = ReportFacts(window, place);
  PicturesAtEnd = TakePictures(window);
}

// Prints the facts and writes the pictures taken down last, once; false when the report or a
// picture could not be written.
bool WriteReport() {
  if (Reported) return true;
  Reported = true;
  if (FactsAtEnd) std::fwrite(FactsAtEnd->data(), 1, FactsAtEnd->size(), ReportStream);
  bool written = std::fflush(ReportStream) == 0 && !std::ferror(ReportStream);
  if (!written)
    std::fprintf(stderr, "vernalux-script: cannot write %s\n",
                 Driver.Report.empty() ? "the report" : Driver.Report.c_str());
  if (PicturesAtEnd) {
    written = SavePicture(PicturesAtEnd->Shown, Driver.Png) && written;
    written = SavePicture(PicturesAtEnd->Fresh, Driver.FreshPng) && written;
  }
  std::fflush(stderr);
  return written;
}

// The script is over and the program still runs: what it shows now is reported.
bool Report() {
  if (TWndw* window = MainWindow(); window && window->GetHandle() && !Reported)
    Snapshot(*window, TReportedPlace::Recorded);
  return WriteReport();
}

// The program ended itself (Exit): by now the window system may be gone, so what was taken
// down before the last event is reported.
void ReportAtExit() {
  if (!WriteReport()) std::_Exit(2);
}

QWidget* ClientWidget(const TScriptEvent& event) {
  TWndw* window = MainWindow();
  QWidget* client = window ? ClientWidgetOf(*window) : nullptr;
  if (!client) Stop(event, "the main window is not open");
  return client;
}

// While a modal window is open, input for any other window is blocked, as the window system
// blocks it.
bool Blocked(QWidget* target) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && target->window() != modal && !modal->isAncestorOf(target);
}

// Mouse input for the target, each event dropped while a modal window blocks it.
void SendMouseUnlessBlocked(QWidget* target, QEvent::Type type, Qt::MouseButton button,
                            QPoint pos) {
  if (!Blocked(target)) SendMouse(target, type, button, pos);
}

void ClickUnlessBlocked(QWidget* target, Qt::MouseButton button, QPoint pos) {
  SendMouseUnlessBlocked(target, QEvent::MouseButtonPress, button, pos);
  SendMouseUnlessBlocked(target, QEvent::MouseButtonRelease, button, pos);
}

// What a click at a point of the client area reaches, as the window system finds it: the
// child window there (the values panel, one of its fields), else the client itself. The
// point becomes that widget's own.
QWidget* WidgetAt(QWidget* client, QPoint& pos) {
  if (!client->rect().contains(pos)) return client;
  QWidget* child = client->childAt(pos);
  if (!child) return client;
  pos = child->mapFrom(client, pos);
  return child;
}

// A press at the first point of the client area, evenly spaced moves with the button held, the
// last at the second point, and the release there, all to what the press reached (the widget
// keeps the pointer while its button is held).
void Drag(QWidget* client, QPoint from, QPoint to, int steps) {
  QPoint pos = from;
  QWidget* target = WidgetAt(client, pos);
  SendMouseUnlessBlocked(target, QEvent::MouseButtonPress, Qt::LeftButton, pos);
  for (int i = 1; i <= steps; ++i) {
    const QPoint at(from.x() + int(std::lround(double(to.x() - from.x()) * i / steps)),
                    from.y() + int(std::lround(double(to.y() - from.y()) * i / steps)));
    SendMouseUnlessBlocked(target, QEvent::MouseMove, Qt::LeftButton, target->mapFrom(client, at));
  }
  SendMouseUnlessBlocked(target, QEvent::MouseButtonRelease, Qt::LeftButton,
                         target->mapFrom(client, to));
}

// The clipboard's text, a report line for each of its lines.
void PrintClipboard() {
  const QString text = QGuiApplication::clipboard()->text();
  std::string lines;
  for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    lines += "Clipboard\t" + line.toStdString() + "\n";
  std::fwrite(lines.data(), 1, lines.size(), ReportStream);
  std::fflush(ReportStream);
}

void SendKey(QWidget* target, const QKeyCombination& combination) {
  if (Blocked(target)) return;
  // Only a key that writes a character carries a text, and not with Ctrl or Alt.
  const bool writes =
      combination.key() < Qt::Key_Escape && !(combination.keyboardModifiers() & ~Qt::ShiftModifier);
  const QString text = writes ? QKeySequence(combination.key()).toString().left(1) : QString();
  QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers(), text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, combination.key(), combination.keyboardModifiers(), text);
  QApplication::sendEvent(target, &release);
}

QString WithoutMnemonic(QString text) {
  return text.remove(QLatin1Char('&'));
}

// Chooses a menu item as a user would: a click on the menu bar, and for an item of a
// drop-down a click on the item in the opened menu.
void ChooseMenuItem(const TScriptEvent& event) {
  TWndw* window = MainWindow();
  TFramePeer* frame = window ? FramePeerOf(window) : nullptr;
  QMenuBar* bar = frame ? frame->MenuBar() : nullptr;
  if (!bar) Stop(event, "the main window has no menu");
  const QString wanted = QString::fromStdString(event.Text);
  for (QAction* action : bar->actions()) {
    if (!action->menu() && WithoutMnemonic(action->text()) == wanted) {
      ClickUnlessBlocked(bar, Qt::LeftButton, bar->actionGeometry(action).center());
      return;
    }
  }
  for (QAction* top : bar->actions()) {
    QMenu* menu = top->menu();
    if (!menu) continue;
    for (QAction* item : menu->actions()) {
      if (item->isSeparator() || WithoutMnemonic(item->text()) != wanted) continue;
      // Opening the drop-down may run a loop of its own until the item is chosen: the click
      // on the item is the next step of the script.
      TScriptEvent click = event;
      click.What = TScriptEvent::MenuItem;
      Events.insert(Events.begin() + std::ptrdiff_t(NextEvent), click);
      ClickUnlessBlocked(bar, Qt::LeftButton, bar->actionGeometry(top).center());
      return;
    }
  }
  Stop(event, "no menu item " + event.Text);
}

// Clicks the item of the open drop-down menu, the pointer coming over it first.
void ClickMenuItem(const TScriptEvent& event) {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) Stop(event, "the menu did not open");
  const QString wanted = QString::fromStdString(event.Text);
  for (QAction* item : menu->actions()) {
    if (item->isSeparator() || WithoutMnemonic(item->text()) != wanted) continue;
    const QPoint at = menu->actionGeometry(item).center();
    SendMouse(menu, QEvent::MouseMove, Qt::NoButton, at); // the pointer over the item
    ClickUnlessBlocked(menu, Qt::LeftButton, at);
    return;
  }
  Stop(event, "the open menu has no item " + event.Text);
}

QWidget* ModalWindow(const TScriptEvent& event) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) Stop(event, "no modal window is open");
  return modal;
}

void Deliver(const TScriptEvent& event) {
  switch (event.What) {
  case TScriptEvent::Left:
  case TScriptEvent::Right: {
    QPoint pos(event.X, event.Y);
    QWidget* target = WidgetAt(ClientWidget(event), pos);
    ClickUnlessBlocked(target, event.What == TScriptEvent::Left ? Qt::LeftButton : Qt::RightButton,
                       pos);
    break;
  }
  case TScriptEvent::Double: {
    QPoint pos(event.X, event.Y);
    QWidget* target = WidgetAt(ClientWidget(event), pos);
    SendMouseUnlessBlocked(target, QEvent::MouseButtonPress, Qt::LeftButton, pos);
    SendMouseUnlessBlocked(target, QEvent::MouseButtonRelease, Qt::LeftButton, pos);
    SendMouseUnlessBlocked(target, QEvent::MouseButtonDblClick, Qt::LeftButton, pos);
    SendMouseUnlessBlocked(target, QEvent::MouseButtonRelease, Qt::LeftButton, pos);
    break;
  }
  case TScriptEvent::Key: {
    const QKeySequence keys = QKeySequence::fromString(QString::fromStdString(event.Text));
    if (keys.isEmpty() || keys[0].key() == Qt::Key_unknown)
      Stop(event, "unknown keys " + event.Text);
    QWidget* client = ClientWidget(event);
    QWidget* target = client->window()->focusWidget() ? client->window()->focusWidget() : client;
    SendKey(target, keys[0]);
    break;
  }
  case TScriptEvent::Drag:
    Drag(ClientWidget(event), {event.X, event.Y}, {event.ToX, event.ToY}, event.Steps);
    break;
  case TScriptEvent::Clipboard:
    PrintClipboard();
    break;
  case TScriptEvent::Menu:
    ChooseMenuItem(event);
    break;
  case TScriptEvent::MenuItem:
    ClickMenuItem(event);
    break;
  case TScriptEvent::Close: {
    TWndw* window = MainWindow();
    QWidget* frame = window ? WidgetOf(*window) : nullptr;
    if (!frame) Stop(event, "the main window is not open");
    frame->close();
    break;
  }
  case TScriptEvent::Move:
    ClientWidget(event)->window()->move(event.X, event.Y);
    break;
  case TScriptEvent::Dialog: {
    QWidget* modal = ModalWindow(event);
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
      if (button->property(ControlIdProperty).toInt() != event.X) continue;
      if (!button->isEnabled() || !button->isVisible())
        Stop(event, "control " + std::to_string(event.X) + " cannot be clicked");
      ClickUnlessBlocked(button, Qt::LeftButton, button->rect().center());
      return;
    }
    Stop(event, "the modal window has no control " + std::to_string(event.X));
  }
  case TScriptEvent::Escape: {
    QWidget* modal = ModalWindow(event);
    SendKey(modal->focusWidget() ? modal->focusWidget() : modal, QKeyCombination(Qt::Key_Escape));
    break;
  }
  }
}

// Whether the keys are one of the main window's accelerators, which may end the program.
bool IsAccelerator(const std::string& keys) {
  const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(keys));
  TWndw* window = MainWindow();
  const TAcceleratorTable* table =
      window ? FindAcceleratorTable(window->GetAcceleratorTable()) : nullptr;
  if (sequence.isEmpty() || !table) return true;
  const QKeyCombination combination = sequence[0];
  const QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
  std::uint16_t key = 0;
  if (!VirtualKeyOf(press, key)) return false;
  const Qt::KeyboardModifiers held = combination.keyboardModifiers();
  uint8 flags = FVIRTKEY;
  if (held & Qt::ShiftModifier) flags |= FSHIFT;
  if (held & Qt::ControlModifier) flags |= FCONTROL;
  if (held & Qt::AltModifier) flags |= FALT;
  for (const TAccelerator& entry : table->Entries)
    if (entry.Key == key && (entry.Flags | FVIRTKEY) == flags) return true;
  return false;
}

// Runs the script one event at a time from the event loop, so that events keep coming while
// a modal window runs its own loop.
void Step() {
  Settle();
  // A close of the main window waits for the modal runs it ended to return: the driver waits
  // for it in the loop outside them.
  if (CloseWaitsForModalRuns()) {
    QTimer::singleShot(0, qApp, Step);
    return;
  }
  if (NextEvent >= Events.size() || !MainWindow() || !MainWindow()->GetHandle()) {
    if (MainWindow() && MainWindow()->GetHandle()) {
      // The script is over and the program still runs: report and leave it as it is, without
      // ending it (ending it would save its settings, which the user did not ask for).
      std::_Exit(Report() ? 0 : 2);
    }
    return;
  }
  const TScriptEvent event = Events[NextEvent++];
  const bool mayEnd = (event.What == TScriptEvent::Key && IsAccelerator(event.Text)) ||
                      event.What == TScriptEvent::Menu || event.What == TScriptEvent::Close;
  // An event that ends the program saves its settings with the window's place as it is now.
  if (mayEnd) Snapshot(*MainWindow(), TReportedPlace::Stored);
  QTimer::singleShot(0, qApp, Step);
  Deliver(event);
}

} // namespace

int main(int argc, char** argv) {
  // A write past the file size limit fails as any failed write does, and is reported so,
  // instead of ending the driver.
  std::signal(SIGXFSZ, SIG_IGN);
  Driver = ParseArguments(argc, argv);
  std::string error;
  bool parsed = false;
  if (Driver.Script.empty() || Driver.Script == "-") {
    parsed = ParseScript(std::cin, Events, error);
  } else {
    std::error_code code;
    if (std::filesystem::is_directory(Driver.Script, code))
      Fail("cannot read " + Driver.Script + ": it is a directory");
    std::ifstream in(Driver.Script);
    if (!in) Fail("cannot read " + Driver.Script + ": " + std::strerror(errno));
    parsed = ParseScript(in, Events, error);
    if (in.bad()) Fail("cannot read " + Driver.Script);
  }
  if (!parsed) Fail(error);
  CheckWritable(Driver.Png);
  CheckWritable(Driver.FreshPng);
  if (!Driver.Report.empty()) {
    ReportStream = std::fopen(Driver.Report.c_str(), "w");
    if (!ReportStream) Fail("cannot write " + Driver.Report + ": " + std::strerror(errno));
  }

  TPlatformOptions platform;
  platform.PlatformName = "offscreen";
  platform.ScreenWidth = Driver.ScreenWidth;
  platform.ScreenHeight = Driver.ScreenHeight;
  platform.DevicePixelRatio = Driver.Scale;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  if (!StartPlatform(qtArgc, qtArgv, platform, &error)) Fail(error);

  // The program's Exit ends the process from inside a command: report on the way out.
  std::atexit(ReportAtExit);
  QTimer::singleShot(0, qApp, Step);
  const int status = ProgramMain(0, nullptr);
  ReportAtExit();
  std::_Exit(status);
}
