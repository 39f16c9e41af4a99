// The file seams: a responder for the file dialogs, a PDF file for the print
// dialog, a save that fails part way.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cerrno>
#include <cstdint>

#include "platform/qt/bridge.h"
#include "platform/qt/files/file_seams.h"
#include "platform/testing_files.h"

namespace platform::testing {
namespace {

// Arms and clears the hooks in files::FileSeams(), which the file and print dialogs and the save
// code are answered through. A save failure also needs the byte count held here, where SIZE_MAX
// means that none is armed.
size_t g_failAfter = SIZE_MAX;

bool FailThisWrite(size_t* keepBytes, int* errorNumber) {
  if (g_failAfter == SIZE_MAX) return false;
  *keepBytes = g_failAfter;
  *errorNumber = ENOSPC;
  g_failAfter = SIZE_MAX;
  // Disarmed as it fires, so one FailNextSave fails one write and the next one goes through.
  files::FileSeams().failWrite = nullptr;
  return true;
}

}  // namespace

void FailNextSave(size_t afterBytes) {
  g_failAfter = afterBytes;
  files::FileSeams().failWrite = afterBytes == SIZE_MAX ? nullptr : FailThisWrite;
}

void SetFileDialogResponder(std::function<std::string(const FileDialogCall&)> responder) {
  files::FileSeams().fileDialog = std::move(responder);
}

int FileDialogCount() { return files::FileSeams().fileDialogCount; }

void PrintToFile(const char* pdfPath) {
  files::FileSeams().cancelPrint = false;
  files::FileSeams().printToFile = pdfPath == nullptr ? std::string() : std::string(pdfPath);
}

void ControlKeyClick(HWND window, char letter, bool shift) {
  QWidget* target = TopLevelOf(window);
  if (target == nullptr || letter < 'A' || letter > 'Z') return;
  if (QWidget* focus = target->focusWidget()) target = focus;
  Qt::KeyboardModifiers modifiers = Qt::ControlModifier;
  if (shift) modifiers |= Qt::ShiftModifier;
  // Qt's letter keys are consecutive: 'C' is 2 past 'A', which gives Key_C.
  QTest::sendKeyEvent(QTest::Click, target, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')),
                      QString(), modifiers);
}

void CancelPrintDialogs() {
  files::FileSeams().printToFile.clear();
  files::FileSeams().cancelPrint = true;
}

void ResetFileSeams() {
  // Needed besides the assignment below, which replaces the hooks but does not touch g_failAfter.
  FailNextSave(SIZE_MAX);
  files::FileSeams() = files::FileHooks{};
}

}  // namespace platform::testing
