// The windowing and drawing surface the application is written against: the
// subset of the USER/GDI programming model that Verticello uses, in its 8-bit
// text ("A") forms. Every "A" string is Windows-1252. The implementation lives
// in platform/qt/ and is the only code that sees Qt; nothing here includes it.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// ---- Basic types -----------------------------------------------------------

#define WINAPI
#define CALLBACK
#define APIENTRY

typedef int BOOL;
typedef unsigned char BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef unsigned int UINT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef WORD ATOM;
typedef DWORD COLORREF;
typedef char CHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Opaque handles. A null or stale handle makes a call fail, never crash.
struct HWND__;
struct HDC__;
struct HPEN__;
struct HBRUSH__;
struct HMENU__;
struct HINSTANCE__;
struct HICON__;
struct HCURSOR__;
typedef HWND__* HWND;
typedef HDC__* HDC;
typedef HPEN__* HPEN;
typedef HBRUSH__* HBRUSH;
typedef HMENU__* HMENU;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef HICON__* HICON;
typedef HCURSOR__* HCURSOR;
typedef void* HGDIOBJ;
typedef void* HLOCAL;
typedef void* HGLOBAL;

// LRESULT and INT_PTR are the same type, so WNDPROC and DLGPROC are too, and the compiler does not
// notice one passed for the other. Their contracts differ: a window procedure hands what it does
// not handle to DefWindowProcA, a dialog procedure returns FALSE for it.
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

struct POINT {
  LONG x;
  LONG y;
};

struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[32];
};

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
  DWORD lPrivate;  // the platform's own: the modifier keys held, for input
};

struct WNDCLASSA {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
};

// ---- Macros ----------------------------------------------------------------

#define RGB(r, g, b) \
  ((COLORREF)(((BYTE)(r)) | (((WORD)(BYTE)(g)) << 8) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)((c)&0xFF))
#define GetGValue(c) ((BYTE)(((c) >> 8) & 0xFF))
#define GetBValue(c) ((BYTE)(((c) >> 16) & 0xFF))

#define LOWORD(l) ((WORD)(((uintptr_t)(l)) & 0xFFFF))
#define HIWORD(l) ((WORD)((((uintptr_t)(l)) >> 16) & 0xFFFF))
#define MAKELONG(lo, hi)                                                                       \
  ((LONG)(((WORD)(((uintptr_t)(lo)) & 0xFFFF)) | ((DWORD)((WORD)(((uintptr_t)(hi)) & 0xFFFF))) \
                                                     << 16))
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)MAKELONG(lo, hi))
#define MAKEWPARAM(lo, hi) ((WPARAM)(DWORD)MAKELONG(lo, hi))
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

#define MAKEINTRESOURCEA(i) ((LPSTR)((uintptr_t)((WORD)(i))))
#define IS_INTRESOURCE(p) ((((uintptr_t)(p)) >> 16) == 0)

#define MAKELANGID(p, s) ((((WORD)(s)) << 10) | (WORD)(p))
#define LANG_NEUTRAL 0x00
#define LANG_ITALIAN 0x10
#define SUBLANG_DEFAULT 0x01
#define SUBLANG_ITALIAN 0x01

// ---- Messages --------------------------------------------------------------

#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_SIZE 0x0005
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_ENDSESSION 0x0016
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
// SC_KEYMENU with the mnemonic's character in lParam opens the window's popup
// of that mnemonic, as Alt+letter does in a window with a menu bar.
#define WM_SYSCOMMAND 0x0112
#define SC_KEYMENU 0xF100
#define WM_TIMER 0x0113
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
// The pointer in screen coordinates in lParam; the wheel's turn in the high half
// of wParam, in multiples of WHEEL_DELTA a notch, positive away from the user.
#define WM_MOUSEWHEEL 0x020A
#define WM_USER 0x0400
// An edit control's selection. EM_GETSEL answers the first character in the
// low word and one past the last in the high word; EM_SETSEL takes them in
// wParam and lParam (-1 for the end of the text).
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define WHEEL_DELTA 120
#define GET_WHEEL_DELTA_WPARAM(wp) ((short)HIWORD(wp))
#define GET_KEYSTATE_WPARAM(wp) (LOWORD(wp))

// lParam of WM_ENDSESSION.
#define ENDSESSION_CLOSEAPP 0x00000001
#define ENDSESSION_LOGOFF 0x80000000

#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010

#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_NUMPAD0 0x60
#define VK_NUMPAD1 0x61
#define VK_ADD 0x6B
#define VK_SUBTRACT 0x6D
#define VK_F1 0x70
#define VK_OEM_PLUS 0xBB
#define VK_OEM_MINUS 0xBD

// ---- Window classes, styles, show commands -----------------------------------

#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002

#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L
#define WS_MAXIMIZEBOX 0x00010000L
#define WS_OVERLAPPEDWINDOW \
  (WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX)

#define WS_EX_TOOLWINDOW 0x00000080L
#define WS_EX_CLIENTEDGE 0x00000200L
#define WS_EX_STATICEDGE 0x00020000L

#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L
#define DS_SETFOREGROUND 0x0200L
#define DS_CENTER 0x0800L
#define DS_CENTERMOUSE 0x1000L

#define ES_LEFT 0x0000L
#define ES_CENTER 0x0001L
#define ES_RIGHT 0x0002L
#define ES_MULTILINE 0x0004L
#define ES_AUTOVSCROLL 0x0040L
#define ES_AUTOHSCROLL 0x0080L
#define ES_WANTRETURN 0x1000L
#define WS_VSCROLL 0x00200000L

#define BS_GROUPBOX 0x00000007L

#define CW_USEDEFAULT ((int)0x80000000)

#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_NORMAL 1
#define SW_SHOWMINIMIZED 2
#define SW_SHOWMAXIMIZED 3
#define SW_MAXIMIZE 3
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5
#define SW_MINIMIZE 6
#define SW_SHOWMINNOACTIVE 7
#define SW_SHOWNA 8
#define SW_RESTORE 9
#define SW_SHOWDEFAULT 10

#define IDC_ARROW MAKEINTRESOURCEA(32512)
#define IDI_APPLICATION MAKEINTRESOURCEA(32512)

// ---- GDI -------------------------------------------------------------------

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_NULL 5

#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8

#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_NOCLIP 0x00000100
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800

#define SRCCOPY 0x00CC0020UL

// ---- Menus, boxes, dialogs ---------------------------------------------------

#define MF_STRING 0x00000000L
#define MF_UNCHECKED 0x00000000L
#define MF_BYCOMMAND 0x00000000L
#define MF_GRAYED 0x00000001L
#define MF_CHECKED 0x00000008L
#define MF_POPUP 0x00000010L
#define MF_END 0x00000080L
#define MF_BYPOSITION 0x00000400L
#define MF_SEPARATOR 0x00000800L

#define MB_OK 0x00000000L
#define MB_OKCANCEL 0x00000001L
#define MB_YESNOCANCEL 0x00000003L
#define MB_YESNO 0x00000004L
#define MB_DEFBUTTON2 0x00000100L
#define MB_DEFBUTTON3 0x00000200L
#define MB_ICONERROR 0x00000010L
#define MB_ICONQUESTION 0x00000020L
#define MB_ICONWARNING 0x00000030L
#define MB_ICONINFORMATION 0x00000040L

#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

// ---- Errors ----------------------------------------------------------------

#define ERROR_SUCCESS 0L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_NOT_ENOUGH_MEMORY 8L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_INVALID_WINDOW_HANDLE 1400L
#define ERROR_INVALID_MENU_HANDLE 1401L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_RESOURCE_TYPE_NOT_FOUND 1813L
#define ERROR_RESOURCE_NAME_NOT_FOUND 1814L

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000

// ---- The entry point the application defines ----------------------------------

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

// ---- Windows and messages ------------------------------------------------------

ATOM RegisterClassA(const WNDCLASSA* windowClass);
BOOL UnregisterClassA(LPCSTR className, HINSTANCE instance);
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param);
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsWindowVisible(HWND window);
BOOL IsWindowEnabled(HWND window);
BOOL EnableWindow(HWND window, BOOL enable);
BOOL ShowWindow(HWND window, int command);
BOOL UpdateWindow(HWND window);
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL SetWindowTextA(HWND window, LPCSTR text);
int GetWindowTextA(HWND window, LPSTR buffer, int bufferSize);
HWND SetFocus(HWND window);
HWND GetFocus();
HWND GetActiveWindow();
// Raises the window above the others and makes it the active one.
BOOL SetForegroundWindow(HWND window);

// Gives 0 for WM_QUIT but -1 on an error, so a loop that tests only for nonzero runs on after a
// failed call. In the loop TranslateAcceleratorA comes first, then TranslateMessage, which makes
// WM_CHAR out of key presses, then DispatchMessageA.
BOOL GetMessageA(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Window timers post WM_TIMER with the timer's id in wParam; one waits in the
// queue at a time. Only window timers: a timer procedure is not supported.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, void* timerProc);
BOOL KillTimer(HWND window, UINT_PTR id);

BOOL GetClientRect(HWND window, RECT* rect);
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL ClientToScreen(HWND window, POINT* point);
BOOL ScreenToClient(HWND window, POINT* point);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);

// SPI_GETWORKAREA: the primary screen less the desktop's panels, in the
// logical pixels window positions are given in, into the RECT at `param`.
#define SPI_GETWORKAREA 0x0030
BOOL SystemParametersInfoA(UINT action, UINT uiParam, void* param, UINT winIni);

HICON LoadIconA(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name);

// ---- Painting and GDI ------------------------------------------------------------

HGDIOBJ GetStockObject(int object);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// Each DC has its own release: BeginPaint goes with EndPaint, GetDC with ReleaseDC,
// CreateCompatibleDC with DeleteDC.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
// Returns the object that was selected before. Keep it and select it back before deleting the new
// one, since a pen, brush or bitmap must not be deleted while a DC holds it.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
BOOL DeleteObject(HGDIOBJ object);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
BOOL LineTo(HDC dc, int x, int y);
BOOL PolyBezier(HDC dc, const POINT* points, DWORD count);
int DrawTextA(HDC dc, LPCSTR text, int length, RECT* rect, UINT format);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
BOOL BitBlt(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
            int sourceY, DWORD rop);
// A bitmap for a memory DC to draw into, its content undefined until drawn;
// selected with SelectObject, deleted with DeleteObject once deselected.
struct HBITMAP__;
typedef HBITMAP__* HBITMAP;
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);

// ---- Menus -------------------------------------------------------------------

HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);
HMENU GetMenu(HWND window);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT check);

// ---- Message boxes, beep, dialogs -------------------------------------------------

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style);
BOOL MessageBeep(UINT type);
INT_PTR DialogBoxParamA(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc,
                        LPARAM initParam);
BOOL EndDialog(HWND dialog, INT_PTR result);
HWND GetDlgItem(HWND dialog, int id);
UINT GetDlgItemTextA(HWND dialog, int id, LPSTR buffer, int bufferSize);
BOOL SetDlgItemTextA(HWND dialog, int id, LPCSTR text);
// A multi-line edit control (ES_MULTILINE) reads and writes its lines ended by
// "\r\n"; Enter in it starts a new line (ES_WANTRETURN) and Tab moves on.
#define WM_GETTEXTLENGTH 0x000E
// WM_GETTEXTLENGTH on a control (the length GetDlgItemTextA needs), EM_GETSEL
// and EM_SETSEL on a single-line edit; other messages go to the control's
// procedure.
LRESULT SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);

// ---- Clipboard and global memory ------------------------------------------------

#define CF_TEXT 1
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040

// A block of memory handed to the clipboard. Once SetClipboardData took it the
// clipboard owns it; a block from GetClipboardData belongs to the clipboard
// and lasts until the clipboard is closed.
HGLOBAL GlobalAlloc(UINT flags, size_t bytes);
LPVOID GlobalLock(HGLOBAL memory);
BOOL GlobalUnlock(HGLOBAL memory);
HGLOBAL GlobalFree(HGLOBAL memory);
size_t GlobalSize(HGLOBAL memory);

// CF_TEXT is Windows-1252 text ended by a NUL, lines ended by "\r\n", shared
// with every other program through the desktop's clipboard.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HGLOBAL SetClipboardData(UINT format, HGLOBAL memory);
HGLOBAL GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);

// ---- Errors, memory, strings ---------------------------------------------------

DWORD GetLastError();
void SetLastError(DWORD error);
DWORD FormatMessageA(DWORD flags, const void* source, DWORD messageId, DWORD languageId,
                     LPSTR buffer, DWORD size, va_list* arguments);
HLOCAL LocalFree(HLOCAL memory);

LPSTR lstrcpyA(LPSTR destination, LPCSTR source);
LPSTR lstrcpynA(LPSTR destination, LPCSTR source, int maxLength);
int lstrlenA(LPCSTR text);

// printf-style formatting as the platform does it: through a plain pointer at most
// 1024 bytes including the terminator, as the system's own function; into an array,
// bounded by the array's own size. Returns the characters written, not counting the
// terminator.
int wvsprintfA(LPSTR destination, LPCSTR format, va_list arguments);
int BoundedFormatA(LPSTR destination, size_t size, LPCSTR format, va_list arguments);

// This form has to be a template as well. A plain char* function would win for arrays too, since
// decay to a pointer ranks as an exact match and a non-template beats a template, and arrays would
// then get the limit of 1024. Between two templates the array form is the more specialised and
// takes them. The constraint also turns away const char*, so a string literal cannot be a
// destination.
template <typename Pointer>
requires std::is_same_v<Pointer, char*>
int wsprintfA(Pointer destination, LPCSTR format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // A pointer tells nothing of its buffer's size, so 1024 is assumed here and the caller must have
  // room for the whole text.
  int written = BoundedFormatA(destination, 1024, format, arguments);
  va_end(arguments);
  return written;
}

template <size_t N>
int wsprintfA(char (&destination)[N], LPCSTR format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // N counts the terminator: a char[16] takes at most 15 characters.
  int written = BoundedFormatA(destination, N, format, arguments);
  va_end(arguments);
  return written;
}

// ---- Common dialogs: open and save file names, printing ----------------------------

typedef UINT_PTR(CALLBACK* LPOFNHOOKPROC)(HWND, UINT, WPARAM, LPARAM);

struct SIZE {
  LONG cx;
  LONG cy;
};

struct OPENFILENAMEA {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter;  // pairs of display text and pattern(s), each ended by '\0', then '\0'
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;  // 1-based
  LPSTR lpstrFile;     // in: the initial name; out: the full path
  DWORD nMaxFile;
  LPSTR lpstrFileTitle;
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  LPCSTR lpstrDefExt;
  LPARAM lCustData;
  LPOFNHOOKPROC lpfnHook;
  LPCSTR lpTemplateName;
  void* pvReserved;
  DWORD dwReserved;
  DWORD FlagsEx;
};

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000

#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define PDERR_NODEFAULTPRN 0x1008
#define FNERR_INVALIDFILENAME 0x3002
#define FNERR_BUFFERTOOSMALL 0x3003

BOOL GetOpenFileNameA(OPENFILENAMEA* ofn);
BOOL GetSaveFileNameA(OPENFILENAMEA* ofn);
// The file dialogs and PrintDlgA return FALSE for a cancel as well as for a failure. Zero from
// here means the user cancelled, a nonzero code that the dialog failed.
DWORD CommDlgExtendedError();

struct PRINTDLGA {
  DWORD lStructSize;
  HWND hwndOwner;
  HGLOBAL hDevMode;
  HGLOBAL hDevNames;
  HDC hDC;  // out, with PD_RETURNDC: the printer's DC, freed with DeleteDC
  DWORD Flags;
  WORD nFromPage;
  WORD nToPage;
  WORD nMinPage;
  WORD nMaxPage;
  WORD nCopies;
  HINSTANCE hInstance;
  LPARAM lCustData;
  void* lpfnPrintHook;
  void* lpfnSetupHook;
  LPCSTR lpPrintTemplateName;
  LPCSTR lpSetupTemplateName;
  HGLOBAL hPrintTemplate;
  HGLOBAL hSetupTemplate;
};

#define PD_NOSELECTION 0x00000004
#define PD_NOPAGENUMS 0x00000008
#define PD_RETURNDC 0x00000100
#define PD_RETURNDEFAULT 0x00000400

struct DOCINFOA {
  int cbSize;
  LPCSTR lpszDocName;
  LPCSTR lpszOutput;  // a file to print to instead of the printer, or null
  LPCSTR lpszDatatype;
  DWORD fwType;
};

#define SP_ERROR (-1)

BOOL PrintDlgA(PRINTDLGA* pd);
// A job runs StartDocA, then StartPage and EndPage around each page, then EndDoc; AbortDoc ends it
// instead when something goes wrong. Success is a result above zero, so test for <= 0: SP_ERROR is
// -1, which counts as true.
int StartDocA(HDC dc, const DOCINFOA* info);
int StartPage(HDC dc);
int EndPage(HDC dc);
int EndDoc(HDC dc);
int AbortDoc(HDC dc);

#define HORZRES 8
#define VERTRES 10
#define LOGPIXELSX 88
#define LOGPIXELSY 90
int GetDeviceCaps(HDC dc, int index);

// Mapping of logical to device units, for the DCs of printers and windows alike.
#define MM_TEXT 1
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8
// Set the mode first, as MM_TEXT ignores extents, then the window extent, then the viewport's.
// Device x is logical x * viewport extent / window extent + viewport origin: with 1000 mapped to
// 4000 and an origin of 100, 250 lands on 1100. MM_ISOTROPIC shrinks one viewport extent to keep
// both axes at one scale, which is why the window extent goes before it.
int SetMapMode(HDC dc, int mode);
BOOL SetWindowExtEx(HDC dc, int x, int y, SIZE* previous);
BOOL SetViewportExtEx(HDC dc, int x, int y, SIZE* previous);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* previous);

// ---- Keyboard accelerators -------------------------------------------------------

struct HACCEL__;
typedef HACCEL__* HACCEL;

#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

// The modifiers must match exactly, which keeps Ctrl+S (fVirt 0x09) apart from Ctrl+Shift+S
// (0x0D). Without FVIRTKEY, key is a character code instead of a virtual key.
struct ACCEL {
  BYTE fVirt;
  WORD key;
  WORD cmd;
};

// From the module's accelerator table of that name. Translating a key-down
// message that matches an entry sends WM_COMMAND (MAKEWPARAM(cmd, 1), 0) to the
// window and returns nonzero; the message is then not to be dispatched.
HACCEL LoadAcceleratorsA(HINSTANCE instance, LPCSTR name);
// The 1 in the high word tells an accelerator from a menu choice, which has 0 there, so a handler
// must look at LOWORD(wParam): for IDM_NEW, 40100 or 0x9CA4, wParam is 0x00019CA4.
int TranslateAcceleratorA(HWND window, HACCEL accelerators, MSG* msg);
BOOL DestroyAcceleratorTable(HACCEL accelerators);

#define WM_SYSKEYDOWN 0x0104
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
// The high bit is set while the key is down, as of the input processed last.
short GetKeyState(int virtualKey);
