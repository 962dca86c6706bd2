// SPDX-License-Identifier: MIT
// The conventions a dialog template carries beyond its items' places, as the screen objects of
// every toolkit follow them: the groups of controls (an item with WS_GROUP starts one, which
// runs up to the next such item; a radio button's group holds the buttons that exclude each
// other, and the Tab key goes from group to group), the group box that holds an item, the label
// of a field (a static with an edge, read as the static before it names it), and the order in
// which a window of texts alone is read.
#pragma once

#include "platform/resource.h"
#include "platform/types.h"

#include <cstddef>
#include <span>
#include <vector>

namespace vx {

// The index of the item that starts the group of item `index` (the first item when no item
// before it has WS_GROUP).
std::size_t GroupStartOf(const TDialogTemplate& dialog, std::size_t index);
// Whether any item of that group has WS_TABSTOP: the Tab key stops in the group.
bool GroupHasTabStop(const TDialogTemplate& dialog, std::size_t index);
// The index of the group box whose rectangle holds item `index`, or -1.
int GroupBoxOf(const TDialogTemplate& dialog, std::size_t index);
// The index of the label of a field (the static text right before it), or -1 for an item that
// is no field or has none.
int LabelOf(const TDialogTemplate& dialog, std::size_t index);
// Whether every item only shows (texts, frames): no item takes input.
bool ShowsTextsOnly(const TDialogTemplate& dialog);
// The order in which items at these rectangles are read: row by row, each row left to right.
// An item belongs to the row of the first item above it whose bottom lies below its top (an
// exponent set a little higher stays in its row).
std::vector<std::size_t> ReadingOrder(std::span<const TRect> rects);

} // namespace vx
