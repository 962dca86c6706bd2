// SPDX-License-Identifier: MIT
#include "platform/qt/modal_run.h"

#include "platform/constants.h"
#include "platform/types.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace vx {

namespace {

std::vector<QPointer<QDialog>> Runs; // the dialogs running modally, the innermost last
std::vector<std::function<void()>> ClosesWaiting;

} // namespace

int RunModal(QDialog& dialog) {
  Runs.emplace_back(&dialog);
  const int result = dialog.exec();
  Runs.pop_back();
  // From the event loop, where the code that started the run has returned.
  if (Runs.empty())
    for (std::function<void()>& close : std::exchange(ClosesWaiting, {}))
      QTimer::singleShot(0, QCoreApplication::instance(), std::move(close));
  return result;
}

void CloseAfterModalRuns(std::function<void()> close) {
  if (Runs.empty()) {
    close();
    return;
  }
  ClosesWaiting.push_back(std::move(close));
  for (auto run = Runs.rbegin(); run != Runs.rend(); ++run)
    if (*run) (*run)->done(IDCANCEL);
}

bool CloseWaitsForModalRuns() {
  return !ClosesWaiting.empty();
}

} // namespace vx
