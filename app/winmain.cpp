// Start-up: the two window classes and windows, the initial check marks, and the
// message loop that runs until the main window is destroyed. Every way out
// returns 0: a failed start-up says nothing, and the quit message carries 0.
#include "app/edit_mode.h"
#include "app/file_commands.h"
#include "app/globals.h"
#include "app/graph_changes.h"
#include "app/help_window.h"
#include "app/lesson_state.h"
#include "app/matrix_window.h"
#include "app/playback_window.h"
#include "app/recovery.h"
#include "app/shell.h"
#include "app/view.h"
#include "platform/win32.h"
#include "resources/resource.h"

namespace {

constexpr char kMainTitle[] = "Verticello Editor rev. 1";
constexpr char kOutputClass[] = "winGraphOut";
constexpr char kOutputTitle[] = "Output Window";

ATOM RegisterMainClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  // These styles invalidate the whole client area when its width or height changes, not just the
  // newly exposed strip.
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = MainWndProc;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, g_appName);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszMenuName = g_appName;
  windowClass.lpszClassName = g_appName;
  return RegisterClassA(&windowClass);
}

ATOM RegisterOutputClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = OutputWndProc;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszClassName = kOutputClass;
  return RegisterClassA(&windowClass);
}

// Neither window has a parent or owner, and without WS_VISIBLE both start hidden until ShowWindow
// is called.
HWND CreateTopLevel(LPCSTR className, LPCSTR title, HINSTANCE instance) {
  return CreateWindowExA(0, className, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
}

// The two edit marks test the same mode with opposite conditions, so one of them is checked and
// the other is not.
void SetInitialMarks() {
  MarkGraphType(g_mainWindow);
  MarkMenuItem(g_mainWindow, IDM_ADD_VERTEX, g_editMode == kModeAddVertex);
  MarkMenuItem(g_mainWindow, IDM_ADD_EDGE, g_editMode != kModeAddVertex);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
  g_instance = instance;
  SetLeaveGesture(LeaveDrag);
  lstrcpyA(g_appName, "Verticello");
  lstrcpyA(g_statusText, "Editare un grafo");

  if (RegisterMainClass(instance) == 0) return 0;
  g_mainWindow = CreateTopLevel(g_appName, kMainTitle, instance);
  if (g_mainWindow == nullptr) return 0;
  if (RegisterOutputClass(instance) == 0) return 0;
  g_outputWindow = CreateTopLevel(kOutputClass, kOutputTitle, instance);
  if (g_outputWindow == nullptr) return 0;

  ShowWindow(g_mainWindow, showCommand);
  SetInitialMarks();
  UpdateWindow(g_mainWindow);

  // The empty graph of the start is what undo can come back to unchanged.
  ResetFileState();
  OpenFileFromCommandLine(commandLine);
  OfferRecoveredGraph(g_mainWindow, ShowRecoveredGraph, CurrentLesson);

  HACCEL accelerators = LoadAcceleratorsA(instance, g_appName);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0)) {
    // Playback's keys (Escape among them) belong to the output window, the
    // guide's to the help window, the editing keys of the matrix (Delete among
    // them) to its window.
    if (!PlaybackTakesKey(message) && !HelpTakesKey(message) && !MatrixTakesKey(message) &&
        TranslateAcceleratorA(g_mainWindow, accelerators, &message))
      continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // Ended normally: the work was saved, or the user said not to keep it.
  DropRecoveryCopy();
  return static_cast<int>(message.wParam);
}
