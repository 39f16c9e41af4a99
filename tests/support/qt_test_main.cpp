// Entry point of the test programs that need the platform: the application
// object must exist before the first window is made.
#include <gtest/gtest.h>

#include "platform/testing.h"

int main(int argc, char** argv) {
  platform::testing::EnsureApplication(&argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
