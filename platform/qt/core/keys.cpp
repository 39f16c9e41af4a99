/*
 * Turns a Qt key press into the two values that go with a key-down message, the virtual-key code
 * and the flags. Both functions work from the event alone and keep no state between calls.
 */
#include "platform/qt/core/keys.h"

namespace platform::core {

WPARAM VirtualKeyFor(const QKeyEvent& event) {
  if (event.modifiers() & Qt::AltModifier) return 0;
  const int key = event.key();
  // Qt gives keypad digits the same key codes as the main row, so the keypad must be tested first:
  // Key_5 gives VK_NUMPAD5 here and '5' below. Keypad keys not listed, such as Enter, fall through
  // to the common mapping.
  if (event.modifiers() & Qt::KeypadModifier) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return VK_NUMPAD0 + (key - Qt::Key_0);
    if (key == Qt::Key_Plus) return VK_ADD;
    if (key == Qt::Key_Minus) return VK_SUBTRACT;
  }
  // Letters give the capital's code whether or not Shift is held: Key_C gives 'A' + 2, 'C'.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:  // Shift+Tab; the Shift is in the key state
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    // The key that has + on it, shifted or not, and the one with -.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return VK_OEM_PLUS;
    case Qt::Key_Minus:
      return VK_OEM_MINUS;
    default:
      return 0;
  }
}

LPARAM KeyDownFlags(const QKeyEvent& event) {
  LPARAM flags = 1;
  if (event.isAutoRepeat()) flags |= LPARAM{1} << 30;
  return flags;
}

}  // namespace platform::core
