// SPDX-License-Identifier: MIT
// The position rule of the scales, checked where it matters over every scale length.
#include "render/drawing_rules.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawingRules, CubeScaleDecadeEndsNeverFallShortForAnyLength) {
  // log10(10^k) × length × 0.3333333333333333, formed left to right, is never below the whole
  // part of k × length / 3.
  for (int length = 1; length <= 20000; ++length) {
    const TScalePosition k{20, length, TScaleFunction::Log, 0.3333333333333333, TScaleOrigin::Left};
    for (int decade = 1; decade <= 3; ++decade) {
      const double end = decade == 1 ? 10 : decade == 2 ? 100 : 1000;
      ASSERT_EQ(k.At(end), 20 + decade * length / 3) << "length " << length << ", 10^" << decade;
    }
  }
}

TEST(DrawingRules, MirroredScalesCountFromTheRightEnd) {
  const TScalePosition ci{-300, 984, TScaleFunction::Log, 1, TScaleOrigin::Right};
  EXPECT_EQ(ci.At(1), 684);
  EXPECT_EQ(ci.At(2), 684 - 296);
  EXPECT_EQ(ci.At(10), -300);
}

TEST(DrawingRules, AnglesAreTakenInDegrees) {
  const TScalePosition s{20, 984, TScaleFunction::Sine, 1, TScaleOrigin::Left};
  const TScalePosition st{20, 984, TScaleFunction::SmallAngle, 1, TScaleOrigin::Left};
  const TScalePosition t{20, 984, TScaleFunction::Tangent, 1, TScaleOrigin::Left};
  EXPECT_EQ(s.At(90), 1004); // sin 90° is exactly 1
  EXPECT_EQ(st.At(5), 945);
  EXPECT_EQ(t.At(45), 1003); // tan 45° in double is just below 1
}

} // namespace
