// Printing: PrintDlgA on QPrintDialog with a QPrinter behind the DC it
// returns, and the job calls on that DC. The printer's DC measures its page in
// device pixels, as a Win32 printer DC does; a program scales its drawing to it
// with a mapping mode. Qt's dialog offers printing to a PDF file as one of its
// printers; a test seam skips the dialog and prints to a PDF file directly.
//
// [X] PD_RETURNDC, PD_RETURNDEFAULT, the document name, lpszOutput (a PDF file)
// [X] a PDF printer without the dialog, for a file the program chose itself
// [ ] page ranges, copies, hDevMode/hDevNames, hooks and templates
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/graphml.h"
#include "platform/printing.h"
#include "platform/qt/bridge.h"
#include "platform/qt/files/file_seams.h"
#include "platform/qt/ui/common_dialogs.h"
#include "platform/qt/ui/modal.h"
#include "platform/qt/ui/shared_icons.h"

namespace {

// A job that writes a PDF file writes it first to a temporary file; the file
// chosen is replaced only once the whole document is there, so a failure
// halfway leaves it as it was.
struct Job {
  bool started = false;
  int pages = 0;
  QString target;                         // the PDF file chosen, or empty
  std::unique_ptr<QTemporaryFile> draft;  // where the printer writes meanwhile
};

bool WriteDraftOver(const Job& job) {
  QFile draft(job.draft->fileName());
  if (!draft.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = draft.readAll();
  if (bytes.size() != draft.size() || bytes.isEmpty()) return false;
  std::string error;
  return platform::WriteFileAtomically(QFile::encodeName(job.target).constData(),
                                       bytes.toStdString(), &error);
}

std::unordered_map<HDC, Job>& Jobs() {
  static std::unordered_map<HDC, Job> jobs;
  return jobs;
}

std::string& PrintFolder() {
  static std::string folder;
  return folder;
}

QString InPrintFolder(const QString& name) {
  if (name.isEmpty() || !QDir::isRelativePath(name)) return name;
  const QDir base(PrintFolder().empty() ? QDir::currentPath()
                                        : QFile::decodeName(PrintFolder().c_str()));
  return QDir::cleanPath(base.absoluteFilePath(name));
}

QPrinter* PrinterOf(HDC dc) { return dynamic_cast<QPrinter*>(platform::DeviceOf(dc)); }

// True when the user chose a printer (and set it up) in the dialog.
bool AskUser(HWND ownerHandle, QPrinter* printer) {
  QWidget* previouslyActive = QApplication::activeWindow();
  QPointer<QPrintDialog> dialog = new QPrintDialog(printer);
  dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
  platform::interactive::ShareButtonIcons(dialog);
  const bool accepted =
      platform::interactive::ExecOwnedQtDialog(dialog.data(), ownerHandle, previouslyActive);
  // Qt's dialog puts a relative file name in the home folder; the name as the
  // user typed it is still in its field.
  const auto* typed = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
  if (accepted && typed != nullptr && printer->outputFormat() == QPrinter::PdfFormat &&
      QDir::isRelativePath(typed->text()) && !typed->text().startsWith(QLatin1Char('~')))
    printer->setOutputFileName(InPrintFolder(typed->text()));
  delete dialog.data();
  return accepted;
}

std::unique_ptr<QPrinter> ChoosePrinter(PRINTDLGA* pd) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (platform::files::FileSeams().cancelPrint) return nullptr;
  const std::string& toFile = platform::files::FileSeams().printToFile;
  if (!toFile.empty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(InPrintFolder(platform::FromCp1252(toFile.c_str())));
    return printer;
  }
  if ((pd->Flags & PD_RETURNDEFAULT) != 0) {
    if (QPrinterInfo::defaultPrinter().isNull()) {
      platform::interactive::SetCommonDialogError(PDERR_NODEFAULTPRN);
      return nullptr;
    }
    return printer;
  }
  if (!AskUser(pd->hwndOwner, printer.get())) return nullptr;
  return printer;
}

HDC NewPrinterDc(std::unique_ptr<QPrinter> printer) {
  const QSize page(printer->width(), printer->height());
  HDC dc = platform::NewDeviceDc(std::move(printer), page);
  if (dc != nullptr) Jobs()[dc] = Job{};
  return dc;
}

}  // namespace

BOOL PrintDlgA(PRINTDLGA* pd) {
  using platform::interactive::SetCommonDialogError;
  if (pd == nullptr || pd->lStructSize != sizeof(PRINTDLGA)) {
    SetCommonDialogError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (pd->hwndOwner != nullptr && !IsWindow(pd->hwndOwner)) {
    SetCommonDialogError(CDERR_INITIALIZATION);
    return FALSE;
  }
  SetCommonDialogError(0);
  std::unique_ptr<QPrinter> printer = ChoosePrinter(pd);
  if (printer == nullptr) return FALSE;
  pd->hDC = nullptr;
  if ((pd->Flags & PD_RETURNDC) != 0) pd->hDC = NewPrinterDc(std::move(printer));
  return TRUE;
}

HDC platform::PdfPrinterDc() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Portrait);
  return NewPrinterDc(std::move(printer));
}

int StartDocA(HDC dc, const DOCINFOA* info) {
  QPrinter* printer = PrinterOf(dc);
  if (printer == nullptr || Jobs()[dc].started) return SP_ERROR;
  if (info != nullptr && info->lpszDocName != nullptr) {
    printer->setDocName(platform::FromCp1252(info->lpszDocName));
  }
  if (info != nullptr && info->lpszOutput != nullptr) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(InPrintFolder(platform::FromCp1252(info->lpszOutput)));
  }
  Job& job = Jobs()[dc];
  if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
    job.target = printer->outputFileName();
    job.draft = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/verticello-print-XXXXXX.pdf"));
    if (!job.draft->open()) {
      Jobs().erase(dc);
      return SP_ERROR;
    }
    job.draft->close();
    printer->setOutputFileName(job.draft->fileName());
  }
  if (!platform::BeginDevicePainting(dc)) {
    Jobs().erase(dc);
    return SP_ERROR;
  }
  job.started = true;
  return 1;
}

int StartPage(HDC dc) {
  QPrinter* printer = PrinterOf(dc);
  auto job = Jobs().find(dc);
  if (printer == nullptr || job == Jobs().end() || !job->second.started) return SP_ERROR;
  // The first page exists once the job starts; each later one is asked for.
  if (job->second.pages > 0 && !printer->newPage()) return SP_ERROR;
  ++job->second.pages;
  return platform::BeginDevicePainting(dc) ? 1 : SP_ERROR;
}

int EndPage(HDC dc) {
  auto job = Jobs().find(dc);
  return PrinterOf(dc) != nullptr && job != Jobs().end() && job->second.started ? 1 : SP_ERROR;
}

int EndDoc(HDC dc) {
  auto job = Jobs().find(dc);
  if (PrinterOf(dc) == nullptr || job == Jobs().end() || !job->second.started) return SP_ERROR;
  platform::EndDevicePainting(dc);
  const bool written = job->second.target.isEmpty() || WriteDraftOver(job->second);
  Jobs().erase(job);
  return written ? 1 : SP_ERROR;
}

void platform::SetPrintFolder(const char* folder) {
  PrintFolder() = folder != nullptr ? folder : "";
}

int AbortDoc(HDC dc) {
  QPrinter* printer = PrinterOf(dc);
  auto job = Jobs().find(dc);
  if (printer == nullptr || job == Jobs().end()) return SP_ERROR;
  printer->abort();
  platform::EndDevicePainting(dc);
  Jobs().erase(job);
  return 1;
}
