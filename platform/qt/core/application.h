// The application object, the same for the program and the test programs.
#pragma once

namespace platform::core {

// Before the QApplication exists: attributes that must be set first.
void PrepareApplication();
// Right after: style and fonts shared by the program and the tests.
void ConfigureApplication();

}  // namespace platform::core
