// SPDX-License-Identifier: MIT
#include "platform/dialog_layout.h"

#include "platform/constants.h"

#include <algorithm>
#include <numeric>

namespace vx {

namespace {

// Derives the relations between a template's items from data it only reads. Groups and labels
// depend on the items' order in the template, group boxes on one rectangle enclosing another, and
// the reading order on rectangles alone.
TRect RectOf(const TDialogItem& item) {
  return TRect(item.X, item.Y, item.X + item.Width, item.Y + item.Height);
}

bool Holds(const TRect& outer, const TRect& inner) {
  return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
         inner.bottom <= outer.bottom;
}

bool IsField(const TDialogItem& item) {
  return item.Kind == TControlKind::Static && (item.ExStyle & WS_EX_STATICEDGE);
}

bool OnlyShows(const TDialogItem& item) {
  return item.Kind == TControlKind::Static || item.Kind == TControlKind::EtchedFrame ||
         item.Kind == TControlKind::GroupBox;
}

} // namespace

std::size_t GroupStartOf(const TDialogTemplate& dialog, std::size_t index) {
  // Counting down with k-- in the test lets the unsigned index reach 0: for index 2 of 5 items the
  // body sees 2, 1, 0.
  for (std::size_t k = std::min(index + 1, dialog.Items.size()); k-- > 0;)
    if (dialog.Items[k].Style & WS_GROUP) return k;
  return 0;
}

bool GroupHasTabStop(const TDialogTemplate& dialog, std::size_t index) {
  const std::size_t start = GroupStartOf(dialog, index);
  for (std::size_t k = start; k < dialog.Items.size(); ++k) {
    // The start item may carry WS_GROUP itself, so only a later one ends the group.
    if (k > start && (dialog.Items[k].Style & WS_GROUP)) break;
    if (dialog.Items[k].Style & WS_TABSTOP) return true;
  }
  return false;
}

int GroupBoxOf(const TDialogTemplate& dialog, std::size_t index) {
  const TRect rect = RectOf(dialog.Items[index]);
  // With nested boxes the first in template order wins, not the tightest. The index must be valid.
  for (std::size_t k = 0; k < dialog.Items.size(); ++k)
    if (k != index && dialog.Items[k].Kind == TControlKind::GroupBox &&
        Holds(RectOf(dialog.Items[k]), rect))
      return int(k);
  return -1;
}

int LabelOf(const TDialogTemplate& dialog, std::size_t index) {
  // Testing for 0 first keeps index - 1 from wrapping.
  if (index == 0 || !IsField(dialog.Items[index])) return -1;
  const TDialogItem& before = dialog.Items[index - 1];
  return before.Kind == TControlKind::Static && !IsField(before) ? int(index - 1) : -1;
}

bool ShowsTextsOnly(const TDialogTemplate& dialog) {
  return std::all_of(dialog.Items.begin(), dialog.Items.end(), OnlyShows);
}

std::vector<std::size_t> ReadingOrder(std::span<const TRect> rects) {
  std::vector<std::size_t> order(rects.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return rects[a].top != rects[b].top ? rects[a].top < rects[b].top
                                        : rects[a].left < rects[b].left;
  });
  // Rows, top down; within each row the items left to right.
  auto row = order.begin();
  while (row != order.end()) {
    // The first item's bottom alone limits the row. With tops 10, 8, 20, bottoms 20, 14, 30 and
    // lefts 50, 70, 0, the sort by top gives 1, 0, 2; bottom 14 admits item 0 but not item 2, and
    // sorting by left yields 0, 1, 2.
    const int bottom = rects[*row].bottom;
    auto end = std::find_if(std::next(row), order.end(),
                            [&](std::size_t k) { return rects[k].top >= bottom; });
    std::stable_sort(row, end,
                     [&](std::size_t a, std::size_t b) { return rects[a].left < rects[b].left; });
    row = end;
  }
  return order;
}

} // namespace vx
