// SPDX-License-Identifier: MIT
// The options a desktop program answers from a terminal, before any window system is opened:
// --help and --version. The program itself takes no command line; Qt's own options (-platform,
// -session, ...) are left to Qt.
#pragma once

#include <optional>

namespace vx {

// The exit status when the command line ends the program before it starts: 0 after --help or
// --version, 2 after an option or argument it does not know (said on standard error with the
// usage). Nothing when the program is to start.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// Whether the command line chooses the window system itself (Qt's -platform).
bool CommandLineNamesPlatform(int argc, char** argv);

} // namespace vx
