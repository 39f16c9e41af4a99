// Windows: creation from a class, destruction, visibility, enabling, titles,
// focus and activation, forgetting adopted widgets, and the default window
// procedure. The top of the core: it may use every other file of it.
#include "platform/qt/core/windows.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <cstring>

#include "platform/qt/core/dc.h"
#include "platform/qt/core/handles.h"
#include "platform/qt/core/native_loss.h"
#include "platform/qt/core/queue.h"
#include "platform/qt/core/resize.h"
#include "platform/qt/core/resources.h"
#include "platform/qt/core/widgets.h"
#include "platform/qt/core/window_table.h"

namespace platform::core {

namespace {

// Counts default placements in OuterGeometry, those beside another window included; the count
// modulo 8 picks the cascade step. DestroyAllWindows sets it back to 0.
int& Cascade() {
  static int cascade = 0;
  return cascade;
}

// The last window placed at the default position, for the next to sit beside.
QRect& LastDefaultPlaced() {
  // Null until a window is placed by default, and again after DestroyAllWindows. It holds the size
  // without the frame allowance.
  static QRect last;
  return last;
}

// Room for a window manager's frame (title bar and borders), which a screen's
// work area does not leave, in logical pixels.
constexpr QSize kFrameAllowance(16, 48);

// CW_USEDEFAULT: a client area of about 800 × 600 that fits the screen's work
// area, frame included, in logical pixels whatever the scale factor. A
// window goes to the right of the one placed by default before it when the
// screen has room for it there, so that a second window does not cover the
// first; otherwise to the next cascaded position.
QRect OuterGeometry(int x, int y, int width, int height, int menuHeight) {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect work = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  // A default width replaces the height too, whatever was passed for it. With a work area of 1920
  // × 1040 and a menu 22 high, this gives 800 and min(622, 992) = 622.
  if (width == CW_USEDEFAULT) {
    width = qMin(800, work.width() - kFrameAllowance.width());
    height = qMin(600 + menuHeight, work.height() - kFrameAllowance.height());
  }
  if (x == CW_USEDEFAULT) {
    const QRect& last = LastDefaultPlaced();
    QPoint at;
    // QRect::right() is the last column inside, hence the + 1. In a work area 1920 wide starting
    // at 0, a first window 800 wide ends at 799, so the second fits at 800 (1600 <= 1920); a third
    // would need 2400 and goes to the cascade at (52, 52), the count being 2 by then.
    if (!last.isNull() && last.right() + 1 + width <= work.right() + 1) {
      at = QPoint(last.right() + 1, last.top());
      ++Cascade();
    } else {
      const QPoint step(26, 26);
      at = work.topLeft() + step * (Cascade()++ % 8);
    }
    // The outer qMax wins when the window is larger than the room left, so its top left corner
    // stays in the work area. In a work area 1600 wide, a second window of 800 passes the test
    // above at 800 and is moved to 784 here, to leave room for the frame.
    at.setX(qMax(work.left(), qMin(at.x(), work.right() + 1 - width - kFrameAllowance.width())));
    at.setY(qMax(work.top(), qMin(at.y(), work.bottom() + 1 - height - kFrameAllowance.height())));
    x = at.x();
    y = at.y();
    LastDefaultPlaced() = QRect(x, y, qMax(width, 0), qMax(height, 0));
  }
  return QRect(x, y, qMax(width, 0), qMax(height, 0));
}

// The caller's menu wins over the class's, and a non-empty menuText over menuName. The name may
// point into cls, so it is used at once. A null result means a window without a menu.
HMENU MenuFor(const WindowClass& cls, HMENU given) {
  if (given != nullptr) return given;
  LPCSTR name = cls.menuText.empty() ? cls.menuName : cls.menuText.c_str();
  if (name == nullptr) return nullptr;
  return LoadMenuA(cls.instance, name);
}

// Needs window.frame, which becomes the bar's parent and so deletes it. Null, for no menu or no
// bar made from it, is what SetParts and OpenPopupOf take as "no bar".
QMenuBar* AttachMenuBar(Window& window) {
  if (window.menu == nullptr) return nullptr;
  QMenuBar* bar = CreateMenuBar(window.menu, window.handle);
  if (bar == nullptr) return nullptr;
  bar->setParent(window.frame);
  // A native bar would leave the frame, while LayoutChildren places the bar at the top of the
  // frame and the client under it.
  bar->setNativeMenuBar(false);
  // setParent hides a widget, so the bar must be shown explicitly to appear along with the frame.
  bar->show();
  return bar;
}

void Decorate(Window& window) {
  const WindowClass& cls = window.cls;
  if (cls.icon != nullptr) window.frame->setWindowIcon(IconOf(cls.icon));
  if (cls.cursor != nullptr) window.client->setCursor(CursorOf(cls.cursor));
}

// The order matters: the frame is parent to the client and the bar, the surface needs the client,
// and MenuHeightFor can measure the bar only after SetParts has handed it over.
void Build(Window& window, LPCSTR title, int x, int y, int width, int height) {
  window.frame = new FrameWidget(window.handle);
  window.widget = window.frame;
  window.frame->setWindowTitle(FromCp1252(title));
  window.client = new ClientWidget(window.handle, window.frame);
  window.surface.widget = window.client;
  window.menuBar = AttachMenuBar(window);
  window.frame->SetParts(window.menuBar, window.client);
  // Added to the default height of 600, so that the menu does not eat into the client area. A size
  // given by the caller is the outer one and gets no such addition.
  const int menuHeight = width == CW_USEDEFAULT ? window.frame->MenuHeightFor(800) : 0;
  const QRect outer = OuterGeometry(x, y, width, height, menuHeight);
  window.frame->resize(outer.size());
  window.frame->move(outer.topLeft());
  // Qt holds back the resize event of a widget not yet shown, so the children are laid out by
  // hand; otherwise SyncSurface below would meet a client without its real size.
  window.frame->LayoutChildren();
  Decorate(window);
  SyncSurface(window);
  InvalidateAll(window, true);
}

}  // namespace

// Picks who gets the activation when a window goes: its owner if visible, otherwise the first
// visible top-level found from the highest key down. The hidden window's record must still be in
// the table, or its owner is not found.
void ActivateNextAfter(HWND hidden) {
  Window* gone = LookupWindow(hidden);
  QWidget* next = nullptr;
  if (gone != nullptr) {
    if (Window* owner = LookupWindow(gone->owner); owner != nullptr && owner->widget->isVisible())
      next = owner->widget;
  }
  for (auto it = Windows().rbegin(); next == nullptr && it != Windows().rend(); ++it) {
    QWidget* candidate = it->second->widget;
    // The table may hold records whose widget is gone, and adopted widgets that are children of
    // others; neither can be activated.
    if (it->first != Key(hidden) && candidate != nullptr && candidate->isWindow() &&
        candidate->isVisible())
      next = candidate;
  }
  if (next == nullptr) return;
  next->raise();
  next->activateWindow();
}

namespace {

// Another client destroyed the window's native window. To the procedure that
// is a close: the window is hidden (its native window dropped, made anew by
// the next show) and gets WM_CLOSE. The main window goes the way of
// DefWindowProcA to WM_DESTROY; a window whose procedure hides it on close
// stays hidden with its handle valid; one that neither hides nor destroys
// itself is shown again.
void OnNativeWindowLost(QWidget* topLevel) {
  const HWND handle = HandleOf(topLevel);
  Window* window = LookupWindow(handle);
  // Dialogs are adopted: their own loop notices and ends.
  if (window == nullptr || window->adopted || window->frame == nullptr) return;
  // Read first, because DropNativeWindow hides the frame.
  const bool wasVisible = window->frame->isVisible();
  window->frame->DropNativeWindow();
  ForgetNativeWindowLoss(window->frame);
  // ShowWindow(SW_HIDE) clears this flag and DestroyWindow removes the record, so a flag still set
  // after WM_CLOSE means the procedure did neither.
  window->closingAfterLoss = true;
  SendMessageA(handle, WM_CLOSE, 0, 0);
  // WM_CLOSE may have destroyed the window and freed the record, so the old pointer must not be
  // used again.
  window = LookupWindow(handle);
  if (window != nullptr && window->closingAfterLoss) {
    window->closingAfterLoss = false;
    if (wasVisible) ShowWindow(handle, SW_SHOW);
  }
}

}  // namespace

void WatchForLostWindows() { WatchNativeWindows(OnNativeWindowLost); }

// Handles are copied first because DestroyWindow erases from the table, owned windows along with
// their owner; hence also the fresh lookup for each handle.
void DestroyAllWindows() {
  std::vector<HWND> handles;
  for (const auto& [key, window] : Windows()) handles.push_back(window->handle);
  for (HWND handle : handles) {
    Window* window = LookupWindow(handle);
    if (window != nullptr && !window->adopted) DestroyWindow(handle);
  }
  // What remains here are mainly the adopted records. Their widgets are not deleted, since a
  // record refers to its widget through a QPointer.
  Windows().clear();
  Cascade() = 0;
  LastDefaultPlaced() = QRect();
  // DestroyWindow leaves the frames to deleteLater; this deletes them now, without waiting for an
  // event loop to run again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace platform::core

namespace platform {

// Removes the record without sending WM_DESTROY and without touching the widget. An unknown handle
// has no record to erase.
void ForgetWindow(HWND window) {
  core::DropMessagesFor(window);
  core::Windows().erase(core::Key(window));
}

}  // namespace platform

using platform::core::Window;
using platform::core::WindowOf;

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
  (void)exStyle;
  (void)instance;
  (void)param;
  const platform::core::WindowClass* cls = platform::core::FindClass(className);
  if (cls == nullptr) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  if (style & WS_CHILD) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (parent != nullptr && platform::core::LookupWindow(parent) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // The record is registered before its widgets exist, because they are built with the handle. The
  // class is copied into it.
  auto record = std::make_unique<Window>();
  record->cls = *cls;
  WNDPROC proc = cls->proc;
  record->proc = proc;
  record->owner = parent;
  record->menu = platform::core::MenuFor(*cls, menu);
  HWND handle = platform::core::RegisterWindow(std::move(record));
  platform::core::Build(*platform::core::LookupWindowRaw(handle), windowName, x, y, width, height);
  // A procedure that answers -1 refuses the window; it still gets WM_DESTROY through
  // DestroyWindow, and the caller gets null.
  if (SendMessageA(handle, WM_CREATE, 0, 0) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  // Looked up again, as the procedure may have destroyed the window during WM_CREATE. WM_SIZE
  // carries the width in the low word and the height in the high one: 800 × 600 is 0x02580320.
  if (Window* created = platform::core::LookupWindow(handle)) {
    created->created = true;
    const QSize size = created->surface.logical;
    SendMessageA(handle, WM_SIZE, 0, MAKELPARAM(size.width(), size.height()));
  }
  if (!IsWindow(handle)) return nullptr;
  // Disabled before it is shown, so the user cannot reach it in between.
  if (style & WS_DISABLED) EnableWindow(handle, FALSE);
  if (style & WS_VISIBLE) ShowWindow(handle, SW_SHOW);
  return handle;
}

BOOL DestroyWindow(HWND handle) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  // A procedure that calls DestroyWindow again from WM_DESTROY ends here, so the message is not
  // sent twice.
  if (window->destroying) return TRUE;
  window->destroying = true;
  // Collected first, since the recursion erases from the table being walked. Owned windows are
  // destroyed before their owner gets WM_DESTROY.
  std::vector<HWND> owned;
  for (const auto& [key, other] : platform::core::Windows()) {
    if (other->owner == handle && !other->adopted) owned.push_back(other->handle);
  }
  for (HWND child : owned) DestroyWindow(child);
  // Hidden while the record is still in the table, so that ShowWindow can pass the activation on
  // to the owner or another window.
  if (window->widget->isVisible()) ShowWindow(handle, SW_HIDE);
  SendMessageA(handle, WM_DESTROY, 0, 0);
  // After WM_DESTROY, so that messages posted while it was handled go too.
  platform::core::DropMessagesFor(handle);
  auto found = platform::core::Windows().find(platform::core::Key(handle));
  if (found == platform::core::Windows().end()) return TRUE;
  // Out of the table, the handle is no longer a window, but the record lives until the return: the
  // DCs must be detached from its surface before that surface is freed.
  std::unique_ptr<Window> gone = std::move(found->second);
  platform::core::Windows().erase(found);
  platform::core::DetachDcsFrom(&gone->surface);
  gone->surface.EndPainting();
  if (!gone->adopted && gone->frame != nullptr) {
    gone->frame->hide();
    // Deferred, because the call may come from code still working with the frame. The client and
    // the menu bar go with it as its children; an adopted widget is left to its owner.
    gone->frame->deleteLater();
  }
  return TRUE;
}

BOOL IsWindow(HWND handle) { return platform::core::LookupWindow(handle) != nullptr; }

BOOL IsWindowVisible(HWND handle) {
  Window* window = platform::core::LookupWindow(handle);
  return window != nullptr && window->widget->isVisible();
}

BOOL IsWindowEnabled(HWND handle) {
  Window* window = platform::core::LookupWindow(handle);
  return window != nullptr && window->widget->isEnabled();
}

// Returns whether the window was disabled before, not whether the call worked: enabling a disabled
// window gives TRUE, doing so again gives FALSE, as does an unknown handle.
BOOL EnableWindow(HWND handle, BOOL enable) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  const bool wasDisabled = !window->widget->isEnabled();
  window->widget->setEnabled(enable != FALSE);
  return wasDisabled;
}

namespace {

void ShowAndActivate(QWidget* widget, bool activate) {
  // Qt reads the attribute while showing, so it is set before show() and cleared at the end, lest
  // a later show inherit it.
  widget->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  widget->show();
  if (activate && widget->isWindow()) {
    widget->raise();
    widget->activateWindow();
  }
  widget->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

}  // namespace

// Returns whether the window was visible before, not success.
BOOL ShowWindow(HWND handle, int command) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  QWidget* widget = window->widget;
  const bool wasVisible = widget->isVisible();
  // Tells OnNativeWindowLost that the procedure chose to hide. Done even for a window already
  // hidden, since DropNativeWindow has hidden it by then.
  if (command == SW_HIDE) window->closingAfterLoss = false;
  switch (command) {
    case SW_HIDE:
      if (wasVisible) {
        // Asked before hide(), after which the window would no longer count as active.
        const bool wasActive = widget->isWindow() && widget->isActiveWindow();
        widget->hide();
        if (wasActive) platform::core::ActivateNextAfter(handle);
      }
      return wasVisible;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      widget->showMinimized();
      break;
    case SW_SHOWMAXIMIZED:
      widget->showMaximized();
      break;
    case SW_RESTORE:
      widget->showNormal();
      break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
      ShowAndActivate(widget, false);
      break;
    default:
      ShowAndActivate(widget, true);
      break;
  }
  // A window that comes into view has nothing valid on it, as far as its
  // procedure knows.
  if (!wasVisible && !window->adopted) platform::core::InvalidateAll(*window, true);
  return wasVisible;
}

namespace {

// Names the property that holds a child widget's text, "text" before "title" (a button has the
// first, a group box the second). Null means the window title is used, as for a top-level.
const char* TextProperty(const QWidget* widget) {
  if (widget->isWindow()) return nullptr;
  if (widget->metaObject()->indexOfProperty("text") >= 0) return "text";
  if (widget->metaObject()->indexOfProperty("title") >= 0) return "title";
  return nullptr;
}

}  // namespace

BOOL SetWindowTextA(HWND handle, LPCSTR text) {
  Window* window = WindowOf(handle);
  if (window == nullptr) return FALSE;
  const QString value = platform::FromCp1252(text != nullptr ? text : "");
  if (const char* property = TextProperty(window->widget)) {
    window->widget->setProperty(property, value);
  } else {
    window->widget->setWindowTitle(value);
  }
  return TRUE;
}

int GetWindowTextA(HWND handle, LPSTR buffer, int bufferSize) {
  if (buffer == nullptr || bufferSize <= 0) return 0;
  buffer[0] = '\0';
  Window* window = WindowOf(handle);
  if (window == nullptr) return 0;
  const char* property = TextProperty(window->widget);
  const QString value = property != nullptr ? window->widget->property(property).toString()
                                            : window->widget->windowTitle();
  const QByteArray bytes = platform::ToCp1252(value);
  // One byte is kept for the terminator: with a buffer of 5, "Settings" becomes "Sett" and 4 is
  // returned. A character is one byte in Windows-1252, so the cut cannot split one.
  const int copied = static_cast<int>(qMin<qsizetype>(bytes.size(), bufferSize - 1));
  std::memcpy(buffer, bytes.constData(), static_cast<size_t>(copied));
  buffer[copied] = '\0';
  return copied;
}

// The focus may sit on an inner widget without a handle, so the nearest ancestor that has one
// answers.
HWND GetFocus() {
  for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    if (HWND handle = platform::HandleOf(widget)) return handle;
  }
  return nullptr;
}

HWND SetFocus(HWND handle) {
  const HWND previous = GetFocus();
  if (handle == nullptr) {
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    return previous;
  }
  Window* window = WindowOf(handle);
  if (window == nullptr) return nullptr;
  // Our own windows take keys through the client widget; an adopted one has no client and takes
  // the focus itself.
  QWidget* target = window->client != nullptr ? window->client : window->widget.data();
  if (target->window()->isVisible() && !target->window()->isActiveWindow())
    target->window()->activateWindow();
  target->setFocus(Qt::OtherFocusReason);
  return previous;
}

HWND GetActiveWindow() { return platform::HandleOf(QApplication::activeWindow()); }

BOOL SetForegroundWindow(HWND handle) {
  Window* window = WindowOf(handle);
  if (window == nullptr || !window->widget->isVisible()) return FALSE;
  QWidget* top = window->widget->window();
  top->raise();
  top->activateWindow();
  // activateWindow only asks the window manager; this makes Qt count the window as active at once,
  // so GetActiveWindow agrees right after the call.
  QApplication::setActiveWindow(top);
  return TRUE;
}

HMENU GetMenu(HWND handle) {
  Window* window = WindowOf(handle);
  return window == nullptr ? nullptr : window->menu;
}

namespace {

// The popup of the bar whose mnemonic is `letter`, opened as Alt+letter opens
// it; nothing when the window has no such popup.
void OpenPopupOf(HWND handle, char letter) {
  // Both sides are lowercased: 'F' looks for "&f" and finds "&File". The first match wins, and
  // entries without a popup are passed over.
  Window* window = WindowOf(handle);
  QMenuBar* bar = window != nullptr ? window->menuBar : nullptr;
  if (bar != nullptr) {
    const QString wanted = QStringLiteral("&") + QChar(letter).toLower();
    for (QAction* action : bar->actions()) {
      if (action->menu() != nullptr && action->text().toLower().contains(wanted)) {
        bar->setActiveAction(action);
        return;
      }
    }
  }
}

}  // namespace

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      // Windows keeps the low four bits of a WM_SYSCOMMAND wParam for itself, so they are masked
      // off before comparing. lParam holds the letter.
      if ((wParam & 0xFFF0) == SC_KEYMENU) OpenPopupOf(window, static_cast<char>(lParam));
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_PAINT: {
      // Validates, so an unhandled paint does not come back forever.
      PAINTSTRUCT paint;
      if (BeginPaint(window, &paint) != nullptr) EndPaint(window, &paint);
      return 0;
    }
    // 0 also lets creation go on when a procedure passes WM_CREATE here, as CreateWindowExA gives
    // up only on -1.
    default:
      return 0;
  }
}
