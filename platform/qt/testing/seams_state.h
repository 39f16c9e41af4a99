// What the files of the test library share: each one's share of ResetPlatform.
#pragma once

namespace platform::testing {

void ResetRecorder();
void ResetFailures();
void ResetResponders();

}  // namespace platform::testing
