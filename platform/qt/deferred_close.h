// SPDX-License-Identifier: MIT
// A close asked of a window, run from the event loop once the close event is left (the close
// may destroy the window): however many requests arrive before it runs, they are one close.
#pragma once

#include <functional>

class QObject;

namespace vx {

class TDeferredClose {
 public:
  // Posts `close` unless a close is waiting already; nothing runs if `context` goes first.
  void Request(QObject* context, std::function<void()> close);

 private:
  bool Pending = false;
};

} // namespace vx
