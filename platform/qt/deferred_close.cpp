// SPDX-License-Identifier: MIT
#include "platform/qt/deferred_close.h"

#include <QTimer>

#include <utility>

namespace vx {

void TDeferredClose::Request(QObject* context, std::function<void()> close) {
  if (Pending) return;
  Pending = true;
  QTimer::singleShot(0, context, [this, close = std::move(close)] {
    // Cleared before the call, so that a request made while close runs is queued, not dropped.
    Pending = false;
    close();
  });
}

} // namespace vx
