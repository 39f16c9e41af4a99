// The common file dialogs on QFileDialog: Qt's own dialog rather than the
// desktop's, so it behaves the same everywhere and runs in the layer's modal
// loop like every box and dialog. The chosen path comes back as Windows-1252;
// a path that has no such spelling is refused as an invalid name rather than
// handed over mangled.
//
// [X] filters with their index, initial name and folder, title, default extension
// [X] OFN_FILEMUSTEXIST (open), OFN_OVERWRITEPROMPT (save), the file title
// [ ] hooks, templates, multiple selection, custom filters
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>
#include <cstring>

#include "platform/qt/files/file_seams.h"
#include "platform/qt/ui/common_dialogs.h"
#include "platform/qt/ui/modal.h"
#include "platform/qt/ui/shared_icons.h"

namespace platform::interactive {
namespace {
DWORD g_extendedError = 0;
}  // namespace

void SetCommonDialogError(DWORD error) { g_extendedError = error; }

}  // namespace platform::interactive

namespace {

struct Filter {
  QString shown;  // what the dialog lists
  std::string raw;
};

// "Grafi GraphML (*.graphml)\0*.graphml\0Tutti i file\0*.*\0\0": Qt reads the
// patterns from the parentheses at the end of the text it shows.
std::vector<Filter> ParseFilters(LPCSTR filters) {
  std::vector<Filter> parsed;
  if (filters == nullptr) return parsed;
  for (const char* p = filters; *p != '\0';) {
    const char* text = p;
    p += std::strlen(p) + 1;
    const char* patterns = p;
    if (*p != '\0') p += std::strlen(p) + 1;
    QString qtPatterns = platform::FromCp1252(patterns).replace(';', ' ').trimmed();
    qtPatterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
    QString shown = platform::FromCp1252(text);
    if (!shown.endsWith(QLatin1Char(')'))) shown += QStringLiteral(" (%1)").arg(qtPatterns);
    parsed.push_back({shown, std::string(text) + "|" + patterns});
  }
  return parsed;
}

bool Fail(DWORD error) {
  platform::interactive::SetCommonDialogError(error);
  return FALSE;
}

// Fills in the structure's answer, as the system does: the path, where its
// name and extension begin, the name alone.
BOOL Answer(OPENFILENAMEA* ofn, const QByteArray& path, int filterIndex) {
  if (ofn->lpstrFile == nullptr || static_cast<DWORD>(path.size()) >= ofn->nMaxFile) {
    if (ofn->lpstrFile != nullptr && ofn->nMaxFile >= 2) {
      const auto needed = static_cast<WORD>(std::min<qsizetype>(path.size() + 1, 0xFFFF));
      std::memcpy(ofn->lpstrFile, &needed, sizeof needed);
    }
    return Fail(FNERR_BUFFERTOOSMALL);
  }
  std::memcpy(ofn->lpstrFile, path.constData(), static_cast<size_t>(path.size()));
  ofn->lpstrFile[path.size()] = '\0';
  const qsizetype slash = path.lastIndexOf('/');
  const qsizetype dot = path.lastIndexOf('.');
  ofn->nFileOffset = static_cast<WORD>(slash + 1);
  ofn->nFileExtension = static_cast<WORD>(dot > slash ? dot + 1 : path.size());
  if (ofn->lpstrFileTitle != nullptr && ofn->nMaxFileTitle > 0) {
    lstrcpynA(ofn->lpstrFileTitle, path.constData() + slash + 1,
              static_cast<int>(ofn->nMaxFileTitle));
  }
  if (filterIndex > 0) ofn->nFilterIndex = static_cast<DWORD>(filterIndex);
  platform::interactive::SetCommonDialogError(0);
  return TRUE;
}

// The file system model answers the list header's icon with a new image on
// every repaint; this hands the header the same pixmap each time. It also
// words the sizes and dates of the files in the program's language: the model
// takes the system's, which on a desktop in English says "bytes" and names the
// months in English among Italian words.
class HeaderSpacerModel : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
    if (role == Qt::DisplayRole && files != nullptr) {
      const QModelIndex file = mapToSource(index);
      if (index.column() == kSizeColumn && !files->isDir(file))
        return QLocale().formattedDataSize(files->size(file));
      if (index.column() == kDateColumn) {
        const QDateTime modified = files->lastModified(file);
        if (modified.isValid()) return QLocale().toString(modified, QLocale::ShortFormat);
      }
    }
    return QIdentityProxyModel::data(index, role);
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    QVariant answer = QIdentityProxyModel::headerData(section, orientation, role);
    if (role == Qt::DecorationRole && answer.typeId() == QMetaType::QImage) {
      return platform::interactive::SharedPixmapFor(answer.value<QImage>());
    }
    return answer;
  }

 private:
  // The model's columns: name, size, type, date.
  static constexpr int kSizeColumn = 1;
  static constexpr int kDateColumn = 3;
};

// The dialog has made its icons before it can be given the shared ones: the
// provider comes first, then the side bar and the folder list are filled
// again from it, and the buttons get theirs once all of them exist.
void ShareIcons(QFileDialog* dialog) {
  dialog->setIconProvider(platform::interactive::SharedFileIconProvider());
  dialog->setProxyModel(new HeaderSpacerModel(dialog));
  dialog->setSidebarUrls(dialog->sidebarUrls());
  dialog->setHistory(dialog->history());
}

QFileDialog* MakeDialog(const OPENFILENAMEA& ofn, bool save, const std::vector<Filter>& filters) {
  platform::interactive::KeepDialogSettingsUnlessChanged();
  auto* dialog = new QFileDialog();
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  ShareIcons(dialog);
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save || (ofn.Flags & OFN_FILEMUSTEXIST) == 0 ? QFileDialog::AnyFile
                                                                   : QFileDialog::ExistingFile);
  if (save && (ofn.Flags & OFN_OVERWRITEPROMPT) == 0) {
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
  }
  if (ofn.lpstrTitle != nullptr) dialog->setWindowTitle(platform::FromCp1252(ofn.lpstrTitle));
  QStringList names;
  for (const Filter& filter : filters) names << filter.shown;
  if (!names.isEmpty()) {
    dialog->setNameFilters(names);
    const DWORD index = ofn.nFilterIndex == 0 ? 1 : ofn.nFilterIndex;
    if (index <= static_cast<DWORD>(names.size())) dialog->selectNameFilter(names[index - 1]);
  }
  if (ofn.lpstrDefExt != nullptr) dialog->setDefaultSuffix(platform::FromCp1252(ofn.lpstrDefExt));
  const QString initial = ofn.lpstrFile != nullptr ? QFile::decodeName(ofn.lpstrFile) : QString();
  if (ofn.lpstrInitialDir != nullptr) {
    dialog->setDirectory(QFile::decodeName(ofn.lpstrInitialDir));
  } else if (initial.contains(QLatin1Char('/'))) {
    dialog->setDirectory(QFileInfo(initial).absolutePath());
  }
  if (!initial.isEmpty()) dialog->selectFile(QFileInfo(initial).fileName());
  platform::interactive::ShareButtonIcons(dialog);
  return dialog;
}

// The responder's answer, or the user's through a real dialog; a null string
// when cancelled.
QString Choose(OPENFILENAMEA* ofn, bool save, const std::vector<Filter>& filters,
               int* filterIndex) {
  platform::files::FileHooks& seams = platform::files::FileSeams();
  if (seams.fileDialog) {
    ++seams.fileDialogCount;
    std::string joined;
    for (const Filter& filter : filters) joined += (joined.empty() ? "" : "|") + filter.raw;
    const std::string answer =
        seams.fileDialog({ofn->hwndOwner, save, ofn->lpstrTitle ? ofn->lpstrTitle : "",
                          ofn->lpstrFile ? ofn->lpstrFile : "", joined});
    return answer.empty() ? QString() : QFile::decodeName(answer.c_str());
  }
  QWidget* previouslyActive = QApplication::activeWindow();
  QPointer<QFileDialog> dialog = MakeDialog(*ofn, save, filters);
  const bool accepted =
      platform::interactive::ExecOwnedQtDialog(dialog.data(), ofn->hwndOwner, previouslyActive);
  QString chosen;
  if (accepted && dialog && !dialog->selectedFiles().isEmpty()) {
    chosen = dialog->selectedFiles().first();
    *filterIndex =
        static_cast<int>(dialog->nameFilters().indexOf(dialog->selectedNameFilter())) + 1;
  }
  delete dialog.data();
  platform::interactive::SaveDialogSettingsIfChanged();
  return chosen;
}

BOOL RunFileDialog(OPENFILENAMEA* ofn, bool save) {
  if (ofn == nullptr || ofn->lStructSize != sizeof(OPENFILENAMEA)) return Fail(CDERR_STRUCTSIZE);
  if (ofn->hwndOwner != nullptr && !IsWindow(ofn->hwndOwner)) return Fail(CDERR_INITIALIZATION);
  const std::vector<Filter> filters = ParseFilters(ofn->lpstrFilter);
  int filterIndex = 0;
  const QString chosen = Choose(ofn, save, filters, &filterIndex);
  if (chosen.isNull()) return Fail(0);
  // The name must be one the program can show; it is handed over in the
  // system's bytes, as every path the program keeps.
  const QByteArray shown = platform::ToCp1252(chosen);
  if (platform::FromCp1252(shown.constData(), static_cast<int>(shown.size())) != chosen) {
    return Fail(FNERR_INVALIDFILENAME);
  }
  return Answer(ofn, QFile::encodeName(chosen), filterIndex);
}

}  // namespace

BOOL GetOpenFileNameA(OPENFILENAMEA* ofn) { return RunFileDialog(ofn, false); }
BOOL GetSaveFileNameA(OPENFILENAMEA* ofn) { return RunFileDialog(ofn, true); }
DWORD CommDlgExtendedError() { return platform::interactive::g_extendedError; }
