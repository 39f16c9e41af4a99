// Module instances, icons and cursors. A module is the table of resources a
// program compiles in; its icons are .ico bytes, decoded with Qt's ico reader.
#include "platform/qt/core/resources.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QStyle>
#include <map>
#include <unordered_map>

#include "platform/qt/bridge.h"
#include "platform/qt/core/handles.h"

namespace platform::core {
namespace {

struct IconEntry {
  QIcon icon;
};

// Keyed by the address of the resource table, so each table has one handle however often it is
// registered.
std::map<const ModuleResources*, HINSTANCE>& Modules() {
  static std::map<const ModuleResources*, HINSTANCE> modules;
  return modules;
}

// Never destroyed: pixmaps must not outlive the application object in static
// destructors.
std::unordered_map<uintptr_t, IconEntry>& Icons() {
  static auto& icons = *new std::unordered_map<uintptr_t, IconEntry>;
  return icons;
}

// Loading the same icon twice gives the same handle, as for shared icons.
std::map<std::pair<const void*, QString>, HICON>& LoadedIcons() {
  static std::map<std::pair<const void*, QString>, HICON> loaded;
  return loaded;
}

QIcon Decode(const IconResource& resource) {
  // Pixmaps need the application object, so without it the result is an empty icon, which
  // LoadIconA reports as not found.
  if (qApp == nullptr || resource.icoData == nullptr) return QIcon();
  // The buffer reads from this array without owning it, so the array has to outlive both buffer
  // and reader.
  QByteArray bytes(reinterpret_cast<const char*>(resource.icoData),
                   static_cast<qsizetype>(resource.icoSize));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "ico");
  QIcon icon;
  // A reader that cannot tell its image count may report 0; one read is tried all the same. An
  // image that fails to decode is left out, and the other sizes still go into the icon.
  for (int i = 0; i < qMax(reader.imageCount(), 1); ++i) {
    if (i > 0 && !reader.jumpToNextImage()) break;
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

// Enters the icon in both tables under one new handle: Icons leads from handle to picture for
// IconOf, LoadedIcons from module and name back to the handle for the next LoadIconA.
HICON Remember(const void* module, const QString& name, QIcon icon) {
  const uintptr_t key = NewHandleValue();
  Icons()[key] = {std::move(icon)};
  HICON handle = reinterpret_cast<HICON>(key);
  LoadedIcons()[{module, name}] = handle;
  return handle;
}

QString NameKey(LPCSTR name) {
  // Here the pointer is itself a number and must not be read as text: identifier 101 becomes
  // "#101". Real names are put in upper case, so "app" and "APP" share one entry, in line with
  // SameResourceName.
  if (IS_INTRESOURCE(name)) return QStringLiteral("#%1").arg(reinterpret_cast<uintptr_t>(name));
  return FromCp1252(name).toUpper();
}

// The standard cursors that LoadCursorA knows, by identifier.
constexpr uintptr_t kArrowCursor = 32512;

}  // namespace

// An unknown handle gives an empty icon, not an error.
QIcon IconOf(HICON icon) {
  auto found = Icons().find(Key(icon));
  return found == Icons().end() ? QIcon() : found->second.icon;
}

QCursor CursorOf(HCURSOR cursor) {
  (void)cursor;
  return QCursor(Qt::ArrowCursor);
}

}  // namespace platform::core

namespace platform {

HINSTANCE RegisterModule(const ModuleResources* resources) {
  auto& modules = core::Modules();
  auto found = modules.find(resources);
  if (found != modules.end()) return found->second;
  HINSTANCE handle = reinterpret_cast<HINSTANCE>(core::NewHandleValue());
  modules[resources] = handle;
  return handle;
}

// The map runs from table to handle, so the way back is a search through all modules.
const ModuleResources* ResourcesOf(HINSTANCE instance) {
  if (instance == nullptr) return nullptr;
  for (const auto& [resources, handle] : core::Modules()) {
    if (handle == instance) return resources;
  }
  return nullptr;
}

}  // namespace platform

HICON LoadIconA(HINSTANCE instance, LPCSTR name) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const QString key = platform::core::NameKey(name);
  auto& loaded = platform::core::LoadedIcons();
  // The lookup comes before any checking or decoding, so a repeated load costs only a map search.
  // Failures are not remembered and go through the whole search again.
  if (auto found = loaded.find({instance, key}); found != loaded.end()) return found->second;
  if (instance == nullptr) {
    // Without a module only the standard application icon is known. The comparison is by pointer
    // value, as the name is an identifier, not text.
    if (name != IDI_APPLICATION) {
      SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
      return nullptr;
    }
    QIcon standard =
        qApp != nullptr ? QApplication::style()->standardIcon(QStyle::SP_DesktopIcon) : QIcon();
    return platform::core::Remember(nullptr, key, standard);
  }
  const platform::ModuleResources* resources = platform::ResourcesOf(instance);
  if (resources == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  for (size_t i = 0; i < resources->iconCount; ++i) {
    const platform::IconResource& icon = resources->icons[i];
    if (!platform::SameResourceName(icon.name, name)) continue;
    QIcon decoded = platform::core::Decode(icon);
    // A matching resource that cannot be decoded ends the search and is reported like a missing
    // one.
    if (decoded.isNull()) break;
    return platform::core::Remember(instance, key, std::move(decoded));
  }
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return nullptr;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (instance != nullptr || name != IDC_ARROW) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  // The handle is the identifier itself and does not come from the shared counter, so there is
  // nothing to store or free.
  return reinterpret_cast<HCURSOR>(platform::core::kArrowCursor);
}

namespace platform {

bool SameResourceName(const char* stored, LPCSTR wanted) {
  if (stored == nullptr || wanted == nullptr) return false;
  // If either side is a number the values themselves are compared, since reading a number as a
  // string address would crash. A number therefore does not match a name, not even one spelled
  // with the same digits.
  if (IS_INTRESOURCE(stored) || IS_INTRESOURCE(wanted)) return stored == wanted;
  return FromCp1252(stored).compare(FromCp1252(wanted), Qt::CaseInsensitive) == 0;
}

}  // namespace platform
