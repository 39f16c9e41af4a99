// Hooks through which the test library (platform_testing) answers the file
// dialogs, redirects printing to a PDF file and makes a save fail part way, as
// a full disk would. The program never sets them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/testing_files.h"

namespace platform::files {

struct FileHooks {
  // Called once per save; true when this save is to fail after *keepBytes
  // bytes with the error number *errorNumber.
  bool (*failWrite)(size_t* keepBytes, int* errorNumber) = nullptr;
  std::function<std::string(const testing::FileDialogCall&)> fileDialog;
  int fileDialogCount = 0;
  std::string printToFile;
  bool cancelPrint = false;
};

FileHooks& FileSeams();

}  // namespace platform::files
