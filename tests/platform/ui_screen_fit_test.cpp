// Windows and boxes that fit the screen, run at scale factors 1 and 2 (at 2
// the offscreen screen is smaller than the default window in logical pixels):
// a default-sized window leaves room for a window manager's frame, and a
// message box is wide enough for its caption.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>

#include "platform/qt/bridge.h"
#include "tests/platform/ui_fixture.h"

namespace ui_test {
namespace {

using platform::testing::KeyClickMessageBox;
using platform::testing::RunSoon;

class ScreenFitTest : public UiTest {};

QRect WorkArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

HWND CreateDefaultWindow(const char* title) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = Module();
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  windowClass.lpszMenuName = "uitestmenu";
  windowClass.lpszClassName = "FitTestWindow";
  RegisterClassA(&windowClass);
  HWND window =
      CreateWindowExA(0, "FitTestWindow", title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, Module(), nullptr);
  ShowWindow(window, SW_SHOW);
  platform::testing::ProcessEvents();
  return window;
}

TEST_F(ScreenFitTest, DefaultWindowsFitTheWorkAreaWithRoomForATitleBar) {
  const QRect work = WorkArea();
  for (const char* title : {"Primo", "Secondo"}) {
    HWND window = CreateDefaultWindow(title);
    const QRect outer = platform::TopLevelOf(window)->frameGeometry();
    EXPECT_TRUE(work.contains(outer)) << title << ": " << outer.x() << "," << outer.y() << " "
                                      << outer.width() << "x" << outer.height();
    EXPECT_LE(outer.height() + 24, work.height()) << title << ": no room for a title bar";
    RECT client;
    ASSERT_TRUE(GetClientRect(window, &client));
    EXPECT_GT(client.right, 0);
    EXPECT_GT(client.bottom, 0);
  }
}

TEST_F(ScreenFitTest, MessageBoxIsAtLeastAsWideAsItsCaptionNeeds) {
  HWND window = CreateTestWindow();
  struct Case {
    const char* caption;
    const char* text;
  } cases[] = {
      {"K\xF6nisberg", "3"},  // a graph's name over a one-line result
      {"Verticello", ""},
      {"Un nome di grafo decisamente lungo per una finestra", "x"},
  };
  for (const Case& c : cases) {
    int width = 0;
    int caption = 0;
    RunSoon([&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        width = box->width();
        QFont bold = box->font();
        bold.setBold(true);
        caption = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
      }
      KeyClickMessageBox(VK_RETURN);
    });
    EXPECT_EQ(MessageBoxA(window, c.text, c.caption, MB_ICONINFORMATION), IDOK);
    ASSERT_GT(caption, 0) << c.caption;
    // Three title-bar buttons of about 30 pixels and the window icon beside the
    // text; never wider than the screen, though.
    EXPECT_GE(width, qMin(caption + 100, WorkArea().width())) << c.caption;
    EXPECT_LE(width, WorkArea().width()) << c.caption;
  }
}

}  // namespace
}  // namespace ui_test
