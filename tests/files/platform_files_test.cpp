// The platform's file services on Qt's offscreen platform: the real file
// dialog answered through its own field, printing to PDF through the seam,
// pictures, accelerators, and message boxes with a choice of answers.
#include <gtest/gtest.h>

#include <QAbstractProxyModel>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTest>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/picture.h"
#include "platform/printing.h"
#include "platform/resource_types.h"
#include "platform/testing.h"
#include "platform/testing_files.h"
#include "platform/win32.h"
#include "tests/files/files_support.h"

namespace {

using platform::testing::ProcessEvents;
using platform::testing::RunSoon;

constexpr WORD kSave = 40101;
constexpr WORD kSaveAs = 40102;

// Both entries share the key S and differ only in FSHIFT, so the match has to compare the
// modifiers exactly: Ctrl+Shift+S must not give kSave.
const ACCEL kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'S', kSave},
    {FVIRTKEY | FCONTROL | FSHIFT, 'S', kSaveAs},
};
// The last number is the length of kAccelerators and must grow with it.
const platform::AcceleratorTable kTable = {"TASTI", 0, kAccelerators, 2};
const platform::ModuleResources kModule = {nullptr, 0, nullptr, 0, nullptr, 0, &kTable, 1};

// The wParam of each WM_COMMAND in order of arrival. It is a global because the window procedure
// has no access to the fixture.
std::vector<WPARAM> g_commands;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) g_commands.push_back(wParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

// Reads in binary, so the bytes come back unchanged. A file that cannot be opened gives an empty
// string, which then fails the caller's check of the content.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// Gives each test a freshly reset platform, a visible window to own the dialogs and a folder of
// its own. The module is registered first because its instance is needed both by the window class
// and for loading the accelerators.
class PlatformFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::testing::ResetPlatform();
    g_commands.clear();
    instance_ = platform::RegisterModule(&kModule);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.hInstance = instance_;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "FilesTest";
    ASSERT_NE(RegisterClassA(&windowClass), 0);
    window_ = CreateWindowExA(0, "FilesTest", "Files", WS_OVERLAPPEDWINDOW, 10, 10, 300, 200,
                              nullptr, nullptr, instance_, nullptr);
    ShowWindow(window_, SW_SHOW);
    ProcessEvents();
  }
  void TearDown() override { platform::testing::ResetPlatform(); }

  // Builds a request around the caller's buffer, which holds the suggested name on entry and the
  // chosen path on return, so it must outlive the dialog call.
  OPENFILENAMEA Request(char* buffer, DWORD size) {
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = window_;
    // Pairs of label and pattern, each ended by a null. The last written null and the literal's
    // own one together make the double null that ends the list.
    ofn.lpstrFilter = "Grafi GraphML (*.graphml)\0*.graphml\0Tutti i file\0*.*\0";
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer;
    ofn.nMaxFile = size;
    ofn.lpstrDefExt = "graphml";
    ofn.Flags = OFN_OVERWRITEPROMPT;
    return ofn;
  }

  HINSTANCE instance_ = nullptr;
  HWND window_ = nullptr;
  files_test::TempFolder folder_;
};

// Finds the file dialog on screen, or null when there is none. Hidden ones are passed over, since
// a dialog may still exist after it has closed.
QFileDialog* OpenFileDialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

// Types into the dialog's own name field and presses Return, as a user does.
void AnswerDialog(const QString& name) {
  // The dialog call blocks the test, so the answer is queued beforehand and runs inside the
  // dialog's event loop. By then this function has returned, which is why the name is captured by
  // value.
  RunSoon([name] {
    QFileDialog* dialog = OpenFileDialog();
    ASSERT_NE(dialog, nullptr);
    // The object name belongs to Qt's own dialog widget; a native dialog would have no such child.
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
  });
}

TEST_F(PlatformFilesTest, TheRealSaveDialogReturnsTheTypedPathWithTheDefaultExtension) {
  char path[260] = "grafo";
  OPENFILENAMEA ofn = Request(path, sizeof path);
  AnswerDialog(QString::fromStdString(folder_.Path("primo")));
  ASSERT_TRUE(GetSaveFileNameA(&ofn));
  const std::string expected = folder_.Path("primo.graphml");
  EXPECT_STREQ(path, expected.c_str());
  // Both offsets are indexes into the returned path: in "/t/primo.graphml" the name starts at 3
  // and the extension, past its dot, at 9.
  EXPECT_STREQ(path + ofn.nFileOffset, "primo.graphml");
  EXPECT_STREQ(path + ofn.nFileExtension, "graphml");
  EXPECT_EQ(ofn.nFilterIndex, 1u);
  EXPECT_TRUE(IsWindowEnabled(window_));  // the owner is given back
}

// All three calls return false, and only CommDlgExtendedError tells them apart: 0 for a cancelled
// dialog, otherwise the reason for the refusal.
TEST_F(PlatformFilesTest, CancelledOrRefusedChoicesSayWhy) {
  char path[260] = "";
  OPENFILENAMEA ofn = Request(path, sizeof path);
  RunSoon([] {
    ASSERT_NE(OpenFileDialog(), nullptr);
    QTest::keyClick(OpenFileDialog(), Qt::Key_Escape);
  });
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), 0u);

  // A name with no Windows-1252 spelling is refused, not mangled.
  AnswerDialog(QString::fromStdString(folder_.Path("")) + QStringLiteral("\u56FE.graphml"));
  EXPECT_FALSE(GetSaveFileNameA(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_INVALIDFILENAME));

  char small[8];
  OPENFILENAMEA tight = Request(small, sizeof small);
  // From here the responder answers in place of the dialog, so nothing is queued for this call.
  platform::testing::SetFileDialogResponder(
      [](const platform::testing::FileDialogCall&) { return std::string("/tmp/lungo.graphml"); });
  EXPECT_FALSE(GetSaveFileNameA(&tight));
  EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
  WORD needed = 0;
  // When the buffer is too small, its first two bytes carry the size needed, counting the final
  // null: 18 characters and 1 make 19. The copy avoids reading a WORD through a char buffer.
  std::memcpy(&needed, small, sizeof needed);
  EXPECT_EQ(needed, std::strlen("/tmp/lungo.graphml") + 1);
}

// Whatever the desktop's language, the list speaks the program's: sizes,
// dates and the folders' type.
TEST_F(PlatformFilesTest, TheOpenDialogListsSizesDatesAndFoldersInItalian) {
  { std::ofstream(folder_.Path("a.graphml")) << "<graphml/>"; }
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder_.Path("cartella"))));
  const QLocale shown = QLocale::system();
  // The default locale is shared by the whole process, so it is set back once the dialog has
  // closed.
  QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
  char path[260] = "";
  OPENFILENAMEA ofn = Request(path, sizeof path);
  const std::string folder = folder_.Path("");
  ofn.lpstrInitialDir = folder.c_str();
  std::map<QString, QStringList> rows;
  // The rows can be filled by reference because GetOpenFileNameA does not return until this step
  // has closed the dialog.
  RunSoon([&rows, folder] {
    QFileDialog* dialog = OpenFileDialog();
    ASSERT_NE(dialog, nullptr);
    QAbstractProxyModel* list = dialog->proxyModel();
    ASSERT_NE(list, nullptr);
    auto* files = qobject_cast<QFileSystemModel*>(list->sourceModel());
    ASSERT_NE(files, nullptr);
    // The rows are read through the proxy, whose texts are the ones the user sees, so the folder's
    // index has to be mapped out of the file system model first.
    const QModelIndex root = list->mapFromSource(files->index(QString::fromStdString(folder)));
    // QFileSystemModel fills itself from another thread, so the file and the folder appear only
    // after a while.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->rowCount(root) >= 2; }));
    for (int row = 0; row < list->rowCount(root); ++row) {
      QStringList columns;
      // Column 0 is the name, used as the map's key. Size, type and date are columns 1 to 3 and
      // land at positions 0 to 2 of the list.
      for (int column = 1; column < 4; ++column)
        columns << list->index(row, column, root).data().toString();
      rows[list->index(row, 0, root).data().toString()] = columns;
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_FALSE(GetOpenFileNameA(&ofn));
  QLocale::setDefault(shown);
  ASSERT_EQ(rows.count(QStringLiteral("a.graphml")), 1u);
  ASSERT_EQ(rows.count(QStringLiteral("cartella")), 1u);
  const QStringList file = rows[QStringLiteral("a.graphml")];
  // The content "<graphml/>" written above is ten characters long.
  EXPECT_EQ(file[0], QStringLiteral("10 byte"));
  const QString today =
      QLocale(QLocale::Italian).toString(QDate::currentDate(), QLocale::ShortFormat);
  // Only the start is compared, since the time of day follows the date.
  EXPECT_TRUE(file[2].startsWith(today)) << file[2].toStdString();
  EXPECT_EQ(rows[QStringLiteral("cartella")][1], QStringLiteral("Cartella"));
}

// Follows the whole print sequence once with one page and once with two, so that the page count in
// the PDF is seen to follow the StartPage and EndPage pairs.
TEST_F(PlatformFilesTest, PrintsScaledPagesToAPdfThroughTheSeam) {
  for (int pages : {1, 2}) {
    SCOPED_TRACE(pages);
    const std::string pdf = folder_.Path("stampa" + std::to_string(pages) + ".pdf");
    platform::testing::PrintToFile(pdf.c_str());
    PRINTDLGA pd{};
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = window_;
    pd.Flags = PD_RETURNDC | PD_NOPAGENUMS;
    ASSERT_TRUE(PrintDlgA(&pd));
    ASSERT_NE(pd.hDC, nullptr);
    const int width = GetDeviceCaps(pd.hDC, HORZRES);
    EXPECT_GT(width, 1000);  // device pixels of a page, not of a screen
    DOCINFOA info{sizeof info, "Verticello", nullptr, nullptr, 0};
    ASSERT_GT(StartDocA(pd.hDC, &info), 0);
    for (int page = 0; page < pages; ++page) {
      ASSERT_GT(StartPage(pd.hDC), 0);
      // The isotropic mode uses one scale for both axes, and the window extent must be set before
      // the viewport extent. On a page of 2000 by 3000 pixels the 300 by 200 drawing is scaled by
      // 2000/300, about 6.7, the smaller of the two ratios.
      SetMapMode(pd.hDC, MM_ISOTROPIC);
      SetWindowExtEx(pd.hDC, 300, 200, nullptr);
      SetViewportExtEx(pd.hDC, width, GetDeviceCaps(pd.hDC, VERTRES), nullptr);
      EXPECT_TRUE(Ellipse(pd.hDC, 10, 10, 290, 190));
      ASSERT_GT(EndPage(pd.hDC), 0);
    }
    // The file is read only after the document has ended and its device context is gone.
    ASSERT_GT(EndDoc(pd.hDC), 0);
    EXPECT_TRUE(DeleteDC(pd.hDC));
    const std::string bytes = Slurp(pdf);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_EQ(files_test::PdfPageCount(bytes), pages);
  }
  EXPECT_EQ(platform::testing::LiveGdiObjectCount(), 0);
}

// Qt's own dialog would put a typed relative name in the home folder.
TEST_F(PlatformFilesTest, TheRealPrintDialogWritesARelativeNameInTheDocumentsFolder) {
  // With a printer installed the dialog would start on it and not on a file, so the test is
  // skipped there.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a real printer is the default";
  platform::SetPrintFolder(folder_.Path("").c_str());
  RunSoon([] {
    QPrintDialog* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (auto* found = qobject_cast<QPrintDialog*>(widget); found && found->isVisible())
        dialog = found;
    }
    ASSERT_NE(dialog, nullptr);
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("relativa.pdf"));
    dialog->accept();
  });
  PRINTDLGA pd{};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = window_;
  pd.Flags = PD_RETURNDC | PD_NOPAGENUMS;
  ASSERT_TRUE(PrintDlgA(&pd));
  DOCINFOA info{sizeof info, "Verticello", nullptr, nullptr, 0};
  ASSERT_GT(StartDocA(pd.hDC, &info), 0);
  ASSERT_GT(StartPage(pd.hDC), 0);
  EXPECT_TRUE(Ellipse(pd.hDC, 10, 10, 290, 190));
  ASSERT_GT(EndPage(pd.hDC), 0);
  ASSERT_GT(EndDoc(pd.hDC), 0);
  EXPECT_TRUE(DeleteDC(pd.hDC));
  platform::SetPrintFolder("");
  // Finding the PDF in this folder shows where the relative name was resolved.
  EXPECT_EQ(Slurp(folder_.Path("relativa.pdf")).substr(0, 5), "%PDF-");
}

TEST_F(PlatformFilesTest, PicturesAreWrittenAtTheirSize) {
  const std::string png = folder_.Path("grafo.png");
  const std::string svg = folder_.Path("grafo.svg");
  for (auto [format, path] : {std::pair{platform::PictureFormat::Png, png},
                              std::pair{platform::PictureFormat::Svg, svg}}) {
    HDC dc = platform::BeginPicture(window_, format, 120, 80);
    ASSERT_NE(dc, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 4, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, 10, 40, nullptr);
    LineTo(dc, 110, 40);
    // The old pen goes back first, because a pen still selected into a device context must not be
    // deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
    std::string error;
    // EndPicture also disposes of the device context, on failure too: there is no DeleteDC in this
    // test, yet no live GDI object may remain at its end.
    ASSERT_TRUE(platform::EndPicture(dc, path.c_str(), &error)) << error;
  }
  QImage image(QString::fromStdString(png));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(120, 80));  // the offscreen screen's ratio is 1
  // The middle of the red line, with the alpha byte masked off; the next point lies 30 pixels
  // above it and must be white background.
  EXPECT_EQ(image.pixel(60, 40) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(image.pixel(60, 10) & 0xFFFFFF, 0xFFFFFFu);
  const std::string text = Slurp(svg);
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("viewBox=\"0 0 120 80\""), std::string::npos);
  EXPECT_NE(text.find("#ff0000"), std::string::npos);

  std::string error;
  HDC dc = platform::BeginPicture(window_, platform::PictureFormat::Png, 10, 10);
  // The folder "manca" was never made, so the file cannot be opened.
  EXPECT_FALSE(platform::EndPicture(dc, folder_.Path("manca/grafo.png").c_str(), &error));
  EXPECT_NE(error.find("non trovat"), std::string::npos) << error;
  EXPECT_EQ(platform::testing::LiveGdiObjectCount(), 0);
}

TEST_F(PlatformFilesTest, AcceleratorsTurnTheirKeysIntoCommands) {
  // The table is registered as "TASTI", so this holds only if names are matched without regard to
  // case.
  HACCEL table = LoadAcceleratorsA(instance_, "tasti");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(LoadAcceleratorsA(instance_, "altri"), nullptr);
  struct Case {
    const char* name;
    bool control;
    bool shift;
    WPARAM command;  // 0: not translated
  };
  // The 1 in the high word marks a command that came from an accelerator and not from a menu.
  for (const Case& c :
       {Case{"Ctrl+S", true, false, MAKEWPARAM(kSave, 1)},
        Case{"Ctrl+Shift+S", true, true, MAKEWPARAM(kSaveAs, 1)}, Case{"S", false, false, 0}}) {
    SCOPED_TRACE(c.name);
    g_commands.clear();
    if (c.control) {
      platform::testing::ControlKeyClick(window_, 'S', c.shift);
    } else {
      platform::testing::KeyClick(window_, 'S');
    }
    MSG msg{};
    ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
    ASSERT_EQ(msg.message, static_cast<UINT>(WM_KEYDOWN));
    // The command is sent during this call and not queued, so g_commands can be checked right
    // after it.
    EXPECT_EQ(TranslateAcceleratorA(window_, table, &msg) != 0, c.command != 0);
    EXPECT_EQ(g_commands, c.command != 0 ? std::vector<WPARAM>{c.command} : std::vector<WPARAM>{});
    // Clears what the click left in the queue, such as the key's release, so the next case begins
    // with its own WM_KEYDOWN.
    ProcessEvents();
  }
  EXPECT_TRUE(DestroyAcceleratorTable(table));
  // The first call ended the handle's life, so a second one must be refused.
  EXPECT_FALSE(DestroyAcceleratorTable(table));
}

TEST_F(PlatformFilesTest, MessageBoxesAnswerWithTheButtonChosen) {
  struct Case {
    UINT style;
    int key;
    int answer;
  };
  // Return presses the default button: Yes, or No once MB_DEFBUTTON2 moves the default. Escape
  // answers Cancel where the box has that button, and OK where OK is the only one.
  for (const Case& c : {Case{MB_YESNOCANCEL, VK_RETURN, IDYES},
                        Case{MB_YESNOCANCEL | MB_DEFBUTTON2, VK_RETURN, IDNO},
                        Case{MB_YESNOCANCEL, VK_ESCAPE, IDCANCEL}, Case{MB_OK, VK_ESCAPE, IDOK}}) {
    SCOPED_TRACE(c.style);
    // Queued first, since MessageBoxA blocks until a key answers it.
    RunSoon([key = c.key] { EXPECT_TRUE(platform::testing::KeyClickMessageBox(key)); });
    EXPECT_EQ(MessageBoxA(window_, "Salvare le modifiche al grafo?", "Verticello", c.style),
              c.answer);
  }
}

}  // namespace
