#include "tools/script.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace {

bool ParseInt(const std::string& word, int& value) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(word.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return false;
  value = int(v);
  return true;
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

struct TEventWord {
  const char* Word;
  TScriptEvent::Kind Kind;
  enum Args { Point, Number, Rest, None, TwoPoints } Takes;
};

const TEventWord EventWords[] = {
    {"left", TScriptEvent::Left, TEventWord::Point},
    {"right", TScriptEvent::Right, TEventWord::Point},
    {"double", TScriptEvent::Double, TEventWord::Point},
    {"move", TScriptEvent::Move, TEventWord::Point},
    {"key", TScriptEvent::Key, TEventWord::Rest},
    {"menu", TScriptEvent::Menu, TEventWord::Rest},
    {"dialog", TScriptEvent::Dialog, TEventWord::Number},
    {"close", TScriptEvent::Close, TEventWord::None},
    {"escape", TScriptEvent::Escape, TEventWord::None},
    {"drag", TScriptEvent::Drag, TEventWord::TwoPoints},
    {"clipboard", TScriptEvent::Clipboard, TEventWord::None},
};

} // namespace

bool ParseScript(std::istream& in, std::vector<TScriptEvent>& events, std::string& error) {
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    const std::string line = Trim(raw);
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
      if (args.size() != 2 || !ParseInt(args[0], event.X) || !ParseInt(args[1], event.Y))
        return fail("expected two whole numbers");
      break;
    case TEventWord::Number:
      if (args.size() != 1 || !ParseInt(args[0], event.X)) return fail("expected one whole number");
      break;
    case TEventWord::Rest:
      event.Text = Trim(line.substr(word.size()));
      if (event.Text.empty()) return fail("expected a text");
      break;
    case TEventWord::TwoPoints:
      event.Steps = DragSteps;
      if ((args.size() != 4 && args.size() != 5) || !ParseInt(args[0], event.X) ||
          !ParseInt(args[1], event.Y) || !ParseInt(args[2], event.ToX) ||
          !ParseInt(args[3], event.ToY) ||
          (args.size() == 5 &&
           (!ParseInt(args[4], event.Steps) || event.Steps < 1 || event.Steps > MaxDragSteps)))
        return fail("expected X0 Y0 X1 Y1 and at most one count of 1 to " +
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
