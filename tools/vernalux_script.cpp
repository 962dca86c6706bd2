// vernalux-script: runs the real program on Qt's offscreen platform, feeds it input events
// from a script through the path a user's input takes, and reports what it shows.
//
//   vernalux-script [--screen WxH] [--png FILE] [--fresh-png FILE] [--crop REGIONS]...
//                   [--report FILE] [SCRIPT]
//
// Each --crop gives a row of the pictures: regions WxH+X+Y of the client area, separated by
// commas, side by side; the rows stand one under the other.
#include "app/wndw.h"
#include "platform/application.h"
#include "platform/qt_peer.h"
#include "platform/resource.h"
#include "tools/report.h"
#include "tools/script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TDriverOptions {
  int ScreenWidth = 1024;
  int ScreenHeight = 768;
  std::string Png;
  std::string FreshPng;
  std::vector<std::vector<QRect>> Crops; // rows of regions the pictures show
  std::string Report;                    // where the report goes; empty: standard output
  std::string Script;
};

TDriverOptions Driver;
FILE* ReportStream = stdout;
std::vector<TScriptEvent> Events;
std::size_t NextEvent = 0;
bool Reported = false;
// What the program showed just before an event that may end it (a key, a menu item, the close
// control); its pictures are written at that moment.
std::optional<std::string> FactsAtEnd;

[[noreturn]] void Usage(const std::string& why) {
  std::cerr << "vernalux-script: " << why << "\n"
            << "usage: vernalux-script [--screen WxH] [--png FILE] [--fresh-png FILE] "
               "[--crop WxH+X+Y[,WxH+X+Y]...]... [--report FILE] [SCRIPT]\n";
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
    if (arg == "--screen") {
      const std::string size = value();
      int w = 0, h = 0;
      char x = 0, extra = 0;
      if (std::sscanf(size.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 ||
          (x != 'x' && x != 'X') || w < 1 || h < 1 || w > 16384 || h > 16384)
        Usage("--screen takes WIDTHxHEIGHT, e.g. 1024x768");
      options.ScreenWidth = w;
      options.ScreenHeight = h;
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
            (times != 'x' && times != 'X') || w < 1 || h < 1 || x < 0 || y < 0)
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

// The crop rows of the picture one under the other, each centred, its regions side by side,
// with white gaps between them.
QImage Cropped(const QImage& picture) {
  if (Driver.Crops.empty() || picture.isNull()) return picture;
  constexpr int Gap = 8, Seam = 3;
  auto rowSize = [](const std::vector<QRect>& row) {
    QSize size(-Seam, 0);
    for (const QRect& region : row)
      size = QSize(size.width() + region.width() + Seam, std::max(size.height(), region.height()));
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
      if (!picture.rect().contains(region))
        std::cerr << "vernalux-script: --crop " << region.width() << "x" << region.height() << "+"
                  << region.x() << "+" << region.y() << " reaches past the picture "
                  << picture.width() << "x" << picture.height() << "\n";
      painter.drawImage(QPoint(left, top), picture, region);
      left += region.width() + Seam;
    }
    top += rowSize(row).height() + Gap;
  }
  return result;
}

void SavePicture(const QImage& whole, const std::string& file) {
  if (file.empty()) return;
  const QImage picture = Cropped(whole);
  if (picture.isNull() || !picture.save(QString::fromStdString(file), "PNG"))
    std::cerr << "vernalux-script: cannot write " << file << "\n";
}

// Lets the program finish what the last event started (deferred paints, window changes).
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

// Takes down what the program shows now, in case the next event ends it.
void Snapshot(TWndw& window) {
  FactsAtEnd = ReportFacts(window);
  SavePicture(ClientPicture(window), Driver.Png);
  SavePicture(FreshClientPicture(window), Driver.FreshPng);
}

// Prints the facts and writes the pictures, once, while the program still runs.
void Report() {
  if (Reported) return;
  Reported = true;
  if (TWndw* window = MainWindow(); window && window->GetHandle()) Snapshot(*window);
  if (FactsAtEnd) std::fwrite(FactsAtEnd->data(), 1, FactsAtEnd->size(), ReportStream);
  std::fflush(ReportStream);
}

// The program ended itself (Exit): by now the window system may be gone, so only what was
// taken down before the last event is printed.
void ReportAtExit() {
  if (Reported) return;
  Reported = true;
  if (FactsAtEnd) std::fwrite(FactsAtEnd->data(), 1, FactsAtEnd->size(), ReportStream);
  std::fflush(ReportStream);
}

QWidget* ClientWidget(const TScriptEvent& event) {
  TWndw* window = MainWindow();
  if (!window || !window->GetPeer()) Stop(event, "the main window is not open");
  return window->GetPeer()->ClientWidget();
}

// While a modal window is open, input for any other window is blocked, as the window system
// blocks it.
bool Blocked(QWidget* target) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && target->window() != modal && !modal->isAncestorOf(target);
}

void SendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPoint pos) {
  if (Blocked(target)) return;
  // A move names no button of its own, only the ones held.
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)),
                    type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// A press at the first point, evenly spaced moves with the button held, the last at the
// second point, and the release there.
void Drag(QWidget* target, QPoint from, QPoint to, int steps) {
  SendMouse(target, QEvent::MouseButtonPress, Qt::LeftButton, from);
  for (int i = 1; i <= steps; ++i) {
    const QPoint at(from.x() + int(std::lround(double(to.x() - from.x()) * i / steps)),
                    from.y() + int(std::lround(double(to.y() - from.y()) * i / steps)));
    SendMouse(target, QEvent::MouseMove, Qt::LeftButton, at);
  }
  SendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, to);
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

void Click(QWidget* target, Qt::MouseButton button, QPoint pos) {
  SendMouse(target, QEvent::MouseButtonPress, button, pos);
  SendMouse(target, QEvent::MouseButtonRelease, button, pos);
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
      Click(bar, Qt::LeftButton, bar->actionGeometry(action).center());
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
      Click(bar, Qt::LeftButton, bar->actionGeometry(top).center());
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
    QMouseEvent over(QEvent::MouseMove, QPointF(at), QPointF(menu->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(menu, &over);
    Click(menu, Qt::LeftButton, at);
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
    Click(ClientWidget(event), Qt::LeftButton, {event.X, event.Y});
    break;
  case TScriptEvent::Right:
    Click(ClientWidget(event), Qt::RightButton, {event.X, event.Y});
    break;
  case TScriptEvent::Double: {
    QWidget* client = ClientWidget(event);
    const QPoint pos(event.X, event.Y);
    SendMouse(client, QEvent::MouseButtonPress, Qt::LeftButton, pos);
    SendMouse(client, QEvent::MouseButtonRelease, Qt::LeftButton, pos);
    SendMouse(client, QEvent::MouseButtonDblClick, Qt::LeftButton, pos);
    SendMouse(client, QEvent::MouseButtonRelease, Qt::LeftButton, pos);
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
    if (!window || !window->GetPeer()) Stop(event, "the main window is not open");
    window->GetPeer()->Widget()->close();
    break;
  }
  case TScriptEvent::Move:
    ClientWidget(event)->window()->move(event.X, event.Y);
    break;
  case TScriptEvent::Dialog: {
    QWidget* modal = ModalWindow(event);
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
      if (button->property("controlId").toInt() != event.X) continue;
      if (!button->isEnabled() || !button->isVisible())
        Stop(event, "control " + std::to_string(event.X) + " cannot be clicked");
      Click(button, Qt::LeftButton, button->rect().center());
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
  if (NextEvent >= Events.size() || !MainWindow() || !MainWindow()->GetHandle()) {
    if (MainWindow() && MainWindow()->GetHandle()) {
      // The script is over and the program still runs: report and leave it as it is, without
      // ending it (ending it would save its settings, which the user did not ask for).
      Report();
      std::_Exit(0);
    }
    return;
  }
  const TScriptEvent event = Events[NextEvent++];
  const bool mayEnd = (event.What == TScriptEvent::Key && IsAccelerator(event.Text)) ||
                      event.What == TScriptEvent::Menu || event.What == TScriptEvent::Close;
  if (mayEnd) Snapshot(*MainWindow());
  QTimer::singleShot(0, qApp, Step);
  Deliver(event);
}

} // namespace

int main(int argc, char** argv) {
  Driver = ParseArguments(argc, argv);
  std::string error;
  bool parsed = false;
  if (Driver.Script.empty() || Driver.Script == "-") {
    parsed = ParseScript(std::cin, Events, error);
  } else {
    std::ifstream in(Driver.Script);
    if (!in) Usage("cannot read " + Driver.Script);
    parsed = ParseScript(in, Events, error);
  }
  if (!parsed) {
    std::cerr << "vernalux-script: " << error << "\n";
    return 2;
  }

  if (!Driver.Report.empty()) {
    ReportStream = std::fopen(Driver.Report.c_str(), "w");
    if (!ReportStream) Usage("cannot write " + Driver.Report);
  }

  TPlatformOptions platform;
  platform.PlatformName = "offscreen";
  platform.ScreenWidth = Driver.ScreenWidth;
  platform.ScreenHeight = Driver.ScreenHeight;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  StartPlatform(qtArgc, qtArgv, platform);

  // The program's Exit ends the process from inside a command: report on the way out.
  std::atexit(ReportAtExit);
  QTimer::singleShot(0, qApp, Step);
  const int status = ProgramMain(0, nullptr);
  ReportAtExit();
  std::_Exit(status);
}
