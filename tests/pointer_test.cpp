// SPDX-License-Identifier: MIT
// The mouse and the keys: which clicks, drags and keys move the strip or the cursor and where
// to, which bands each repaints, and that the narrow repaints leave the screen exactly as a full
// repaint would.
#include "platform/qt/frame_peer.h"
#include "resources/resource_ids.h"
#include "support/files.h"
#include "support/test_window.h"
#include "tools/mouse.h"
#include "tools/reference_windows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace vx;

namespace {

// The geometry of the 1024-pixel test screen, as the tables below use it.
constexpr int Margin = 20;
constexpr int End = 1004;
constexpr int Screen = 1024;

// ---------------------------------------------------------------------------------------------
// An independent model of the handlers: where strip and cursor stand after a run of clicks.

enum class TEventKind { Left, Right, Double, Circles, Drag, Key };

struct TEvent {
  TEventKind Kind;
  int x = 0;
  int y = 0;
  int toX = 0; // the end of a drag and its count of moves
  int toY = 0;
  int steps = 0;
  const char* key = ""; // the keys pressed, as the driver names them
};

std::string ScriptLine(const TEvent& e) {
  switch (e.Kind) {
  case TEventKind::Left:
    return "left " + std::to_string(e.x) + " " + std::to_string(e.y);
  case TEventKind::Right:
    return "right " + std::to_string(e.x) + " " + std::to_string(e.y);
  case TEventKind::Double:
    return "double " + std::to_string(e.x) + " " + std::to_string(e.y);
  case TEventKind::Circles:
    return "menu Circles";
  case TEventKind::Drag:
    return "drag " + std::to_string(e.x) + " " + std::to_string(e.y) + " " + std::to_string(e.toX) +
           " " + std::to_string(e.toY) + " " + std::to_string(e.steps);
  case TEventKind::Key:
    return std::string("key ") + e.key;
  }
  return {};
}

std::string Script(const std::vector<TEvent>& events, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < events.size(); ++i) text += ScriptLine(events[i]) + "\n";
  return text;
}

// The rule as a user sees it: the strip stands with one of its indices at a screen column, the
// hairline at a distance from the left end of the stock.
struct TRuleModel {
  explicit TRuleModel(int screenWidth) : Length(screenWidth - 40), Right(screenWidth - 20) {}

  int Length;
  int Right;      // right end of the stock
  int Strip = 0;  // left index minus 20
  int Cursor = 0; // hairline minus 20
  bool ByLeftIndex = true;
  bool Trig = true;
  // Whether clicks reach what lies under them, as the window system delivers them: a click on
  // the values panel then reaches the panel alone.
  bool PanelTakesClicks = false;

  // The index the strip was placed by.
  int Index() const { return 20 + Strip + (ByLeftIndex ? 0 : Length); }
  int Hairline() const { return 20 + Cursor; }
  bool Reaches(int x) const { return 20 <= x && x <= Right; }
  // Clicks between the baselines of B and D (exclusive, inclusive) work the cursor.
  static bool OnCursor(int y) { return 46 <= y && y <= 123; }
  // The panel shown: the large one (8, 228, 581 x 68) with the circles, else the small one
  // (8, 163, 581 x 46).
  bool OnPanel(int x, int y) const {
    const int top = Trig ? 228 : 163, height = Trig ? 68 : 46;
    return PanelTakesClicks && 8 <= x && x < 8 + 581 && top <= y && y < top + height;
  }

  void Press(int x, int y) {
    if (!Reaches(x) || OnPanel(x, y)) return;
    if (OnCursor(y)) {
      Cursor = x - 20;
    } else {
      Strip = x - 20;
      ByLeftIndex = true;
    }
  }
  void RightPress(int x, int y) {
    if (!Reaches(x) || OnPanel(x, y)) return;
    if (OnCursor(y)) {
      Cursor = std::min(Cursor + (x < Hairline() ? -1 : 1), Length);
    } else {
      Strip += x < Index() ? -1 : 1;
    }
  }
  // The platform delivers a press before the double click itself.
  void DoubleClick(int x, int y) {
    Press(x, y);
    if (!Reaches(x) || OnCursor(y) || OnPanel(x, y)) return;
    ByLeftIndex = false;
    Strip = x - 20 - Length;
  }
  // A press, then each move places what the press placed at the move's x, held on the stock.
  void Drag(const TEvent& e) {
    Press(e.x, e.y);
    if (!Reaches(e.x) || OnPanel(e.x, e.y)) return;
    for (int i = 1; i <= e.steps; ++i) {
      const int moved = e.x + int(std::lround(double(e.toX - e.x) * i / e.steps));
      const int x = std::clamp(moved, 20, Right);
      if (OnCursor(e.y))
        Cursor = x - 20;
      else
        Strip = x - 20;
    }
  }
  void Key(const std::string& keys) {
    const std::pair<const char*, int> cursorSteps[] = {
        {"Left", -1}, {"Right", 1}, {"Shift+Left", -10}, {"Shift+Right", 10}};
    const std::pair<const char*, int> stripSteps[] = {
        {"Ctrl+Left", -1}, {"Ctrl+Right", 1}, {"Ctrl+Shift+Left", -10}, {"Ctrl+Shift+Right", 10}};
    for (const auto& [name, step] : cursorSteps)
      if (keys == name) Cursor = std::clamp(Cursor + step, 0, Length);
    // The strip's index no further than the ends of the scales, and from beyond them only back.
    for (const auto& [name, step] : stripSteps)
      if (keys == name) {
        const int index = Index();
        const int to = step < 0 ? std::max(index + step, std::min(index, 20))
                                : std::min(index + step, std::max(index, Right));
        Strip += to - index;
      }
    if (keys == "Home") Cursor = 0;
    if (keys == "End") Cursor = Length;
    if (keys == "Ctrl+Home") {
      Strip = Cursor;
      ByLeftIndex = true;
    }
    if (keys == "Ctrl+End") {
      Strip = Cursor - Length;
      ByLeftIndex = false;
    }
  }
  void Apply(const TEvent& e) {
    switch (e.Kind) {
    case TEventKind::Left:
      Press(e.x, e.y);
      break;
    case TEventKind::Right:
      RightPress(e.x, e.y);
      break;
    case TEventKind::Double:
      DoubleClick(e.x, e.y);
      break;
    case TEventKind::Circles:
      Trig = !Trig;
      break;
    case TEventKind::Drag:
      Drag(e);
      break;
    case TEventKind::Key:
      Key(e.key);
      break;
    }
  }
};

// Random clicks that keep coming back to the places where the handlers decide something: the
// hairline, the strip's index, the ends of the stock, the edges of the cursor band, the margins.
// Right clicks often come in runs at one point, as a user steps strip or cursor toward it, so
// that runs reach the ends: the hairline held at the stock's end, an index pushed past it.
class TClickSource {
 public:
  TClickSource(std::uint32_t seed, int screenWidth) : Random(seed), Width(screenWidth) {}

  TEvent Next(const TRuleModel& rule) {
    if (Last.Kind == TEventKind::Right && Pick(100) < 70) return Last;
    const int kind = Pick(100);
    if (kind < 5) return Last = {TEventKind::Circles};
    const TEventKind k = kind < 35   ? TEventKind::Left
                         : kind < 80 ? TEventKind::Right
                                     : TEventKind::Double;
    const int y = PickY();
    return Last = {k, PickX(TRuleModel::OnCursor(y) ? rule.Hairline() : rule.Index()), y};
  }

 private:
  int Pick(int n) { return int(Random() % std::uint32_t(n)); }
  int Between(int lo, int hi) { return lo + Pick(hi - lo + 1); }

  // Near the line the click would move (the hairline in the cursor band, else the index).
  int PickX(int line) {
    const int right = Width - 20;
    const int where = Pick(100);
    if (where < 8) { // the margins, the outermost columns of the client included
      const int margins[] = {
          0, 19, right + 1, Width - 7, Between(0, 19), Between(right + 1, Width - 7)};
      return margins[Pick(6)];
    }
    if (where < 43) return line + Between(-1, 1);
    if (where < 63) {
      const int ends[] = {20, 21, right - 1, right};
      return ends[Pick(4)];
    }
    return Between(20, right);
  }

  int PickY() {
    const int where = Pick(100);
    if (where < 15) {
      const int edges[] = {0, 44, 45, 46, 123, 124};
      return edges[Pick(6)];
    }
    if (where < 55) return Between(46, 123);
    if (where < 90) return Pick(2) ? Between(0, 45) : Between(124, 226);
    return Between(227, 297); // under the rule, where the values panel lies
  }

  std::mt19937 Random;
  int Width;
  TEvent Last{TEventKind::Left};
};

// Clicks as above, mixed with drags that start near the line they move or anywhere and end
// anywhere, margins and beyond included, and with the rule's keys and some that are not.
class TInputSource {
 public:
  TInputSource(std::uint32_t seed, int screenWidth)
      : Clicks(seed, screenWidth), Random(seed + 1), Width(screenWidth) {}

  TEvent Next(const TRuleModel& rule) {
    const int kind = Pick(100);
    if (kind < 20) {
      TEvent drag = Clicks.Next(rule);
      if (drag.Kind == TEventKind::Circles) return drag;
      drag.Kind = TEventKind::Drag;
      drag.toX = Between(-40, Width + 40);
      drag.toY = Between(0, 300);
      drag.steps = Between(1, 30);
      return drag;
    }
    if (kind < 45) {
      static const char* const keys[] = {
          "Left",       "Right",           "Shift+Left",       "Shift+Right", "Ctrl+Left",
          "Ctrl+Right", "Ctrl+Shift+Left", "Ctrl+Shift+Right", "Home",        "End",
          "Up",         "Alt+Left",        "Ctrl+C",           "Shift+Home",  "Ctrl+Home",
          "Ctrl+End"};
      return {TEventKind::Key, 0, 0, 0, 0, 0, keys[Pick(int(std::size(keys)))]};
    }
    return Clicks.Next(rule);
  }

 private:
  int Pick(int n) { return int(Random() % std::uint32_t(n)); }
  int Between(int lo, int hi) { return lo + Pick(hi - lo + 1); }

  TClickSource Clicks;
  std::mt19937 Random;
  int Width;
};

// ---------------------------------------------------------------------------------------------
// Looking at the window.

struct TRuleState {
  int StripOffset;
  int StripIndexX;
  bool LeftIndexMode;
  int CursorOffset;
  bool operator==(const TRuleState&) const = default;
};

void PrintTo(const TRuleState& s, std::ostream* os) {
  *os << "{strip " << s.StripOffset << ", index " << s.StripIndexX << ", "
      << (s.LeftIndexMode ? "left" : "right") << " index, cursor " << s.CursorOffset << "}";
}

TRuleState StateOf(const TWndw& w) {
  return {w.StripOffset, w.StripIndexX, w.LeftIndexMode, w.CursorOffset};
}

// One InvalidateRect call as the frame recorded it.
struct TInvalidation {
  TRect Rect;
  bool Erase = true;
  bool operator==(const TInvalidation& o) const { return Rect == o.Rect && Erase == o.Erase; }
};

void PrintTo(const TInvalidation& i, std::ostream* os) {
  *os << "(" << i.Rect.left << "," << i.Rect.top << ")-(" << i.Rect.right << "," << i.Rect.bottom
      << ")" << (i.Erase ? "" : " without erase");
}

// The rectangles asked for, leaving out empty ones, which add nothing to the update region
// (the band left of a hairline at the stock's left end).
std::vector<TInvalidation> Recorded(const std::vector<std::pair<TRect, bool>>& log) {
  std::vector<TInvalidation> result;
  for (const auto& [rect, erase] : log)
    if (!rect.IsEmpty()) result.push_back({rect, erase});
  return result;
}

// The rectangles a click may invalidate, in client pixels on the 1024-pixel screen: rows 44 to
// 121 of the strip band, the columns x - 1 and x of a hairline from row 14 to 221, and of an
// index line from row 15 to 220.
TInvalidation Band(int left, int right) {
  return {TRect(left, 44, right, 122)};
}
TInvalidation Hair(int x) {
  return {TRect(x - 1, 14, x + 1, 222)};
}
TInvalidation Index(int x) {
  return {TRect(x - 1, 15, x + 1, 221)};
}

// What the handlers promise after every paint, whatever came before.
::testing::AssertionResult KeepsItsInvariants(const TWndw& w) {
  const int index = w.LeftMargin + w.StripOffset + (w.LeftIndexMode ? 0 : w.ScaleLength);
  if (w.StripIndexX != index)
    return ::testing::AssertionFailure()
           << "StripIndexX " << w.StripIndexX << " is not the "
           << (w.LeftIndexMode ? "left" : "right") << " index " << index;
  if (w.CursorOffset < 0 || w.CursorOffset > w.ScaleLength)
    return ::testing::AssertionFailure() << "CursorOffset " << w.CursorOffset << " off the stock";
  if (w.CursorX != w.LeftMargin + w.CursorOffset)
    return ::testing::AssertionFailure()
           << "CursorX " << w.CursorX << " for CursorOffset " << w.CursorOffset;
  if (w.PrevStripIndexX != w.StripIndexX)
    return ::testing::AssertionFailure()
           << "PrevStripIndexX " << w.PrevStripIndexX << " for StripIndexX " << w.StripIndexX;
  return ::testing::AssertionSuccess();
}

std::string Hex(std::uint32_t pixel) {
  std::ostringstream out;
  out << std::hex << pixel;
  return out.str();
}

// Where two pictures of the client area differ, or nothing when they agree.
template <class TPixelOf>
std::optional<std::string> Difference(int width, int height, TPixelOf shownAndFresh) {
  int count = 0;
  TRect box(width, height, 0, 0);
  std::string first;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto [shown, fresh] = shownAndFresh(x, y);
      if (shown == fresh) continue;
      if (count++ == 0)
        first = "(" + std::to_string(x) + "," + std::to_string(y) + ") shows " + Hex(shown) +
                " instead of " + Hex(fresh);
      box = TRect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                  std::max(box.bottom, y + 1));
    }
  if (count == 0) return std::nullopt;
  return std::to_string(count) + " stale pixels within (" + std::to_string(box.left) + "," +
         std::to_string(box.top) + ")-(" + std::to_string(box.right) + "," +
         std::to_string(box.bottom) + "), the first at " + first;
}

// The screen against a full repaint of the same state.
std::optional<std::string> StalePixels(TWndw& w) {
  TFramePeer* frame = FramePeerOf(&w);
  TPaintCycle* cycle = w.GetPaintCycle();
  const TSurface fresh = cycle->PaintFresh();
  const TSurface& shown = cycle->GetSurface();
  return Difference(shown.Width(), std::min(frame->ClientHeight(), shown.Height()),
                    [&](int x, int y) {
                      return std::pair{shown.Pixel(x, y), fresh.Pixel(x, y)};
                    });
}

int OpenLegends() {
  return OpenWindows(IDD_LEGEND);
}

// Input as the window system delivers it to the client area.
void SendMouse(TWndw& w, QEvent::Type type, Qt::MouseButton button, int x, int y) {
  SendMouse(ClientWidgetOf(w), type, button, QPoint(x, y));
}

void Click(TWndw& w, Qt::MouseButton button, int x, int y) {
  Click(ClientWidgetOf(w), button, QPoint(x, y));
}

// A move of the pointer with the left button held.
void MoveHeld(TWndw& w, int x, int y) {
  SendMouse(ClientWidgetOf(w), QEvent::MouseMove, Qt::LeftButton, QPoint(x, y));
}

void PressKey(TWndw& w, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* client = ClientWidgetOf(w);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, QString());
  QApplication::sendEvent(client, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString());
  QApplication::sendEvent(client, &release);
}

void DoubleClick(TWndw& w, int x, int y) {
  Click(w, Qt::LeftButton, x, y);
  SendMouse(w, QEvent::MouseButtonDblClick, Qt::LeftButton, x, y);
  SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, x, y);
}

void ChooseCircles(TWndw& w) {
  for (QAction* action : FramePeerOf(&w)->MenuBar()->actions())
    if (action->text() == QStringLiteral("&Circles")) action->trigger();
  QApplication::processEvents();
}

// An event of a random run, through the client widget and the menu as a user gives it.
void Deliver(TWndw& w, const TEvent& e) {
  switch (e.Kind) {
  case TEventKind::Left:
    Click(w, Qt::LeftButton, e.x, e.y);
    break;
  case TEventKind::Right:
    Click(w, Qt::RightButton, e.x, e.y);
    break;
  case TEventKind::Double:
    DoubleClick(w, e.x, e.y);
    break;
  case TEventKind::Circles:
    ChooseCircles(w);
    break;
  case TEventKind::Drag:
    SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, e.x, e.y);
    for (int i = 1; i <= e.steps; ++i)
      MoveHeld(w, e.x + int(std::lround(double(e.toX - e.x) * i / e.steps)),
               e.y + int(std::lround(double(e.toY - e.y) * i / e.steps)));
    SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, e.toX, e.toY);
    break;
  case TEventKind::Key: {
    const QKeyCombination keys = QKeySequence::fromString(QString::fromLatin1(e.key))[0];
    PressKey(w, keys.key(), keys.keyboardModifiers());
    break;
  }
  }
}

// Runs the script through the headless driver on a screen `width` pixels wide: the fields it
// reports must be the model's, and its picture of the screen a full repaint's.
void ExpectTheDriverEndsAsTheModel(const std::string& path, int width, const char* height,
                                   const std::string& script, const TRuleModel& expect) {
  const std::string shownPng = path + "/shown.png", freshPng = path + "/fresh.png";
  const TScriptRun run = RunScript(path, script,
                                   {"--screen", std::to_string(width) + "x" + height, "--png",
                                    shownPng, "--fresh-png", freshPng});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  const std::pair<const char*, int> facts[] = {
      {"StripOffset", expect.Strip},      {"CursorOffset", expect.Cursor},
      {"StripIndexX", expect.Index()},    {"LeftIndexMode", expect.ByLeftIndex ? 1 : 0},
      {"CursorX", expect.Hairline()},     {"PrevStripIndexX", expect.Index()},
      {"TrigShown", expect.Trig ? 1 : 0}, {"ScaleLength", width - 40},
      {"RightEnd", width - 20},
  };
  for (const auto& [name, value] : facts)
    EXPECT_EQ(Fact(run.Output, name), std::to_string(value)) << name;
  const QImage shown(QString::fromStdString(shownPng));
  const QImage fresh(QString::fromStdString(freshPng));
  ASSERT_FALSE(shown.isNull());
  ASSERT_EQ(shown.size(), fresh.size());
  EXPECT_EQ(
      Difference(
          shown.width(), shown.height(),
          [&](int x, int y) {
            return std::pair{std::uint32_t(shown.pixel(x, y)), std::uint32_t(fresh.pixel(x, y))};
          }),
      std::nullopt);
}

class PointerTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetOptions(); }
  void TearDown() override {
    CloseReferenceWindows();
    ResetOptions();
  }

  // A shown window with strip and cursor at the given places, drawn there by a full paint.
  std::unique_ptr<TWndw> WindowAt(const TRuleState& s, bool trigShown = true) {
    auto w = MakeShownRuleWindow();
    w->StripOffset = s.StripOffset;
    w->StripIndexX = s.StripIndexX;
    w->LeftIndexMode = s.LeftIndexMode;
    w->CursorOffset = s.CursorOffset;
    w->TrigShown = trigShown;
    w->InvalidateRect(TRect(0, 0, Screen, 768), true);
    w->UpdateWindow();
    return w;
  }
};

// Starting points: strip and cursor apart in left-index mode; the strip placed by its right
// index; the strip's left index near the stock's left end; strip and cursor at the ends.
constexpr TRuleState Apart{100, 120, true, 300};
constexpr TRuleState ByRight{-10, 994, false, 300};
constexpr TRuleState NearLeft{5, 25, true, 300};
constexpr TRuleState StripAtEnd{984, 1004, true, 300};
constexpr TRuleState RightAtEnd{0, 1004, false, 300};
constexpr TRuleState CursorAtStart{100, 120, true, 0};
constexpr TRuleState CursorAt30{100, 120, true, 30};
constexpr TRuleState CursorAtEnd{100, 120, true, 984};

enum class THandler { LButtonDown, RButtonDown, LButtonDblClk };
constexpr THandler L = THandler::LButtonDown, R = THandler::RButtonDown,
                   D = THandler::LButtonDblClk;

void Call(TWndw& w, THandler handler, int x, int y) {
  const TPoint point{x, y};
  switch (handler) {
  case THandler::LButtonDown:
    w.EvLButtonDown(0, point);
    break;
  case THandler::RButtonDown:
    w.EvRButtonDown(0, point);
    break;
  case THandler::LButtonDblClk:
    w.EvLButtonDblClk(0, point);
    break;
  }
}

constexpr bool Shown = true, Hidden = false; // the trigonometric scales
constexpr bool Paints = true, NoPaint = false;

struct THandlerCase {
  const char* What;
  TRuleState Before;
  bool TrigShown;
  THandler Handler;
  int x, y;
  TRuleState After;
  bool Painted;
  std::vector<TInvalidation> Invalidated; // in the order asked for
};

template <class... TRects>
THandlerCase Row(const char* what, TRuleState before, bool trig, THandler handler, int x, int y,
                 TRuleState after, bool painted, TRects... invalidated) {
  return {what, before, trig, handler, x, y, after, painted, {invalidated...}};
}

TEST_F(PointerTest, EachClickMovesWhatItShouldAndRepaintsItsBandsAtOnce) {
  const THandlerCase cases[] = {
      // Which band a left click falls in: above and on B's baseline and from D's baseline
      // down the strip, between them the cursor.
      Row("left at y 45 places the strip", Apart, Shown, L, 500, 45, {480, 500, true, 300}, Paints,
          Band(20, 320), Band(321, Screen), Index(120), Index(500)),
      Row("left at y 46 places the cursor", Apart, Shown, L, 500, 46, {100, 120, true, 480}, Paints,
          Hair(320), Hair(500)),
      Row("left at y 123 places the cursor", Apart, Shown, L, 500, 123, {100, 120, true, 480},
          Paints, Hair(320), Hair(500)),
      Row("left at y 124 places the strip", Apart, Shown, L, 500, 124, {480, 500, true, 300},
          Paints, Band(20, 320), Band(321, Screen), Index(120), Index(500)),
      Row("left below the rule places the strip", Apart, Shown, L, 500, 300, {480, 500, true, 300},
          Paints, Band(20, 320), Band(321, Screen), Index(120), Index(500)),
      Row("left at the left end", Apart, Shown, L, Margin, 30, {0, 20, true, 300}, Paints,
          Band(20, 320), Band(321, Screen), Index(120), Index(20)),
      Row("left at the right end", Apart, Shown, L, End, 30, {984, 1004, true, 300}, Paints,
          Band(20, 320), Band(321, Screen), Index(120), Index(1004)),
      Row("left with the cursor at the left end: no band left of it", CursorAtStart, Shown, L, 500,
          30, {480, 500, true, 0}, Paints, Band(21, Screen), Index(120), Index(500)),
      Row("strip with the circles hidden: the columns still reach row 220", Apart, Hidden, L, 500,
          30, {480, 500, true, 300}, Paints, Band(20, 320), Band(321, Screen), Index(120),
          Index(500)),
      Row("cursor with the circles hidden", Apart, Hidden, L, 500, 80, {100, 120, true, 480},
          Paints, Hair(320), Hair(500)),

      // A left click from right-index mode also repaints the left margin for the names.
      Row("left from right-index mode", ByRight, Shown, L, 500, 30, {480, 500, true, 300}, Paints,
          Band(20, 320), Band(321, Screen), Band(0, 20), Index(994), Index(500)),
      Row("cursor from right-index mode keeps the mode", ByRight, Shown, L, 500, 80,
          {-10, 994, false, 480}, Paints, Hair(320), Hair(500)),

      // Fine steps of the cursor toward the click, kept on the stock.
      Row("cursor at 0, click on it", CursorAtStart, Shown, R, 20, 80, {100, 120, true, 1}, Paints,
          Hair(20), Hair(21)),
      Row("cursor at 0, click at the right end", CursorAtStart, Shown, R, End, 80,
          {100, 120, true, 1}, Paints, Hair(20), Hair(21)),
      Row("cursor at 30, click just left of it", CursorAt30, Shown, R, 49, 80, {100, 120, true, 29},
          Paints, Hair(50), Hair(49)),
      Row("cursor at 30, click on it", CursorAt30, Shown, R, 50, 80, {100, 120, true, 31}, Paints,
          Hair(50), Hair(51)),
      Row("cursor at the right end stays there", CursorAtEnd, Shown, R, End, 80,
          {100, 120, true, 984}, Paints, Hair(1004), Hair(1004)),
      Row("cursor at the right end steps back", CursorAtEnd, Shown, R, End - 1, 80,
          {100, 120, true, 983}, Paints, Hair(1004), Hair(1003)),

      // Fine steps of the strip toward the click, against the index it was placed by; the
      // margin away from the strip's names is repainted.
      Row("left index at 25, click at 24", NearLeft, Shown, R, 24, 30, {4, 24, true, 300}, Paints,
          Band(20, 320), Band(321, End), Band(End, Screen), Index(25), Index(24)),
      Row("left index at 25, click at 25", NearLeft, Shown, R, 25, 30, {6, 26, true, 300}, Paints,
          Band(20, 320), Band(321, End), Band(End, Screen), Index(25), Index(26)),
      Row("left index at 25, click far right below the rule", NearLeft, Shown, R, End, 200,
          {6, 26, true, 300}, Paints, Band(20, 320), Band(321, End), Band(End, Screen), Index(25),
          Index(26)),
      Row("left index at the right end steps past it", StripAtEnd, Shown, R, End, 30,
          {985, 1005, true, 300}, Paints, Band(20, 320), Band(321, End), Band(End, Screen),
          Index(1004), Index(1005)),
      Row("strip step with the hairline at the right end", CursorAtEnd, Shown, R, 500, 30,
          {101, 121, true, 984}, Paints, Band(20, 1004), Band(End, Screen), Index(120), Index(121)),
      Row("right index at 994, click at 993", ByRight, Shown, R, 993, 30, {-11, 993, false, 300},
          Paints, Band(20, 320), Band(321, End), Band(0, 20), Index(994), Index(993)),
      Row("right index at 994, click at 994", ByRight, Shown, R, 994, 30, {-9, 995, false, 300},
          Paints, Band(20, 320), Band(321, End), Band(0, 20), Index(994), Index(995)),
      Row("right index at 994, click between the indices", ByRight, Shown, R, 500, 30,
          {-11, 993, false, 300}, Paints, Band(20, 320), Band(321, End), Band(0, 20), Index(994),
          Index(993)),
      Row("right index at the right end steps past it", RightAtEnd, Shown, R, End, 30,
          {1, 1005, false, 300}, Paints, Band(20, 320), Band(321, End), Band(0, 20), Index(1004),
          Index(1005)),

      // The double-click message places the strip by its right index.
      Row("double at the right end", Apart, Shown, D, End, 30, {0, 1004, false, 300}, Paints,
          Band(0, 320), Band(321, Screen), Index(120), Index(1004)),
      Row("double at the left end", Apart, Shown, D, Margin, 30, {-984, 20, false, 300}, Paints,
          Band(0, 320), Band(321, Screen), Index(120), Index(20)),
      Row("double at y 45", Apart, Shown, D, 700, 45, {-304, 700, false, 300}, Paints, Band(0, 320),
          Band(321, Screen), Index(120), Index(700)),
      Row("double from right-index mode", ByRight, Shown, D, 700, 200, {-304, 700, false, 300},
          Paints, Band(0, 320), Band(321, Screen), Index(994), Index(700)),
      Row("double with the hairline at the left end", CursorAtStart, Shown, D, 700, 30,
          {-304, 700, false, 0}, Paints, Band(0, 20), Band(21, Screen), Index(120), Index(700)),
      Row("double in the cursor band does nothing", Apart, Shown, D, 500, 80, Apart, NoPaint),
      Row("double at y 123 does nothing", ByRight, Shown, D, 500, 123, ByRight, NoPaint),
  };
  for (const THandlerCase& c : cases) {
    SCOPED_TRACE(c.What);
    auto w = WindowAt(c.Before, c.TrigShown);
    TPaintCycle* cycle = w->GetPaintCycle();
    const int cursorX = w->CursorX, indexX = w->PrevStripIndexX, paints = cycle->PaintCount();
    std::vector<std::pair<TRect, bool>> log;
    cycle->InvalidationLog = &log;
    Call(*w, c.Handler, c.x, c.y);
    cycle->InvalidationLog = nullptr;

    EXPECT_EQ(StateOf(*w), c.After);
    EXPECT_EQ(Recorded(log), c.Invalidated);
    EXPECT_EQ(cycle->PaintCount() - paints, c.Painted ? 1 : 0);
    EXPECT_TRUE(cycle->GetUpdateRegion().IsEmpty()) << "painted before the handler returned";
    if (c.Painted) {
      EXPECT_TRUE(KeepsItsInvariants(*w));
    } else {
      EXPECT_EQ(w->CursorX, cursorX);
      EXPECT_EQ(w->PrevStripIndexX, indexX);
    }
    EXPECT_EQ(StalePixels(*w), std::nullopt);
  }
}

TEST_F(PointerTest, ClicksInTheMarginsDoNothing) {
  for (const TRuleState& before : {Apart, ByRight}) {
    auto w = WindowAt(before);
    TPaintCycle* cycle = w->GetPaintCycle();
    const int paints = cycle->PaintCount();
    std::vector<std::pair<TRect, bool>> log;
    cycle->InvalidationLog = &log;
    for (THandler handler : {L, R, D})
      for (int x : {0, Margin - 1, End + 1, Screen - 7})
        for (int y : {30, 45, 80, 124, 300}) Call(*w, handler, x, y);
    cycle->InvalidationLog = nullptr;
    EXPECT_EQ(StateOf(*w), before);
    EXPECT_EQ(w->CursorX, Margin + before.CursorOffset);
    EXPECT_EQ(w->PrevStripIndexX, before.StripIndexX);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(cycle->PaintCount(), paints);
  }
}

// A double click through the client widget, as the window system delivers it: press, release,
// double click, release. The press acts as a left click, then the double click acts.
struct TDoubleClickCase {
  const char* What;
  TRuleState Before;
  int x, y;
  TRuleState AfterPress;
  std::vector<TInvalidation> PressInvalidates;
  TRuleState AfterDouble;
  std::vector<TInvalidation> DoubleInvalidates;
  int Paints;
};

template <class... TRects> std::vector<TInvalidation> Rects(TRects... rects) {
  return {rects...};
}

TDoubleClickCase Twice(const char* what, TRuleState before, int x, int y, TRuleState afterPress,
                       std::vector<TInvalidation> press, TRuleState afterDouble,
                       std::vector<TInvalidation> twice, int paints) {
  return {what, before, x, y, afterPress, press, afterDouble, twice, paints};
}

TEST_F(PointerTest, ADoubleClickFirstPressesThenPlacesByTheRightIndex) {
  const TDoubleClickCase cases[] = {
      Twice("on the stock", Apart, 700, 30, {680, 700, true, 300},
            Rects(Band(20, 320), Band(321, Screen), Index(120), Index(700)),
            {-304, 700, false, 300}, Rects(Band(0, 320), Band(321, Screen), Index(700), Index(700)),
            2),
      Twice("on the stock from right-index mode", ByRight, 700, 200, {680, 700, true, 300},
            Rects(Band(20, 320), Band(321, Screen), Band(0, 20), Index(994), Index(700)),
            {-304, 700, false, 300}, Rects(Band(0, 320), Band(321, Screen), Index(700), Index(700)),
            2),
      Twice("in the cursor band", ByRight, 700, 80, {-10, 994, false, 680},
            Rects(Hair(320), Hair(700)), {-10, 994, false, 680}, Rects(), 1),
      Twice("in the margin", Apart, Margin - 1, 30, Apart, Rects(), Apart, Rects(), 0),
  };
  for (const TDoubleClickCase& c : cases) {
    SCOPED_TRACE(c.What);
    auto w = WindowAt(c.Before);
    TPaintCycle* cycle = w->GetPaintCycle();
    const int paints = cycle->PaintCount();
    std::vector<std::pair<TRect, bool>> log;
    cycle->InvalidationLog = &log;

    Click(*w, Qt::LeftButton, c.x, c.y);
    EXPECT_EQ(StateOf(*w), c.AfterPress);
    EXPECT_EQ(Recorded(log), c.PressInvalidates);
    EXPECT_TRUE(KeepsItsInvariants(*w));
    log.clear();

    SendMouse(*w, QEvent::MouseButtonDblClick, Qt::LeftButton, c.x, c.y);
    SendMouse(*w, QEvent::MouseButtonRelease, Qt::LeftButton, c.x, c.y);
    cycle->InvalidationLog = nullptr;
    EXPECT_EQ(StateOf(*w), c.AfterDouble);
    EXPECT_EQ(Recorded(log), c.DoubleInvalidates);
    EXPECT_TRUE(KeepsItsInvariants(*w));
    EXPECT_EQ(cycle->PaintCount() - paints, c.Paints);
    EXPECT_EQ(StalePixels(*w), std::nullopt);
  }
}

// ---------------------------------------------------------------------------------------------
// Long random runs.

// Runs the events one by one through the client widget and the menu, and after each one looks
// at the fields, against the model, and at the screen, against a full repaint.
TEST_F(PointerTest, AfterEveryEventOfARandomRunTheScreenEqualsAFullRepaint) {
  auto w = MakeShownRuleWindow();
  TPaintCycle* cycle = w->GetPaintCycle();
  TRuleModel rule(w->Attr.W);
  TClickSource source(20240611u, w->Attr.W);
  std::vector<TEvent> events;
  bool sawLeft = false, sawRight = false, sawHidden = false;
  for (int i = 0; i < 600; ++i) {
    const TEvent e = source.Next(rule);
    events.push_back(e);
    rule.Apply(e);
    Deliver(*w, e);
    sawLeft |= rule.ByLeftIndex;
    sawRight |= !rule.ByLeftIndex;
    sawHidden |= !rule.Trig;
    auto trace = [&] {
      return "after event " + std::to_string(i + 1) + " of:\n" + Script(events, events.size());
    };
    ASSERT_TRUE(cycle->GetUpdateRegion().IsEmpty()) << trace();
    ASSERT_TRUE(KeepsItsInvariants(*w)) << trace();
    ASSERT_EQ(StateOf(*w), (TRuleState{rule.Strip, rule.Index(), rule.ByLeftIndex, rule.Cursor}))
        << trace();
    ASSERT_EQ(w->TrigShown, rule.Trig) << trace();
    ASSERT_EQ(StalePixels(*w), std::nullopt) << trace();
  }
  EXPECT_TRUE(sawLeft && sawRight && sawHidden) << "the run reaches both modes and both views";
  EXPECT_EQ(OpenLegends(), 1) << "no click opens another Legend";
}

// The same through the headless driver on screens of several widths: a few long runs each,
// looked at after every hundred events.
TEST_F(PointerTest, RandomRunsThroughTheDriverEndAsAFullRepaintAndAsTheModelSays) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  for (int width : {640, 1024, 1600}) {
    bool sawLeft = false, sawRight = false, sawHidden = false;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
      TRuleModel rule(width);
      rule.PanelTakesClicks = true;
      TClickSource source(seed * 7919u + std::uint32_t(width), width);
      std::vector<TEvent> events;
      std::vector<TRuleModel> after; // the model after each event
      for (int i = 0; i < 300; ++i) {
        events.push_back(source.Next(rule));
        rule.Apply(events.back());
        after.push_back(rule);
        sawLeft |= rule.ByLeftIndex;
        sawRight |= !rule.ByLeftIndex;
        sawHidden |= !rule.Trig;
      }
      for (std::size_t count : {100u, 200u, 300u}) {
        const TRuleModel& expect = after[count - 1];
        const std::string script = Script(events, count);
        SCOPED_TRACE("screen " + std::to_string(width) + " wide, " + std::to_string(count) +
                     " events:\n" + script);
        ExpectTheDriverEndsAsTheModel(path, width, "768", script, expect);
      }
    }
    EXPECT_TRUE(sawLeft && sawRight && sawHidden)
        << "the runs on the screen " << width << " wide reach both modes and both views";
  }
}

// ---------------------------------------------------------------------------------------------
// Drags: a press, moves with the left button held, a release.

// A drag as a run of presses: a twin window, given the same start, receives for every move that
// changes something the press of the drag's kind at the move's x, clamped to the scales.
struct TPressRun {
  TWndw& Twin;
  THandler Kind; // LButtonDown (cursor or strip by its left index) or LButtonDblClk
  int y;         // a y of the press's band
  // Whether a press at x would find the thing already standing there.
  bool StandsAt(int x) const {
    const bool onCursor = TRuleModel::OnCursor(y) && Kind == L;
    if (onCursor) return Twin.LeftMargin + Twin.CursorOffset == x;
    return Twin.StripIndexX == x && Twin.LeftIndexMode == (Kind == L);
  }
};

struct TDragCase {
  const char* What;
  TRuleState Before;
  bool TrigShown;
  bool Double; // the press is the second press of a double click
  int x, y;    // the press
  std::vector<TPoint> Moves;
  TRuleState After; // after the last move and the release
  int MovesThatPaint;
};

TEST_F(PointerTest, ADragIsARunOfPressesAtTheMovesX) {
  const std::vector<TDragCase> cases = {
      {"cursor to the right and past the right end",
       Apart,
       Shown,
       false,
       300,
       80,
       {{400, 80}, {700, 60}, {1010, 80}, {1100, 90}, {1020, 80}},
       {100, 120, true, 984},
       3},
      {"cursor back and forth past the left end, y anywhere",
       Apart,
       Shown,
       false,
       500,
       100,
       {{499, 100}, {500, 300}, {100, 10}, {10, 80}, {-40, 80}, {21, 200}, {20, 80}},
       {100, 120, true, 0},
       6},
      {"cursor with the circles hidden",
       ByRight,
       Hidden,
       false,
       320,
       46,
       {{330, 46}, {331, 123}, {329, 46}},
       {-10, 994, false, 309},
       3},
      {"strip by its left index across both margins",
       Apart,
       Shown,
       false,
       200,
       30,
       {{250, 30}, {600, 200}, {1020, 30}, {1004, 30}, {0, 30}, {300, 80}},
       {280, 300, true, 300},
       5},
      {"strip from right-index mode returns to the left index",
       ByRight,
       Shown,
       false,
       500,
       140,
       {{501, 140}, {499, 140}, {498, 140}},
       {478, 498, true, 300},
       3},
      {"strip over the hairline",
       Apart,
       Shown,
       false,
       310,
       30,
       {{320, 30}, {330, 30}, {320, 30}},
       {300, 320, true, 300},
       3},
      {"after a double click the right index follows",
       Apart,
       Shown,
       true,
       700,
       30,
       {{800, 30}, {1030, 30}, {-5, 250}, {650, 80}},
       {-354, 650, false, 300},
       4},
      {"after a double click in the band the cursor follows",
       Apart,
       Shown,
       true,
       700,
       80,
       {{710, 80}, {600, 30}},
       {100, 120, true, 580},
       2},
      {"moves to where the thing stands paint nothing",
       Apart,
       Shown,
       false,
       300,
       30,
       {{300, 30}, {300, 200}, {10, 30}, {19, 30}, {20, 30}},
       {0, 20, true, 300},
       1},
      {"a press in the margin drags nothing",
       Apart,
       Shown,
       false,
       10,
       30,
       {{300, 30}, {600, 80}},
       Apart,
       0},
  };
  for (const TDragCase& c : cases) {
    SCOPED_TRACE(c.What);
    auto w = WindowAt(c.Before, c.TrigShown);
    auto twin = WindowAt(c.Before, c.TrigShown);
    TPaintCycle* cycle = w->GetPaintCycle();
    TPaintCycle* twinCycle = twin->GetPaintCycle();
    // The press, and the twin's same press.
    if (c.Double) {
      DoubleClick(*twin, c.x, c.y);
      Click(*w, Qt::LeftButton, c.x, c.y);
      SendMouse(*w, QEvent::MouseButtonDblClick, Qt::LeftButton, c.x, c.y);
    } else {
      Click(*twin, Qt::LeftButton, c.x, c.y);
      SendMouse(*w, QEvent::MouseButtonPress, Qt::LeftButton, c.x, c.y);
    }
    ASSERT_EQ(StateOf(*w), StateOf(*twin));
    const bool inRange = Margin <= c.x && c.x <= End;
    const bool onStrip = !TRuleModel::OnCursor(c.y);
    TPressRun run{*twin, c.Double && onStrip ? D : L, c.y};
    int painting = 0;
    for (const TPoint& move : c.Moves) {
      SCOPED_TRACE("move to " + std::to_string(move.x) + ", " + std::to_string(move.y));
      const int x = std::clamp(move.x, Margin, End);
      std::vector<std::pair<TRect, bool>> log, twinLog;
      cycle->InvalidationLog = &log;
      twinCycle->InvalidationLog = &twinLog;
      const int paints = cycle->PaintCount(), twinPaints = twinCycle->PaintCount();
      MoveHeld(*w, move.x, move.y);
      if (inRange && !run.StandsAt(x)) Call(*twin, run.Kind, x, c.y);
      cycle->InvalidationLog = twinCycle->InvalidationLog = nullptr;
      EXPECT_EQ(StateOf(*w), StateOf(*twin));
      EXPECT_EQ(Recorded(log), Recorded(twinLog));
      EXPECT_EQ(cycle->PaintCount() - paints, twinCycle->PaintCount() - twinPaints);
      painting += cycle->PaintCount() - paints;
      EXPECT_TRUE(cycle->GetUpdateRegion().IsEmpty()) << "painted before the move returned";
      EXPECT_TRUE(KeepsItsInvariants(*w));
    }
    SendMouse(*w, QEvent::MouseButtonRelease, Qt::LeftButton, c.Moves.back().x, c.Moves.back().y);
    EXPECT_EQ(StateOf(*w), c.After);
    EXPECT_EQ(painting, c.MovesThatPaint);
    EXPECT_EQ(StalePixels(*w), std::nullopt);
    // After the release a move places nothing, whatever buttons it claims.
    const int paints = cycle->PaintCount();
    MoveHeld(*w, 600, c.y);
    EXPECT_EQ(StateOf(*w), c.After);
    EXPECT_EQ(cycle->PaintCount(), paints);
  }
}

// The rectangles of single moves, written out: a drag repaints what the press of its kind does.
TEST_F(PointerTest, EachMoveOfADragRepaintsThePressesBands) {
  struct TMoveCase {
    const char* What;
    TRuleState Before;
    bool Double;
    int x, y, toX;
    TRuleState After;
    std::vector<TInvalidation> Invalidated;
  };
  const TMoveCase cases[] = {
      {"cursor", Apart, false, 320, 80, 400, {100, 120, true, 380}, {Hair(320), Hair(400)}},
      {"cursor clamped at the right end",
       Apart,
       false,
       1000,
       80,
       2000,
       {100, 120, true, 984},
       {Hair(1000), Hair(1004)}},
      {"strip by its left index",
       Apart,
       false,
       120,
       30,
       140,
       {120, 140, true, 300},
       {Band(20, 320), Band(321, Screen), Index(120), Index(140)}},
      {"strip by its right index",
       Apart,
       true,
       700,
       30,
       690,
       {-314, 690, false, 300},
       {Band(0, 320), Band(321, Screen), Index(700), Index(690)}},
  };
  for (const TMoveCase& c : cases) {
    SCOPED_TRACE(c.What);
    auto w = WindowAt(c.Before);
    TPaintCycle* cycle = w->GetPaintCycle();
    SendMouse(*w, QEvent::MouseButtonPress, Qt::LeftButton, c.x, c.y);
    if (c.Double) {
      SendMouse(*w, QEvent::MouseButtonRelease, Qt::LeftButton, c.x, c.y);
      SendMouse(*w, QEvent::MouseButtonDblClick, Qt::LeftButton, c.x, c.y);
    }
    std::vector<std::pair<TRect, bool>> log;
    cycle->InvalidationLog = &log;
    MoveHeld(*w, c.toX, c.y);
    cycle->InvalidationLog = nullptr;
    EXPECT_EQ(StateOf(*w), c.After);
    EXPECT_EQ(Recorded(log), c.Invalidated);
    EXPECT_EQ(StalePixels(*w), std::nullopt);
  }
}

// ---------------------------------------------------------------------------------------------
// Keys on the main window.

constexpr Qt::KeyboardModifiers None = Qt::NoModifier, Shift = Qt::ShiftModifier,
                                Ctrl = Qt::ControlModifier,
                                CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

struct TKeyCase {
  const char* What;
  TRuleState Before;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
  TRuleState After;
  std::vector<TInvalidation> Invalidated; // empty: the key does nothing and paints nothing
};

template <class... TRects>
TKeyCase KeyRow(const char* what, TRuleState before, Qt::Key key, Qt::KeyboardModifiers modifiers,
                TRuleState after, TRects... invalidated) {
  return {what, before, key, modifiers, after, {invalidated...}};
}

TEST_F(PointerTest, ArrowKeysStepAsRightClicksAndHomeAndEndPlaceTheCursorOrTheStrip) {
  constexpr Qt::Key Left = Qt::Key_Left, Right = Qt::Key_Right;
  const TKeyCase cases[] = {
      // The cursor, by one pixel or with Shift by ten, held on the stock.
      KeyRow("Left", Apart, Left, None, {100, 120, true, 299}, Hair(320), Hair(319)),
      KeyRow("Right", Apart, Right, None, {100, 120, true, 301}, Hair(320), Hair(321)),
      KeyRow("Shift+Left", Apart, Left, Shift, {100, 120, true, 290}, Hair(320), Hair(310)),
      KeyRow("Shift+Right", Apart, Right, Shift, {100, 120, true, 310}, Hair(320), Hair(330)),
      KeyRow("Left at the left end", CursorAtStart, Left, None, CursorAtStart, Hair(20), Hair(20)),
      KeyRow("Shift+Left near the left end", {100, 120, true, 4}, Left, Shift, CursorAtStart,
             Hair(24), Hair(20)),
      KeyRow("Right at the right end", CursorAtEnd, Right, None, CursorAtEnd, Hair(1004),
             Hair(1004)),
      KeyRow("Shift+Right near the right end", {100, 120, true, 978}, Right, Shift, CursorAtEnd,
             Hair(998), Hair(1004)),
      KeyRow("Home", Apart, Qt::Key_Home, None, {100, 120, true, 0}, Hair(320), Hair(20)),
      KeyRow("End", Apart, Qt::Key_End, None, {100, 120, true, 984}, Hair(320), Hair(1004)),
      KeyRow("End from right-index mode", ByRight, Qt::Key_End, None, {-10, 994, false, 984},
             Hair(320), Hair(1004)),

      // The strip, in its index mode, not held on the stock.
      KeyRow("Ctrl+Left", Apart, Left, Ctrl, {99, 119, true, 300}, Band(20, 320), Band(321, End),
             Band(End, Screen), Index(120), Index(119)),
      KeyRow("Ctrl+Right", Apart, Right, Ctrl, {101, 121, true, 300}, Band(20, 320), Band(321, End),
             Band(End, Screen), Index(120), Index(121)),
      KeyRow("Ctrl+Shift+Left", Apart, Left, CtrlShift, {90, 110, true, 300}, Band(20, 320),
             Band(321, End), Band(End, Screen), Index(120), Index(110)),
      KeyRow("Ctrl+Shift+Right", Apart, Right, CtrlShift, {110, 130, true, 300}, Band(20, 320),
             Band(321, End), Band(End, Screen), Index(120), Index(130)),
      KeyRow("Ctrl+Right by the right index", ByRight, Right, Ctrl, {-9, 995, false, 300},
             Band(20, 320), Band(321, End), Band(0, 20), Index(994), Index(995)),
      KeyRow("Ctrl+Shift+Left by the right index", ByRight, Left, CtrlShift, {-20, 984, false, 300},
             Band(20, 320), Band(321, End), Band(0, 20), Index(994), Index(984)),

      // Keys carry the strip's index no further than clicks can put it, the ends of the scales,
      // in either index mode; from a pixel past the right end (right clicks leave it there) only
      // back.
      KeyRow("Ctrl+Shift+Left near the left end", NearLeft, Left, CtrlShift, {0, 20, true, 300},
             Band(20, 320), Band(321, End), Band(End, Screen), Index(25), Index(20)),
      KeyRow("Ctrl+Left at the left end", {0, 20, true, 300}, Left, Ctrl, {0, 20, true, 300}),
      KeyRow("Ctrl+Shift+Right near the right end", {975, 995, true, 300}, Right, CtrlShift,
             StripAtEnd, Band(20, 320), Band(321, End), Band(End, Screen), Index(995), Index(1004)),
      KeyRow("Ctrl+Right at the right end", StripAtEnd, Right, Ctrl, StripAtEnd),
      KeyRow("Ctrl+Right a pixel past the right end", {985, 1005, true, 300}, Right, Ctrl,
             {985, 1005, true, 300}),
      KeyRow("Ctrl+Left from there", {985, 1005, true, 300}, Left, Ctrl, StripAtEnd, Band(20, 320),
             Band(321, End), Band(End, Screen), Index(1005), Index(1004)),
      KeyRow("Ctrl+Shift+Right by the right index near the right end", {-5, 999, false, 300}, Right,
             CtrlShift, RightAtEnd, Band(20, 320), Band(321, End), Band(0, 20), Index(999),
             Index(1004)),
      KeyRow("Ctrl+Right by the right index at the right end", RightAtEnd, Right, Ctrl, RightAtEnd),
      KeyRow("Ctrl+Shift+Left by the right index near the left end", {-979, 25, false, 300}, Left,
             CtrlShift, {-984, 20, false, 300}, Band(20, 320), Band(321, End), Band(0, 20),
             Index(25), Index(20)),
      KeyRow("Ctrl+Left by the right index at the left end", {-984, 20, false, 300}, Left, Ctrl,
             {-984, 20, false, 300}),

      // Ctrl+Home and Ctrl+End place the strip by its left or right index at the cursor, as a
      // click and a double click at the cursor's x do.
      KeyRow("Ctrl+Home", Apart, Qt::Key_Home, Ctrl, {300, 320, true, 300}, Band(20, 320),
             Band(321, Screen), Index(120), Index(320)),
      KeyRow("Ctrl+Home from right-index mode", ByRight, Qt::Key_Home, Ctrl, {300, 320, true, 300},
             Band(20, 320), Band(321, Screen), Band(0, 20), Index(994), Index(320)),
      KeyRow("Ctrl+End", Apart, Qt::Key_End, Ctrl, {-684, 320, false, 300}, Band(0, 320),
             Band(321, Screen), Index(120), Index(320)),
      KeyRow("Ctrl+End from right-index mode", ByRight, Qt::Key_End, Ctrl, {-684, 320, false, 300},
             Band(0, 320), Band(321, Screen), Index(994), Index(320)),
      KeyRow("Ctrl+End with the cursor at the left end", CursorAtStart, Qt::Key_End, Ctrl,
             {-984, 20, false, 0}, Band(0, 20), Band(21, Screen), Index(120), Index(20)),
      KeyRow("Ctrl+Home with the cursor at the right end", CursorAtEnd, Qt::Key_Home, Ctrl,
             {984, 1004, true, 984}, Band(20, 1004), Band(1005, Screen), Index(120), Index(1004)),

      // Keys that are not the rule's.
      KeyRow("Up", Apart, Qt::Key_Up, None, Apart),
      KeyRow("Alt+Left", Apart, Left, Qt::AltModifier, Apart),
      KeyRow("Shift+Home", Apart, Qt::Key_Home, Shift, Apart),
      KeyRow("Ctrl+Shift+End", Apart, Qt::Key_End, CtrlShift, Apart),
      KeyRow("C", Apart, Qt::Key_C, None, Apart),
  };
  for (const TKeyCase& c : cases) {
    SCOPED_TRACE(c.What);
    auto w = WindowAt(c.Before);
    TPaintCycle* cycle = w->GetPaintCycle();
    const int paints = cycle->PaintCount();
    std::vector<std::pair<TRect, bool>> log;
    cycle->InvalidationLog = &log;
    PressKey(*w, c.Key, c.Modifiers);
    cycle->InvalidationLog = nullptr;
    EXPECT_EQ(StateOf(*w), c.After);
    EXPECT_EQ(Recorded(log), c.Invalidated);
    EXPECT_EQ(cycle->PaintCount() - paints, c.Invalidated.empty() ? 0 : 1);
    EXPECT_TRUE(cycle->GetUpdateRegion().IsEmpty()) << "painted before the key returned";
    EXPECT_TRUE(KeepsItsInvariants(*w));
    EXPECT_EQ(StalePixels(*w), std::nullopt);
  }
}

TEST_F(PointerTest, TheAcceleratorsKeepTheirMeaningBesideTheRulesKeys) {
  auto w = WindowAt(Apart);
  CloseReferenceWindows();
  PressKey(*w, Qt::Key_L, Shift);
  QApplication::processEvents();
  EXPECT_EQ(OpenLegends(), 1) << "Shift+L opens the Legend";
  EXPECT_EQ(StateOf(*w), Apart) << "and moves nothing";

  // Ctrl+X still ends the program, with the settings written once, after keys moved the rule.
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  const TScriptRun run = RunScript(path, "key Right\nkey Ctrl+Right\nkey Ctrl+X\nkey Left\n");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  EXPECT_EQ(ReadBytes(path + "/norix.cfg").size(), 23u);
  EXPECT_EQ(Fact(run.Output, "CursorOffset"), "1") << "the key after Exit does not run";
  EXPECT_EQ(Fact(run.Output, "StripOffset"), "1");
}

// Clicks, drags and keys one by one through the client widget, looked at after every event:
// the fields against the model, the screen against a full repaint.
TEST_F(PointerTest, AfterEveryClickDragAndKeyOfARandomRunTheScreenEqualsAFullRepaint) {
  auto w = MakeShownRuleWindow();
  TPaintCycle* cycle = w->GetPaintCycle();
  TRuleModel rule(w->Attr.W);
  TInputSource source(20261222u, w->Attr.W);
  std::vector<TEvent> events;
  bool sawDrag = false, sawKey = false;
  for (int i = 0; i < 600; ++i) {
    const TEvent e = source.Next(rule);
    events.push_back(e);
    rule.Apply(e);
    Deliver(*w, e);
    sawDrag |= e.Kind == TEventKind::Drag;
    sawKey |= e.Kind == TEventKind::Key;
    auto trace = [&] {
      return "after event " + std::to_string(i + 1) + " of:\n" + Script(events, events.size());
    };
    ASSERT_TRUE(cycle->GetUpdateRegion().IsEmpty()) << trace();
    ASSERT_TRUE(KeepsItsInvariants(*w)) << trace();
    ASSERT_EQ(StateOf(*w), (TRuleState{rule.Strip, rule.Index(), rule.ByLeftIndex, rule.Cursor}))
        << trace();
    ASSERT_EQ(StalePixels(*w), std::nullopt) << trace();
  }
  EXPECT_TRUE(sawDrag && sawKey);
}

// Clicks, drags and keys through the headless driver on three screens: each script ends with
// the fields the model gives and a screen that equals a full repaint.
TEST_F(PointerTest, RandomScriptsOfClicksDragsAndKeysEndAsTheModelSays) {
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString();
  for (int width : {640, 1024, 1920}) {
    for (std::uint32_t seed : {11u, 12u, 13u}) {
      TRuleModel rule(width);
      rule.PanelTakesClicks = true;
      TInputSource source(seed * 104729u + std::uint32_t(width), width);
      std::vector<TEvent> events;
      std::vector<TRuleModel> after; // the model after each event
      for (int i = 0; i < 60; ++i) {
        events.push_back(source.Next(rule));
        rule.Apply(events.back());
        after.push_back(rule);
      }
      // Scripts of 20, 40 and 60 events, so that a wrong step is seldom hidden by later ones.
      for (std::size_t count : {20u, 40u, 60u}) {
        const TRuleModel& expect = after[count - 1];
        const std::string script = Script(events, count);
        SCOPED_TRACE("screen " + std::to_string(width) + " wide:\n" + script);
        ExpectTheDriverEndsAsTheModel(path, width, "900", script, expect);
      }
    }
  }
}

} // namespace
