// The mouse handlers: which clicks move the strip or the cursor and where to, which bands each
// click repaints, and that the narrow repaints leave the screen exactly as a full repaint would.
#include "platform/qt_peer.h"
#include "resources/resource_ids.h"
#include "support/files.h"
#include "support/test_window.h"
#include "tools/introspection.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The geometry of the 1024-pixel test screen, as the tables below use it.
constexpr int Margin = 20;
constexpr int End = 1004;
constexpr int Screen = 1024;

// ---------------------------------------------------------------------------------------------
// An independent model of the handlers: where strip and cursor stand after a run of clicks.

enum class TEventKind { Left, Right, Double, Circles };

struct TEvent {
  TEventKind Kind;
  int x = 0;
  int y = 0;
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
  const TSurface fresh = frame->PaintFresh();
  const TSurface& shown = frame->GetSurface();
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
  QWidget* client = w.GetPeer()->ClientWidget();
  const QPoint pos(x, y);
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(pos), QPointF(client->mapToGlobal(pos)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(client, &event);
}

void Click(TWndw& w, Qt::MouseButton button, int x, int y) {
  SendMouse(w, QEvent::MouseButtonPress, button, x, y);
  SendMouse(w, QEvent::MouseButtonRelease, button, x, y);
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
    TFramePeer* frame = FramePeerOf(w.get());
    const int cursorX = w->CursorX, indexX = w->PrevStripIndexX, paints = frame->PaintCount();
    std::vector<std::pair<TRect, bool>> log;
    frame->InvalidationLog = &log;
    Call(*w, c.Handler, c.x, c.y);
    frame->InvalidationLog = nullptr;

    EXPECT_EQ(StateOf(*w), c.After);
    EXPECT_EQ(Recorded(log), c.Invalidated);
    EXPECT_EQ(frame->PaintCount() - paints, c.Painted ? 1 : 0);
    EXPECT_TRUE(frame->GetUpdateRegion().IsEmpty()) << "painted before the handler returned";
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
    TFramePeer* frame = FramePeerOf(w.get());
    const int paints = frame->PaintCount();
    std::vector<std::pair<TRect, bool>> log;
    frame->InvalidationLog = &log;
    for (THandler handler : {L, R, D})
      for (int x : {0, Margin - 1, End + 1, Screen - 7})
        for (int y : {30, 45, 80, 124, 300}) Call(*w, handler, x, y);
    frame->InvalidationLog = nullptr;
    EXPECT_EQ(StateOf(*w), before);
    EXPECT_EQ(w->CursorX, Margin + before.CursorOffset);
    EXPECT_EQ(w->PrevStripIndexX, before.StripIndexX);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(frame->PaintCount(), paints);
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
    TFramePeer* frame = FramePeerOf(w.get());
    const int paints = frame->PaintCount();
    std::vector<std::pair<TRect, bool>> log;
    frame->InvalidationLog = &log;

    Click(*w, Qt::LeftButton, c.x, c.y);
    EXPECT_EQ(StateOf(*w), c.AfterPress);
    EXPECT_EQ(Recorded(log), c.PressInvalidates);
    EXPECT_TRUE(KeepsItsInvariants(*w));
    log.clear();

    SendMouse(*w, QEvent::MouseButtonDblClick, Qt::LeftButton, c.x, c.y);
    SendMouse(*w, QEvent::MouseButtonRelease, Qt::LeftButton, c.x, c.y);
    frame->InvalidationLog = nullptr;
    EXPECT_EQ(StateOf(*w), c.AfterDouble);
    EXPECT_EQ(Recorded(log), c.DoubleInvalidates);
    EXPECT_TRUE(KeepsItsInvariants(*w));
    EXPECT_EQ(frame->PaintCount() - paints, c.Paints);
    EXPECT_EQ(StalePixels(*w), std::nullopt);
  }
}

// ---------------------------------------------------------------------------------------------
// Long random runs.

// Runs the events one by one through the client widget and the menu, and after each one looks
// at the fields, against the model, and at the screen, against a full repaint.
TEST_F(PointerTest, AfterEveryEventOfARandomRunTheScreenEqualsAFullRepaint) {
  auto w = MakeShownRuleWindow();
  TFramePeer* frame = FramePeerOf(w.get());
  TRuleModel rule(w->Attr.W);
  TClickSource source(20240611u, w->Attr.W);
  std::vector<TEvent> events;
  bool sawLeft = false, sawRight = false, sawHidden = false;
  for (int i = 0; i < 600; ++i) {
    const TEvent e = source.Next(rule);
    events.push_back(e);
    rule.Apply(e);
    switch (e.Kind) {
    case TEventKind::Left:
      Click(*w, Qt::LeftButton, e.x, e.y);
      break;
    case TEventKind::Right:
      Click(*w, Qt::RightButton, e.x, e.y);
      break;
    case TEventKind::Double:
      DoubleClick(*w, e.x, e.y);
      break;
    case TEventKind::Circles:
      ChooseCircles(*w);
      break;
    }
    sawLeft |= rule.ByLeftIndex;
    sawRight |= !rule.ByLeftIndex;
    sawHidden |= !rule.Trig;
    auto trace = [&] {
      return "after event " + std::to_string(i + 1) + " of:\n" + Script(events, events.size());
    };
    ASSERT_TRUE(frame->GetUpdateRegion().IsEmpty()) << trace();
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
  const std::string shownPng = path + "/shown.png", freshPng = path + "/fresh.png";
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
        const TScriptRun run = RunScript(path, script,
                                         {"--screen", std::to_string(width) + "x768", "--png",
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
        EXPECT_EQ(Difference(shown.width(), shown.height(),
                             [&](int x, int y) {
                               return std::pair{std::uint32_t(shown.pixel(x, y)),
                                                std::uint32_t(fresh.pixel(x, y))};
                             }),
                  std::nullopt);
      }
    }
    EXPECT_TRUE(sawLeft && sawRight && sawHidden)
        << "the runs on the screen " << width << " wide reach both modes and both views";
  }
}

} // namespace
