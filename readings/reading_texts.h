// SPDX-License-Identifier: MIT
// The eighteen reading texts that the values panel shows.
#pragma once

constexpr int ReadingCount = 18;
constexpr int ReadingTextSize = 11; // ten characters and the terminating zero

// Slot k holds the text for the panel label ReadingLabels[k]; Windows-1252.
extern char ReadingTexts[ReadingCount][ReadingTextSize];

// The panel's label of each slot, in slot order.
extern const char* const ReadingLabels[ReadingCount];
