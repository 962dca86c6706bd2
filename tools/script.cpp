// SPDX-License-Identifier: MIT
#include "tools/script.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// Takes a decimal whole number that fills the word and lies within the bounds; value is written
// only on success.
bool ParseInt(const std::string& word, int& value, long lowest = INT_MIN, long highest = INT_MAX) {
  if (word.empty()) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it, so an older error would otherwise look
  // like a new one.
  errno = 0;
  const long v = std::strtol(word.c_str(), &end, 10);
  // The end test catches trailing characters: "12x" stops at x and fails. The range is tested on
  // the long, before the cast to int could change the value.
  if (errno != 0 || *end != '\0' || v < lowest || v > highest) return false;
  value = int(v);
  return true;
}

// A point of the window system: each coordinate within what its geometry can hold.
bool ParseCoordinate(const std::string& word, int& value) {
  return ParseInt(word, value, -ScriptCoordinateLimit, ScriptCoordinateLimit);
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::string();
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// How many moves a drag makes when the script does not say.
constexpr int DragSteps = 10;
constexpr int MaxDragSteps = 100000;

// The events of the script language, with what the usage says of each.
struct TEventWord {
  const char* Word;
  TScriptEvent::Kind Kind;
  enum Args { Point, Number, Rest, None, TwoPoints } Takes;
  const char* Arguments; // as the usage writes them
  const char* Meaning;
};

// Takes selects the check in ParseScript, and the rows are in the order of the usage text.
// TScriptEvent::MenuItem has no word, so a script cannot name it; the driver queues it itself to
// click in an opened drop-down.
const TEventWord EventWords[] = {
    {"left", TScriptEvent::Left, TEventWord::Point, "X Y", "left click at the client point (X, Y)"},
    {"right", TScriptEvent::Right, TEventWord::Point, "X Y",
     "right click at the client point (X, Y)"},
    {"double", TScriptEvent::Double, TEventWord::Point, "X Y",
     "left double click at the client point (X, Y)"},
    {"move", TScriptEvent::Move, TEventWord::Point, "X Y",
     "move the main window's outer frame to the screen point (X, Y)"},
    {"key", TScriptEvent::Key, TEventWord::Rest, "KEYS",
     "press keys in the main window, e.g. Shift+L, Ctrl+X, F1"},
    {"menu", TScriptEvent::Menu, TEventWord::Rest, "ITEM",
     "choose the menu item with that text, without its &, e.g. Table M"},
    {"dialog", TScriptEvent::Dialog, TEventWord::Number, "ID",
     "click the control ID of the open modal window (1 is OK)"},
    {"close", TScriptEvent::Close, TEventWord::None, "",
     "close the main window with its frame's close control"},
    {"escape", TScriptEvent::Escape, TEventWord::None, "", "press Escape in the open modal window"},
    {"drag", TScriptEvent::Drag, TEventWord::TwoPoints, "X0 Y0 X1 Y1 [STEPS]",
     "press the left button at (X0, Y0), move it held in STEPS even steps (10 unless given) "
     "to (X1, Y1) and release it there"},
    {"clipboard", TScriptEvent::Clipboard, TEventWord::None, "",
     "print the clipboard's text, a line Clipboard<TAB>text for each of its lines"},
};

} // namespace

// Stops at the first bad line, leaving the events of the lines before it in the vector. A read
// error ends the loop just as the end of the input does, so the caller has to check the stream
// itself.
bool ParseScript(std::istream& in, std::vector<TScriptEvent>& events, std::string& error) {
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    const std::string line = Trim(raw);
    // A # marks a comment only as the first character that is not blank; later in a line it
    // belongs to the arguments.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    const TEventWord* known = nullptr;
    for (const TEventWord& w : EventWords)
      if (word == w.Word) known = &w;
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNumber) + ": " + why + ": " + line;
      return false;
    };
    if (!known) return fail("unknown event");
    TScriptEvent event;
    event.What = known->Kind;
    event.Line = lineNumber;
    std::vector<std::string> args;
    for (std::string a; words >> a;) args.push_back(a);
    switch (known->Takes) {
    case TEventWord::Point:
      if (args.size() != 2 || !ParseCoordinate(args[0], event.X) ||
          !ParseCoordinate(args[1], event.Y))
        return fail("expected two whole numbers from -" + std::to_string(ScriptCoordinateLimit) +
                    " to " + std::to_string(ScriptCoordinateLimit));
      break;
    case TEventWord::Number:
      if (args.size() != 1 || !ParseInt(args[0], event.X)) return fail("expected one whole number");
      break;
    case TEventWord::Rest:
      // Cut from the line, not joined from args, so that the spacing inside the text stays: "menu
      // Table M" gives "Table M".
      event.Text = Trim(line.substr(word.size()));
      if (event.Text.empty()) return fail("expected a text");
      break;
    case TEventWord::TwoPoints:
      // Stands unless a fifth argument replaces it.
      event.Steps = DragSteps;
      // The number of arguments is tested first, so that no index past the end of args is read.
      if ((args.size() != 4 && args.size() != 5) || !ParseCoordinate(args[0], event.X) ||
          !ParseCoordinate(args[1], event.Y) || !ParseCoordinate(args[2], event.ToX) ||
          !ParseCoordinate(args[3], event.ToY) ||
          (args.size() == 5 && !ParseInt(args[4], event.Steps, 1, MaxDragSteps)))
        return fail("expected X0 Y0 X1 Y1 from -" + std::to_string(ScriptCoordinateLimit) + " to " +
                    std::to_string(ScriptCoordinateLimit) + " and at most one count of 1 to " +
                    std::to_string(MaxDragSteps) + " moves");
      break;
    case TEventWord::None:
      if (!args.empty()) return fail("expected nothing after the event");
      break;
    }
    events.push_back(event);
  }
  return true;
}

std::string ScriptEventUsage() {
  // The meanings stand in one column; an event whose call is too long for it has its meaning
  // on the next line. Meanings are wrapped at the width of the driver's other help text.
  constexpr std::size_t LongCall = 16, Width = 88;
  std::size_t column = 0;
  for (const TEventWord& w : EventWords) {
    // The 1 is the blank after the word, counted even without arguments: "double X Y" and
    // "clipboard" both give 10, the widest within the limit, while drag gives 24 and is left out.
    const std::size_t call = std::strlen(w.Word) + 1 + std::strlen(w.Arguments);
    if (call <= LongCall) column = std::max(column, call);
  }
  // Two blanks stand before a call and two after the widest one: 10 + 4 puts the meanings behind
  // 14 blanks.
  const std::string indent(column + 4, ' ');
  std::string usage;
  for (const TEventWord& w : EventWords) {
    std::string line = "  " + std::string(w.Word) + (*w.Arguments ? " " : "") + w.Arguments;
    if (line.size() > column + 2) {
      usage += line + "\n";
      line = indent;
    } else {
      line.resize(indent.size(), ' ');
    }
    std::istringstream meaning(w.Meaning);
    bool first = true;
    for (std::string word; meaning >> word; first = false) {
      // The first word is never wrapped, which would leave a row without a meaning. A row of 80
      // characters still takes a word of 7, since 80 + 1 + 7 is 88.
      if (!first && line.size() + 1 + word.size() > Width) {
        usage += line + "\n";
        line = indent + word;
      } else {
        line += (first ? "" : " ") + word;
      }
    }
    usage += line + "\n";
  }
  return usage;
}
