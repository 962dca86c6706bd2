// SPDX-License-Identifier: MIT
// What assistive technologies (a screen reader, a magnifier) are told of a frame's client area,
// which its screen object only shows as a picture: its name and description, and the parts in
// it that hold a value the user sets, each read as a slider is: a position in a range, and that
// position in words.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

namespace vx {

struct TAccessiblePart {
  std::string Name; // Windows-1252, as every text here
  int Value = 0;
  int Minimum = 0;
  int Maximum = 0;
  int Step = 1;
  std::string Text; // the value in words
  TRect Bounds;     // where it is drawn, in client coordinates

  bool operator==(const TAccessiblePart&) const = default;
};

struct TAccessibleClient {
  std::string Name;
  std::string Description;
  std::vector<TAccessiblePart> Parts;
};

} // namespace vx
