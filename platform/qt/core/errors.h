// The last-error code and the failures a test can arm.
#pragma once

namespace platform::core {

// True when the test library armed this function to fail: the error is then set.
bool ConsumeFailure(const char* function);

}  // namespace platform::core
