// SPDX-License-Identifier: MIT
// Dialog units: the measures of dialog templates, which become pixels through the base units
// of the dialog font (the classic 8-point dialog font: 6 x 13 pixels per 4 x 8 units).
#pragma once

namespace vx {

int DialogUnitsToPixelsX(int units);
int DialogUnitsToPixelsY(int units);

} // namespace vx
