// Window classes, registered by name.
#pragma once

#include <QString>
#include <string>

#include "platform/win32.h"

namespace platform::core {

struct WindowClass {
  QString name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  LPCSTR menuName = nullptr;  // an identifier, or points at menuText
  std::string menuText;
};

const WindowClass* FindClass(LPCSTR name);
void ResetClasses();

}  // namespace platform::core
