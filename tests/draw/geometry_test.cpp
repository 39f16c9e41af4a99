// The conversion from double to pixel, and the directed-edge shape where no
// drawing is needed to see it.
#include "draw/geometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(TruncateTowardZeroTest, CutsTowardZeroAndStaysDefinedOutsideTheIntRange) {
  struct Case {
    double value;
    int expected;
  };
  const Case cases[] = {
      {262.5, 262}, {-96.59, -96},     {-25.88, -25},    {-0.5, 0},         {0.999, 0},
      {37.0, 37},   {std::nan(""), 0}, {1e300, INT_MAX}, {-1e300, INT_MIN},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TruncateTowardZero(c.value), c.expected) << c.value;
  }
}

// Two vertices on one spot leave the arrow without a direction; the shape must
// say so rather than divide by a zero length.
TEST(ShapeDirectedEdgeTest, CoincidentEndsHaveNoArrow) {
  for (bool bent : {false, true}) {
    const DirectedEdgeShape shape = ShapeDirectedEdge({100, 100}, {100, 100}, bent);
    EXPECT_FALSE(shape.hasArrow);
    EXPECT_EQ(shape.control.x, 100);
    EXPECT_EQ(shape.control.y, 100);
  }
}

// One pixel apart the control point truncates onto the tail, not the head, so
// the arrow still has its direction.
TEST(ShapeDirectedEdgeTest, AdjacentEndsKeepTheArrow) {
  const DirectedEdgeShape shape = ShapeDirectedEdge({100, 100}, {101, 100}, false);
  ASSERT_TRUE(shape.hasArrow);
  EXPECT_EQ(shape.control.x, 100);
  EXPECT_EQ(shape.tip.x, 101 - 25);
  EXPECT_EQ(shape.tip.y, 100);
}

}  // namespace
