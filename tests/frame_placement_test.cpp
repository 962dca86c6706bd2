// SPDX-License-Identifier: MIT
// A frame window's place and size on the device grid: at every ratio the outer frame is exactly
// as wide as the screen and stands where it was asked to, and the client's surface covers every
// device column of the window.
#include "platform/qt/frame_placement.h"
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <QMargins>

using namespace vx;

namespace {

const double Ratios[] = {1.0, 1.1, 1.25, 1.33, 1.5, 1.75, 2.0, 2.5, 3.0};
const int DeviceWidths[] = {1024, 1366, 1920, 2560};
// No window manager, openbox's frame, a thicker one.
const QMargins Frames[] = {QMargins(), QMargins(1, 20, 1, 1), QMargins(4, 30, 4, 4)};

// The screen as Qt shows it: its logical size is the device size divided by the ratio, rounded.
TScreenGrid Screen(int deviceWidth, double ratio) {
  const QSize device(deviceWidth, deviceWidth * 9 / 16);
  TScreenGrid screen;
  screen.Logical =
      QRect(QPoint(0, 0), QSize(qRound(device.width() / ratio), qRound(device.height() / ratio)));
  screen.Device = device;
  screen.Ratio = ratio;
  return screen;
}

TEST(FramePlacement, TheOuterFrameIsTheScreensWidthAtItsTopLeftAtEveryRatio) {
  for (double ratio : Ratios)
    for (int deviceWidth : DeviceWidths)
      for (const QMargins& frame : Frames) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio << ", screen " << deviceWidth
                                        << ", frame " << frame.left() << "," << frame.top());
        const TScreenGrid screen = Screen(deviceWidth, ratio);
        const TNativePlacement p =
            PlaceOnDeviceGrid(screen, QPoint(0, 0), screen.Logical.width(), 300, frame);
        EXPECT_EQ(p.FrameTopLeft, QPoint(0, 0));
        EXPECT_EQ(frame.left() + p.ClientSize.width() + frame.right(), deviceWidth);
        EXPECT_EQ(p.ClientSize.height(), qRound(300 * ratio));
      }
}

TEST(FramePlacement, TheClientsSurfaceCoversEveryDeviceColumnAndNoWholeLogicalOneMore) {
  for (double ratio : Ratios)
    for (int device = 1; device <= 2600; ++device) {
      const int logical = LogicalCovering(device, ratio);
      const TSurface surface = TSurface::Planned(0, 0, ratio);
      ASSERT_GE(surface.ToDevice(logical), device) << "ratio " << ratio << ", " << device;
      ASSERT_LT(surface.ToDevice(logical - 1), device) << "ratio " << ratio << ", " << device;
    }
}

TEST(FramePlacement, AStoredPlaceComesBackFromTheDeviceGridUnchanged) {
  // The place the window is reported at is the place it is put at again next time.
  for (double ratio : Ratios) {
    const TScreenGrid screen = Screen(1920, ratio);
    for (int y = 0; y < 400; ++y) {
      const QPoint place(0, y);
      ASSERT_EQ(ToLogicalPoint(screen, ToDevicePoint(screen, place)), place) << "ratio " << ratio;
    }
  }
}

TEST(FramePlacement, AtRatioOneTheDeviceGridIsTheLogicalOne) {
  const TScreenGrid screen = Screen(1024, 1.0);
  const TNativePlacement p =
      PlaceOnDeviceGrid(screen, QPoint(0, 37), 1024, 315, QMargins(1, 20, 1, 1));
  EXPECT_EQ(p.FrameTopLeft, QPoint(0, 37));
  EXPECT_EQ(p.ClientSize, QSize(1022, 315));
  EXPECT_EQ(LogicalCovering(1022, 1.0), 1022);
  // A width that is not the screen's is its logical width times the ratio.
  EXPECT_EQ(ToDeviceWidth(Screen(1920, 1.5), 800), 1200);
}

} // namespace
