// SPDX-License-Identifier: MIT
// Icons of the resource set (XPM images) as Windows icons.
#pragma once

#include <windows.h>

namespace vx {

// The icon of the resource with the id, with its transparency; null when there is none. The
// caller destroys it.
HICON NativeIcon(int iconResId);

} // namespace vx
