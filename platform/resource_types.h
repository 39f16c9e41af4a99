// Our own resource formats: a module's menus, dialog templates and icons are
// static tables compiled into the program instead of a resource section. The
// platform finds them through the module instance handle, by name (matched
// regardless of case) or by integer identifier (MAKEINTRESOURCEA).
#pragma once

#include <cstddef>

#include "platform/win32.h"

namespace platform {

// One entry of a menu, in the order of the menu. A popup (MF_POPUP) opens a
// nesting level that its own entries follow; MF_END marks the last entry of a
// level, closing it. A separator has MF_SEPARATOR and no text. Item flags may
// carry MF_CHECKED or MF_GRAYED for the initial state.
struct MenuItemTemplate {
  UINT flags;
  UINT id;
  const char* text;  // Windows-1252; '&' marks the mnemonic
};

struct MenuTemplate {
  const char* name;  // matched regardless of case; or MAKEINTRESOURCEA(id)
  WORD language;     // MAKELANGID(...)
  const MenuItemTemplate* items;
  size_t itemCount;
};

// A dialog control, field for field as an extended dialog item template.
struct DialogItemTemplateEx {
  DWORD helpID;
  DWORD exStyle;
  DWORD style;
  short x;
  short y;
  short cx;
  short cy;
  DWORD id;
  WORD windowClassOrdinal;  // 0x0080 button, 0x0081 edit, 0x0082 static
  const char* title;        // Windows-1252
  WORD extraCount;
};

// A dialog, field for field as an extended dialog template header. Positions and
// sizes are in dialog units.
struct DialogTemplateEx {
  const char* name;  // MAKEINTRESOURCEA(id) or a name
  WORD language;
  WORD dlgVer;
  WORD signature;
  DWORD helpID;
  DWORD exStyle;
  DWORD style;
  WORD cDlgItems;
  short x;
  short y;
  short cx;
  short cy;
  const char* menu;         // nullptr: none
  const char* windowClass;  // nullptr: the standard dialog class
  const char* title;        // Windows-1252
  WORD pointsize;
  WORD weight;
  BYTE italic;
  BYTE charset;
  const char* typeface;
  const DialogItemTemplateEx* items;  // cDlgItems entries
};

// An icon group: the bytes of an .ico file holding all of its images.
struct IconResource {
  const char* name;
  WORD language;
  const unsigned char* icoData;
  size_t icoSize;
};

// A table of keyboard accelerators: each entry is a virtual key with the
// modifiers it needs (FVIRTKEY with FCONTROL, FSHIFT, FALT) and its command.
struct AcceleratorTable {
  const char* name;
  WORD language;
  const ACCEL* entries;
  size_t entryCount;
};

struct ModuleResources {
  const MenuTemplate* menus;
  size_t menuCount;
  const DialogTemplateEx* dialogs;
  size_t dialogCount;
  const IconResource* icons;
  size_t iconCount;
  const AcceleratorTable* accelerators = nullptr;
  size_t acceleratorCount = 0;
};

// Gives the module that owns these resources its instance handle. The same table
// always yields the same handle.
HINSTANCE RegisterModule(const ModuleResources* resources);

}  // namespace platform

// Defined by the program's resources; the platform's own main() registers it and
// passes its handle to WinMain.
extern const platform::ModuleResources g_moduleResources;
