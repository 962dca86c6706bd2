// SPDX-License-Identifier: MIT
// The message loop's idle processing: whenever the loop has nothing to do, the application's
// IdleAction runs with the number of calls since the loop last had work; while it asks for
// more it runs again at once, and once it declines the loop waits for the next event.
#include "platform/application.h"
#include "platform/peer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <vector>

using namespace vx;

namespace {

// Asks for three more calls after the first of each run. When it declines for the first time
// it posts the loop's next event, a call that does nothing; the second time, one that ends the
// loop.
class TIdleRecorder : public TApplication {
 public:
  bool IdleAction(long idleCount) override {
    Counts.push_back(idleCount);
    if (Counts.size() > 400) EndMessageLoop(1); // a loop that never waits
    if (idleCount < 3) return true;
    ++Declined;
    if (Declined == 1) Post([] {});
    if (Declined == 2) Post([] { EndMessageLoop(0); });
    return false;
  }
  std::vector<long> Counts;
  int Declined = 0;

 private:
  static void Post(void (*call)()) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), call, Qt::QueuedConnection);
  }
};

TEST(IdleActionTest, ItRunsWhileItAsksAndAgainOnlyAfterTheNextEvent) {
  TIdleRecorder app;
  ASSERT_EQ(RunMessageLoop(), 0);
  ASSERT_GE(app.Counts.size(), 8u);
  // Runs of 0, 1, 2, 3: each call after the first of a run follows without any event, and a
  // run ends where the action declined.
  int runs = 0;
  for (std::size_t i = 0; i < app.Counts.size(); ++i) {
    if (app.Counts[i] == 0) {
      ++runs;
      if (i > 0) {
        EXPECT_EQ(app.Counts[i - 1], 3) << "a run ended early at call " << i;
      }
    } else {
      EXPECT_EQ(app.Counts[i], app.Counts[i - 1] + 1) << "call " << i;
    }
  }
  EXPECT_GE(runs, 2) << "the posted event brings a new run";
  EXPECT_LE(runs, 10) << "after declining, the loop waits for work instead of calling again";
}

TEST(IdleActionTest, TheApplicationPassesItToItsMainWindow) {
  TApplication app;
  EXPECT_FALSE(app.IdleAction(0)) << "no main window: nothing to do";
}

} // namespace
