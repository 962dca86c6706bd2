// SPDX-License-Identifier: MIT
// The driver's script: one input event per line.
#pragma once

#include <istream>
#include <string>
#include <vector>

struct TScriptEvent {
  enum Kind {
    Left,
    Right,
    Double,
    Key,
    Menu,
    Close,
    Move,
    Dialog,
    Escape,
    MenuItem,
    Drag,
    Clipboard
  };
  Kind What;
  int X = 0; // client point (mouse, start of a drag), screen point (move), control id (dialog)
  int Y = 0;
  int ToX = 0; // the end of a drag, and how many moves lead there
  int ToY = 0;
  int Steps = 0;
  std::string Text; // the keys of `key`, the item text of `menu`
  int Line = 0;     // line number in the script
};

// The largest coordinate a point of a script may have, either way.
constexpr int ScriptCoordinateLimit = 32767;

// Parses the whole script. On an unknown or malformed line returns false with a message
// that names the line.
bool ParseScript(std::istream& in, std::vector<TScriptEvent>& events, std::string& error);

// One line per event word: the word, its arguments and what it does, for the usage text.
std::string ScriptEventUsage();
