// SPDX-License-Identifier: MIT
// Fixtures for tests of the main window on the offscreen screen (1024 x 768 unless said).
#pragma once

#include "app/wndw.h"

#include <memory>

// Whether a settings file left in the current directory by an earlier window is removed
// before construction (the usual case) or applied, as at a real start.
enum class TStoredSettings { Remove, Apply };

// A main window object as its constructor leaves it, without a screen object: its fields can
// be set and its operations called directly.
std::unique_ptr<TWndw> MakeRuleWindow(TStoredSettings stored = TStoredSettings::Remove);

// A main window that is created and shown, with its first paint done.
std::unique_ptr<TWndw> MakeShownRuleWindow(TStoredSettings stored = TStoredSettings::Remove);

// Sets the geometry fields as the constructor would for another screen width.
void SetScreenWidth(TWndw& window, int screenWidth);

// Puts the option flags back to the start-up defaults.
void ResetOptions();
