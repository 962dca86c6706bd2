// SPDX-License-Identifier: MIT
#include "platform/qt/command_line.h"

#include <cstdio>
#include <string_view>

namespace vx {

namespace {

const char Usage[] =
    "Usage: vernalux [--help | --version]\n"
    "\n"
    "Vernalux is a slide rule drawn to scale across the whole width of the screen:\n"
    "the stock carries K, A, D, L, S, ST and T, the movable strip B, BI, CI and C,\n"
    "and a cursor hairline runs across them all. A values panel under the rule\n"
    "shows what every scale reads. It takes no other options or arguments (Qt's own,\n"
    "such as -platform or -session, go to Qt).\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Mouse: a left click in the strip's band, from B down to D, places the cursor;\n"
    "anywhere else it places the strip by its left index, a double click by its\n"
    "right index; a right click moves either one pixel towards the pointer; hold\n"
    "the left button to drag.\n"
    "Keys: Left, Right move the cursor a pixel (with Shift ten), Ctrl+Left,\n"
    "Ctrl+Right the strip; Home, End put the cursor at the ends; Ctrl+Home, Ctrl+End\n"
    "the strip's left or right index at the cursor; Ctrl+C copies the readings; F1\n"
    "opens the help book; Shift+L the Legend, Shift+M Table M, Shift+P Table P;\n"
    "Ctrl+X exits. The menu bar: Alt+X Exit, Alt+P Preferences, Alt+V Values, Alt+C\n"
    "Circles, Alt+H Help.\n"
    "\n"
    "Environment:\n"
    "  QT_QPA_PLATFORM  the window system: xcb (X11, used wherever it is offered)\n"
    "                   or wayland\n"
    "  QT_SCALE_FACTOR  scales the windows, for example 1.5\n"
    "\n"
    "Settings: norix.cfg, written into the current directory when the program ends;\n"
    "started from the desktop menu, into ${XDG_CONFIG_HOME:-~/.config}/vernalux.\n"
    "\n"
    "More: man vernalux, or F1 in the program.\n";

// Qt's own options, which QApplication takes from the command line: those that are followed
// by a value, and those that stand alone. The forms "-style=VALUE" and the like are Qt's too.
constexpr std::string_view QtOptionsWithValue[] = {
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-display",         "-geometry",           "-style",         "-stylesheet"};
constexpr std::string_view QtFlags[] = {"-reverse", "-widgetcount"};
// Compared as prefixes, so the value is part of the same argument and no following one is
// consumed.
constexpr std::string_view QtOptionsJoined[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

// Only a whole match counts: "-style" takes the next argument as its value, while "-style=x" fails
// here and is matched by IsQtOption.
bool IsQtOptionWithValue(std::string_view arg) {
  for (std::string_view option : QtOptionsWithValue)
    if (arg == option) return true;
  return false;
}

bool IsQtOption(std::string_view arg) {
  for (std::string_view flag : QtFlags)
    if (arg == flag) return true;
  // substr stops at the end of a shorter argument, which then compares unequal.
  for (std::string_view prefix : QtOptionsJoined)
    if (arg.substr(0, prefix.size()) == prefix) return true;
  return false;
}

// Returns the exit status itself, so that the caller can pass it straight on.
int Refuse(const char* message, const char* arg) {
  std::fprintf(stderr, "vernalux: %s '%s'\n\n%s", message, arg, Usage);
  return 2;
}

// Qt takes its options with one dash or two.
std::string_view QtForm(std::string_view arg) {
  // "--platform" becomes "-platform"; a single dash or a plain word stays as it is. The view
  // points into the caller's argument, so nothing is copied.
  return arg.substr(0, 2) == "--" ? arg.substr(1) : arg;
}

} // namespace

// Reads from left to right and the first argument that decides ends the scan: "--help bogus"
// prints the help and gives 0, "bogus --help" is refused with 2.
std::optional<int> AnswerCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(Usage, stdout);
      return 0;
    }
    if (arg == "--version") {
      // The version is joined to the text at compile time, so the macro must be a string literal.
      std::puts("vernalux " VERNALUX_VERSION);
      return 0;
    }
    if (IsQtOptionWithValue(QtForm(arg))) {
      // With "vernalux -platform", argc is 2 and i is 1, so no value follows and the option is
      // refused.
      if (i + 1 == argc) return Refuse("this option needs a value:", argv[i]);
      // Steps over the value unread: in "-style --help" the second word is the style's value and
      // prints no help.
      ++i;
      continue;
    }
    if (IsQtOption(QtForm(arg))) continue;
    // An empty argument has no dash to find and counts as an unexpected argument.
    return Refuse(arg.substr(0, 1) == "-" ? "unknown option" : "unexpected argument", argv[i]);
  }
  return std::nullopt;
}

bool CommandLineNamesPlatform(int argc, char** argv) {
  // Stops one short of the end, because a last "-platform" has no value and names nothing.
  for (int i = 1; i + 1 < argc; ++i)
    if (QtForm(argv[i]) == "-platform") return true;
  return false;
}

} // namespace vx
