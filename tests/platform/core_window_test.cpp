// Classes and windows: registration by name, creation messages, the class's
// menu bar and icon from a module, default geometry, activation, geometry
// calls, and widgets adopted from elsewhere.
#include <QLabel>
#include <cstring>
#include <vector>

#include "platform/qt/bridge.h"
#include "platform/resource_types.h"
#include "tests/platform/core_fixture.h"

namespace core_test {
namespace {

// A 16 × 16 icon of one 32-bit image, black with an opaque mask.
std::vector<unsigned char> TinyIco() {
  // Writes the file in its stored order: a 6-byte header, one 16-byte directory entry, then the
  // image with its 40-byte header, pixels and mask, 1150 bytes in all. The sizes and the offset in
  // the directory must agree with what is appended later.
  std::vector<unsigned char> bytes;
  // Low byte first, as the icon format requires; put32 builds on it and writes the low half first.
  auto put16 = [&](unsigned v) {
    bytes.push_back(v & 0xFF);
    bytes.push_back((v >> 8) & 0xFF);
  };
  auto put32 = [&](unsigned v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  // Pixels take 4 bytes each, 1024 in all. The mask has one bit per pixel, and its 2-byte rows are
  // padded to 4, so 16 rows make 64.
  const unsigned pixels = 16 * 16 * 4, mask = 16 * 4;
  put16(0);
  put16(1);
  put16(1);  // header: an icon, one image
  bytes.push_back(16);
  bytes.push_back(16);
  bytes.push_back(0);
  bytes.push_back(0);
  put16(1);
  put16(32);
  // The size of the image data, 40 + 1024 + 64 = 1128, followed by its offset, 6 + 16 = 22.
  put32(40 + pixels + mask);
  put32(22);
  put32(40);
  put32(16);
  put32(32);
  put16(1);
  put16(32);  // BITMAPINFOHEADER, height doubled
  put32(0);
  put32(pixels + mask);
  put32(0);
  put32(0);
  put32(0);
  put32(0);
  // Stored as 00 00 00 FF, that is blue, green and red at zero and alpha at full.
  for (unsigned i = 0; i < 16 * 16; ++i) put32(0xFF000000u);
  for (unsigned i = 0; i < mask; ++i) bytes.push_back(0);
  return bytes;
}

const std::vector<unsigned char>& Ico() {
  // kIcons keeps a raw pointer into this vector, so it must live as long as the program. Being
  // local to the function, it is built on first use, in time for the initializer of kIcons.
  static const std::vector<unsigned char> ico = TinyIco();
  return ico;
}

// The header promises one image but the directory entry stops after two bytes, so loading has to
// fail without reading past the end.
const unsigned char kBroken[] = {0, 0, 1, 0, 1, 0, 9, 9};

// MF_END marks the last item of its level. Both carry it: the popup is the only entry of the bar,
// the exit item the only one in the popup.
const platform::MenuItemTemplate kMenuItems[] = {
    {MF_POPUP | MF_END, 0, "&File"},
    {MF_STRING | MF_END, 101, "E&xit"},
};
const platform::MenuTemplate kMenus[] = {
    {"PROBE", MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN), kMenuItems, 2}};
const platform::IconResource kIcons[] = {
    {"PROBE", 0, Ico().data(), Ico().size()},
    {"BROKEN", 0, kBroken, sizeof kBroken},
};
// The numbers are the lengths of the arrays before them and must change with kMenus and kIcons.
const platform::ModuleResources kModule = {kMenus, 1, nullptr, 0, kIcons, 2};

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Uses the fixture's log, so Order and MessagesOf also work for windows of the classes
  // registered here. Logging comes before the default handling, which may itself send further
  // messages.
  CoreTest::Log().push_back({window, message, wParam, lParam});
  return DefWindowProcA(window, message, wParam, lParam);
}

class WindowTest : public CoreTest {
 protected:
  ATOM Register(const char* name, HINSTANCE instance = nullptr, const char* menu = nullptr) {
    WNDCLASSA cls = {};
    cls.style = CS_HREDRAW | CS_VREDRAW;
    cls.lpfnWndProc = PlainProc;
    cls.hInstance = instance;
    cls.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    cls.lpszMenuName = menu;
    cls.lpszClassName = name;
    // Only a class with a module gets an icon, since the name is looked up in that module's
    // resources. The lower-case name also has to match "PROBE".
    if (instance != nullptr) cls.hIcon = LoadIconA(instance, "probe");
    return RegisterClassA(&cls);
  }
};

TEST_F(WindowTest, ClassesAreFoundRegardlessOfCaseAndRegisteredOnce) {
  EXPECT_NE(Register("Verticello"), 0);
  SetLastError(0);
  // Differs from the first name only in case and must still collide.
  EXPECT_EQ(Register("VERTICELLO"), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  EXPECT_NE(CreateWindowExA(0, "verticello", "x", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, nullptr,
                            nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_EQ(CreateWindowExA(0, "Nobody", "x", 0, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
  EXPECT_TRUE(UnregisterClassA("VeRtIcElLo", nullptr));
  EXPECT_FALSE(UnregisterClassA("Verticello", nullptr));
  // Unregistering has freed the name, so the same registration works again.
  EXPECT_NE(Register("Verticello"), 0);
  WNDCLASSA nameless = {};
  nameless.lpfnWndProc = PlainProc;
  EXPECT_EQ(RegisterClassA(&nameless), 0);
  EXPECT_EQ(RegisterClassA(nullptr), 0);
}

TEST_F(WindowTest, CreationSendsCreateThenSizeAndStaysHiddenUntilShown) {
  Register("Plain");
  HWND window = CreateWindowExA(0, "Plain", "T", WS_OVERLAPPEDWINDOW, 10, 20, 240, 160, nullptr,
                                nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Order(), (std::vector<UINT>{WM_CREATE, WM_SIZE}));
  // Without a menu the client area gets the full size asked for; the width is in the low word and
  // the height in the high word.
  EXPECT_EQ(Log()[1].lParam, MAKELPARAM(240, 160));
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_FALSE(ShowWindow(window, SW_SHOWNORMAL));
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_TRUE(ShowWindow(window, SW_SHOW));
  // WS_VISIBLE shows it at once.
  HWND shown = CreateWindowExA(0, "Plain", "T", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50, 50,
                               nullptr, nullptr, nullptr, nullptr);
  EXPECT_TRUE(IsWindowVisible(shown));
}

TEST_F(WindowTest, DefaultGeometryFitsTheScreenAndClientStartsBelowTheMenuBar) {
  HINSTANCE module = platform::RegisterModule(&kModule);
  // Registering the same resources twice must give the same handle, not a second module.
  EXPECT_EQ(platform::RegisterModule(&kModule), module);
  Register("WithMenu", module, "probe");
  HWND window =
      CreateWindowExA(0, "WithMenu", "T", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, module, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_NE(GetMenu(window), nullptr);
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  EXPECT_LE(outer.right - outer.left, 800);
  EXPECT_LE(client.bottom, 600);
  EXPECT_GT(client.bottom, 200);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  EXPECT_EQ(origin.x, outer.left);
  EXPECT_GT(origin.y, outer.top + 10);  // the menu bar sits above the client area
  // The client area reaches the bottom edge of the window, so the menu bar accounts for the whole
  // difference in height.
  EXPECT_EQ(outer.bottom - origin.y, client.bottom);
}

TEST_F(WindowTest, IconsLoadByNameRegardlessOfCase) {
  HINSTANCE module = platform::RegisterModule(&kModule);
  HICON icon = LoadIconA(module, "Probe");
  EXPECT_NE(icon, nullptr);
  // Asking again in another case gives the same handle, not a second icon.
  EXPECT_EQ(LoadIconA(module, "PROBE"), icon);
  SetLastError(0);
  EXPECT_EQ(LoadIconA(module, "missing"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  // The name exists but its data cannot be decoded, so the answer is null just as for a missing
  // one.
  EXPECT_EQ(LoadIconA(module, "broken"), nullptr);
  EXPECT_EQ(LoadIconA(reinterpret_cast<HINSTANCE>(uintptr_t{0x1234}), "probe"), nullptr);
  EXPECT_NE(LoadCursorA(nullptr, IDC_ARROW), nullptr);
  EXPECT_EQ(LoadCursorA(module, "nothing"), nullptr);
}

TEST_F(WindowTest, GeometryCallsAgreeWithEachOther) {
  HWND window = MakeWindow(200, 150);
  ASSERT_TRUE(MoveWindow(window, 100, 120, 300, 200, FALSE));
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  EXPECT_EQ(outer.left, 100);
  EXPECT_EQ(outer.top, 120);
  // Right and bottom are position plus size: 100 + 300 and 120 + 200.
  EXPECT_EQ(outer.right, 400);
  EXPECT_EQ(outer.bottom, 320);
  // The client rectangle starts at (0, 0), so its right and bottom are both its size and its far
  // corner. Converting that corner and the origin must keep their distance.
  POINT corner = {client.right, client.bottom};
  ClientToScreen(window, &corner);
  EXPECT_LE(corner.x, outer.right);
  EXPECT_LE(corner.y, outer.bottom);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  EXPECT_EQ(corner.x - origin.x, client.right);
  EXPECT_FALSE(GetClientRect(window, nullptr));
}

TEST_F(WindowTest, HidingTheActiveWindowActivatesAnotherOne) {
  HWND first = MakeWindow();
  HWND second = MakeWindow();
  // Activation is settled by events, so they have to run before the active window is asked for,
  // here and after the hide.
  platform::testing::ProcessEvents();
  ASSERT_EQ(GetActiveWindow(), second);
  ShowWindow(second, SW_HIDE);
  platform::testing::ProcessEvents();
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(SetFocus(first), GetFocus());
  EXPECT_EQ(GetFocus(), first);
}

TEST_F(WindowTest, EnableWindowAnswersWhetherItWasDisabled) {
  HWND window = MakeWindow();
  EXPECT_TRUE(IsWindowEnabled(window));
  // The answer is whether the window was disabled before: FALSE on this call, TRUE on the one that
  // enables it again.
  EXPECT_FALSE(EnableWindow(window, FALSE));
  EXPECT_FALSE(IsWindowEnabled(window));
  EXPECT_TRUE(EnableWindow(window, TRUE));
  EXPECT_TRUE(IsWindowEnabled(window));
}

TEST_F(WindowTest, AdoptedWidgetsReceiveMessagesAndWindowCallsUntilForgotten) {
  // The test owns the label. Forgetting the handle leaves the widget alive, so it can be adopted a
  // second time and is deleted here at the end.
  auto* label = new QLabel(QStringLiteral("adopted"));
  std::vector<UINT> got;
  HWND owner = MakeWindow();
  HWND adopted = platform::AdoptWindow(
      label,
      [&got](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
        got.push_back(message);
        return 42;
      },
      owner);
  ASSERT_NE(adopted, nullptr);
  EXPECT_EQ(platform::TopLevelOf(adopted), label);
  EXPECT_EQ(platform::HandleOf(label), adopted);
  EXPECT_EQ(platform::OwnerOf(adopted), owner);
  // The sent message reaches the callback at once and brings back its 42; the posted one below
  // arrives only when events are processed.
  EXPECT_EQ(SendMessageA(adopted, WM_USER, 0, 0), 42);
  PostMessageA(adopted, WM_USER + 1, 0, 0);
  platform::testing::ProcessEvents();
  EXPECT_EQ(got, (std::vector<UINT>{WM_USER, WM_USER + 1}));
  EXPECT_TRUE(MoveWindow(adopted, 10, 20, 120, 40, FALSE));
  RECT rect;
  GetWindowRect(adopted, &rect);
  EXPECT_EQ(rect.right - rect.left, 120);
  ShowWindow(adopted, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(adopted));
  EXPECT_TRUE(SetWindowTextA(adopted, "K\xF6nisberg"));
  // The single byte 0xF6 must become U+00F6, so the title was converted from Windows-1252 and not
  // taken as UTF-8.
  EXPECT_EQ(label->windowTitle(), QString::fromUtf8("K\u00f6nisberg"));
  EXPECT_EQ(GetDC(adopted), nullptr);  // no surface of ours to draw on
  platform::ForgetWindow(adopted);
  EXPECT_FALSE(IsWindow(adopted));
  EXPECT_EQ(platform::HandleOf(label), nullptr);
  // A widget deleted behind our back leaves a stale handle, not a crash.
  HWND again = platform::AdoptWindow(
      label, [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; }, nullptr);
  delete label;
  EXPECT_FALSE(IsWindow(again));
  // The callback would also answer 0, so it is the IsWindow check above that tells the handle is
  // stale.
  EXPECT_EQ(SendMessageA(again, WM_USER, 0, 0), 0);
}

// Another client destroying a window's native window is a close the procedure
// answers: hidden, it keeps its handle and comes back at the next show; kept
// open, it is shown again at once; left to DefWindowProcA, it is destroyed.
TEST_F(WindowTest, AWindowDestroyedFromOutsideIsClosedTheProcedureWay) {
  enum class OnClose { Hide, Ignore, Default };
  for (OnClose onClose : {OnClose::Hide, OnClose::Ignore, OnClose::Default}) {
    SCOPED_TRACE(static_cast<int>(onClose));
    HWND window = MakeWindow();
    Hook() = [onClose](HWND w, UINT message, WPARAM, LPARAM) {
      // False leaves the message to the fixture's procedure; true claims it, so a WM_CLOSE goes no
      // further than this hook.
      if (message != WM_CLOSE || onClose == OnClose::Default) return false;
      if (onClose == OnClose::Hide) ShowWindow(w, SW_HIDE);
      return true;
    };
    // Drops the messages of creation and of the round before, so the counts below belong to this
    // close alone.
    Log().clear();
    ASSERT_TRUE(platform::testing::DestroyFromOutside(window));
    platform::testing::ProcessEvents();
    EXPECT_EQ(MessagesOf(WM_CLOSE).size(), 1u);
    EXPECT_EQ(IsWindow(window), onClose != OnClose::Default);
    EXPECT_EQ(IsWindowVisible(window), onClose == OnClose::Ignore);
    EXPECT_EQ(MessagesOf(WM_DESTROY).size(), onClose == OnClose::Default ? 1u : 0u);
    if (onClose == OnClose::Hide) {
      ShowWindow(window, SW_SHOW);
      platform::testing::ProcessEvents();
      EXPECT_TRUE(IsWindowVisible(window));
      // The native window was destroyed, so showing the window has to give the widget a new one
      // under the same handle.
      EXPECT_TRUE(platform::TopLevelOf(window)->windowHandle() != nullptr);
    }
    // The hook is cleared first, so that neither the destruction nor the next round's window runs
    // through this round's answer. In the Default round the window is already gone and
    // DestroyWindow merely fails.
    Hook() = nullptr;
    DestroyWindow(window);
  }
}

}  // namespace
}  // namespace core_test
