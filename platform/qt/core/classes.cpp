// Window classes, registered by name and found regardless of case (or by the
// atom RegisterClassA returned).
#include "platform/qt/core/classes.h"

#include <vector>

#include "platform/qt/bridge.h"

namespace platform::core {
namespace {

// Keeps the window classes in one process-wide list and looks them up by name or atom.
// RegisterClassA checks its input, refuses a name already taken and appends its own entry;
// FindClass and UnregisterClassA both go through Find, so they accept the same two forms of name.
// The list is a vector, so a pointer from FindClass must not be kept across a later registration,
// removal or reset.
struct Registered {
  ATOM atom;
  WindowClass cls;
};

std::vector<Registered>& Classes() {
  static std::vector<Registered> classes;
  return classes;
}

std::vector<Registered>::iterator Find(LPCSTR name) {
  auto& classes = Classes();
  if (name == nullptr) return classes.end();
  // An atom arrives as a number in place of a pointer, so this test has to come before the text is
  // read: 0xC001 is not an address to convert.
  if (IS_INTRESOURCE(name)) {
    const ATOM atom = static_cast<ATOM>(reinterpret_cast<uintptr_t>(name));
    for (auto it = classes.begin(); it != classes.end(); ++it) {
      if (it->atom == atom) return it;
    }
    return classes.end();
  }
  const QString wanted = FromCp1252(name);
  for (auto it = classes.begin(); it != classes.end(); ++it) {
    if (it->cls.name.compare(wanted, Qt::CaseInsensitive) == 0) return it;
  }
  return classes.end();
}

}  // namespace

const WindowClass* FindClass(LPCSTR name) {
  auto found = Find(name);
  return found == Classes().end() ? nullptr : &found->cls;
}

void ResetClasses() { Classes().clear(); }

}  // namespace platform::core

ATOM RegisterClassA(const WNDCLASSA* windowClass) {
  if (windowClass == nullptr || windowClass->lpfnWndProc == nullptr ||
      windowClass->lpszClassName == nullptr || IS_INTRESOURCE(windowClass->lpszClassName) ||
      windowClass->lpszClassName[0] == '\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (platform::core::FindClass(windowClass->lpszClassName) != nullptr) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  static ATOM nextAtom = 0xC000;
  platform::core::Registered entry{nextAtom, {}};
  // Atoms run from 0xC000 to 0xFFFF and then start over, so 0 is never handed out and stays free
  // to mean failure.
  nextAtom = nextAtom == 0xFFFF ? 0xC000 : nextAtom + 1;
  platform::core::WindowClass& cls = entry.cls;
  cls.name = platform::FromCp1252(windowClass->lpszClassName);
  cls.style = windowClass->style;
  cls.proc = windowClass->lpfnWndProc;
  cls.instance = windowClass->hInstance;
  cls.icon = windowClass->hIcon;
  cls.cursor = windowClass->hCursor;
  cls.background = windowClass->hbrBackground;
  if (windowClass->lpszMenuName != nullptr && !IS_INTRESOURCE(windowClass->lpszMenuName)) {
    cls.menuText = windowClass->lpszMenuName;
  } else {
    cls.menuName = windowClass->lpszMenuName;
  }
  platform::core::Classes().push_back(std::move(entry));
  return platform::core::Classes().back().atom;
}

// The instance plays no part in the match: a name is unique across the whole list, whichever
// module registered it.
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance) {
  (void)instance;
  auto found = platform::core::Find(className);
  if (found == platform::core::Classes().end()) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return FALSE;
  }
  platform::core::Classes().erase(found);
  return TRUE;
}
