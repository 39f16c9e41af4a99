// Qt's file and print dialogs opened and cancelled again and again, each one
// painted with its folder listed: after the first few, a dialog must leave no
// memory behind. Every fresh icon a dialog painted used to stay in Qt's pixmap
// cache, about 20 KB a file dialog.
#include <gtest/gtest.h>
#include <malloc.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/testing.h"
#include "platform/win32.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's allocator keeps no malloc statistics; it counts for itself.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using platform::testing::ProcessEvents;
using platform::testing::RunSoon;

constexpr int kEntries = 6;  // five files and a folder

int64_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

// The heap once what the last dialog left for later (deferred deletions,
// posted events) is done: the least of a few readings a moment apart.
int64_t SettledHeap() {
  int64_t least = INT64_MAX;
  for (int i = 0; i < 5; ++i) {
    ProcessEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(20);
    least = std::min(least, HeapInUse());
  }
  return least;
}

QDialog* OpenQtDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!widget->isVisible()) continue;
    if (qobject_cast<QFileDialog*>(widget) != nullptr) return static_cast<QDialog*>(widget);
    if (qobject_cast<QPrintDialog*>(widget) != nullptr) return static_cast<QDialog*>(widget);
  }
  return nullptr;
}

// Once the open dialog shows what a person would see (a file dialog its
// folder's entries), paints all of it and cancels it with Escape.
void CancelOncePainted() {
  RunSoon([] {
    QDialog* dialog = OpenQtDialog();
    ASSERT_NE(dialog, nullptr);
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
      auto* list = files->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
      ASSERT_NE(list, nullptr);
      EXPECT_TRUE(QTest::qWaitFor(
          [list] { return list->model()->rowCount(list->rootIndex()) >= kEntries; }, 5000));
    }
    dialog->grab();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
}

class DialogMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt's dialogs keep their settings; these go to a test folder of their own.
    QStandardPaths::setTestModeEnabled(true);
    platform::testing::ResetPlatform();
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "DialogOwner";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    owner_ = CreateWindowExA(0, "DialogOwner", "Owner", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200,
                             nullptr, nullptr, nullptr, nullptr);
    ShowWindow(owner_, SW_SHOW);
    ProcessEvents();
    char name[] = "/tmp/verticello-dialogs-XXXXXX";
    folder_ = mkdtemp(name);
    for (int i = 1; i < kEntries; ++i) {
      std::ofstream(folder_ + "/grafo" + std::to_string(i) + ".graphml") << "<graphml/>";
    }
    std::filesystem::create_directory(folder_ + "/altri");
  }
  void TearDown() override {
    platform::testing::ResetPlatform();
    std::filesystem::remove_all(folder_);
  }

  BOOL AskFileName(BOOL (*ask)(OPENFILENAMEA*)) {
    char path[260] = "grafo.graphml";
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = owner_;
    ofn.lpstrFilter = "Grafi GraphML (*.graphml)\0*.graphml\0Tutti i file\0*.*\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof path;
    ofn.lpstrInitialDir = folder_.c_str();
    ofn.lpstrDefExt = "graphml";
    return ask(&ofn);
  }

  BOOL AskPrinter() {
    PRINTDLGA pd{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = owner_;
    pd.Flags = PD_RETURNDC;
    return PrintDlgA(&pd);
  }

  HWND owner_ = nullptr;
  std::string folder_;
};

TEST_F(DialogMemoryTest, AfterTheFirstFewADialogLeavesNoMemoryBehind) {
  struct Case {
    const char* name;
    std::function<BOOL()> open;
  };
  const Case cases[] = {
      {"open", [this] { return AskFileName(GetOpenFileNameA); }},
      {"save", [this] { return AskFileName(GetSaveFileNameA); }},
      {"print", [this] { return AskPrinter(); }},
  };
  // Qt fills caches of its own (fonts, style, settings) over the first few
  // dozen dialogs. A dialog with fresh icons kept about 20 KB (file) or 3.7 KB
  // (print, where its buttons have icons) each; with shared ones under 150
  // bytes, up to about 650 on a machine busy with other X tests.
  constexpr int kWarmUpRounds = 32;
  constexpr int kMeasured = 40;
  constexpr int64_t kMostBytesEach = 1500;
  auto openAndCancel = [&](const Case& c) {
    CancelOncePainted();
    ASSERT_FALSE(c.open());
    ASSERT_EQ(CommDlgExtendedError(), 0u);
  };
  for (int i = 0; i < kWarmUpRounds; ++i) {
    for (const Case& c : cases) openAndCancel(c);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t before = SettledHeap();
    for (int i = 0; i < kMeasured; ++i) openAndCancel(c);
    const int64_t each = (SettledHeap() - before) / kMeasured;
    EXPECT_LT(each, kMostBytesEach) << "bytes kept for each " << c.name << " dialog";
    EXPECT_TRUE(IsWindowEnabled(owner_));
  }
}

}  // namespace
