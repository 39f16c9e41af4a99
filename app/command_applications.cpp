// The Applicationi menu: every algorithm command of the table, and the
// step-by-step and Prevedi switches.
#include "app/algorithm_table.h"
#include "app/lesson_state.h"
#include "app/playback_window.h"
#include "app/shell.h"
#include "platform/win32.h"
#include "resources/resource.h"

int OnApplicationCommand(HWND window, WPARAM command, LPARAM) {
  if (command == IDM_STEP_BY_STEP) {
    ToggleStepByStep(window);
    return 1;
  }
  if (command == IDM_PREDICT) {
    TogglePredict(window);
    return 1;
  }
  const AlgorithmCommand* entry = FindAlgorithmCommand(static_cast<UINT>(command));
  if (entry == nullptr) return 0;
  NoteAlgorithmRun(entry->id);
  entry->run(window, *entry);
  return 1;
}
