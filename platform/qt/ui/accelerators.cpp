// Keyboard accelerators: tables loaded from the module's resources and the
// translation of key-down messages into commands in the program's message
// loop. The menus show an accelerator's keys as the text after a tab in the
// item's text; Qt draws that part right-aligned and binds nothing to it, so
// the table alone decides what a key does.
//
// The modifiers are those held when the key was pressed (GetKeyState keeps
// them with the message), not when the loop got round to it.
//
// [X] virtual keys with Ctrl, Shift and Alt; WM_KEYDOWN and WM_SYSKEYDOWN
// [ ] character accelerators (without FVIRTKEY), CreateAcceleratorTable

#include <map>
#include <vector>

#include "platform/qt/bridge.h"

namespace {

std::map<uintptr_t, std::vector<ACCEL>>& Tables() {
  static std::map<uintptr_t, std::vector<ACCEL>> tables;
  return tables;
}

uintptr_t& NextTableKey() {
  static uintptr_t next = 0xACC0000;
  return next;
}

constexpr BYTE kModifiers = FSHIFT | FCONTROL | FALT;

BYTE HeldModifiers() {
  BYTE held = 0;
  if (GetKeyState(VK_SHIFT) < 0) held |= FSHIFT;
  if (GetKeyState(VK_CONTROL) < 0) held |= FCONTROL;
  if (GetKeyState(VK_MENU) < 0) held |= FALT;
  return held;
}

}  // namespace

HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name) {
  platform::WatchInputModifiers();
  const platform::ModuleResources* resources = platform::ResourcesOf(instance);
  if (resources == nullptr || name == nullptr) {
    platform::SetLastErrorCode(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  for (size_t i = 0; i < resources->acceleratorCount; ++i) {
    const platform::AcceleratorTable& table = resources->accelerators[i];
    if (!platform::SameResourceName(table.name, name)) continue;
    const uintptr_t key = NextTableKey()++;
    Tables()[key].assign(table.entries, table.entries + table.entryCount);
    return reinterpret_cast<HACCEL>(key);
  }
  platform::SetLastErrorCode(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

int TranslateAcceleratorA(HWND window, HACCEL accelerators, MSG* msg) {
  auto table = Tables().find(reinterpret_cast<uintptr_t>(accelerators));
  if (table == Tables().end() || msg == nullptr || !IsWindow(window)) {
    platform::SetLastErrorCode(ERROR_INVALID_HANDLE);
    return 0;
  }
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return 0;
  const BYTE held = HeldModifiers();
  for (const ACCEL& entry : table->second) {
    if ((entry.fVirt & FVIRTKEY) == 0 || entry.key != msg->wParam) continue;
    if ((entry.fVirt & kModifiers) != held) continue;
    // A disabled window (a box or dialog of its own is open) takes no command.
    if (!IsWindowEnabled(window)) return 1;
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
    return 1;
  }
  return 0;
}

BOOL DestroyAcceleratorTable(HACCEL accelerators) {
  return Tables().erase(reinterpret_cast<uintptr_t>(accelerators)) > 0 ? TRUE : FALSE;
}
