// The start-up check of the window system. Qt's own failure is an abort with a
// core and advice to reinstall; a person starting the program over ssh, or
// with a mistyped QT_QPA_PLATFORM, is better served by one line and status 1.
#include "platform/qt/core/startup.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::core {
namespace {

QStringList PluginFolders() {
  QStringList folders;
  for (const QString& extra : qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH").split(u':'))
    if (!extra.isEmpty()) folders << extra;
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  return folders;
}

// The keys of the platform plugins installed, lower case.
QSet<QString> PlatformPlugins() {
  QSet<QString> keys;
  for (const QString& folder : PluginFolders()) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
      const QJsonObject meta =
          QPluginLoader(dir.filePath(file)).metaData().value(QStringLiteral("MetaData")).toObject();
      for (const auto key : meta.value(QStringLiteral("Keys")).toArray())
        keys.insert(key.toString().toLower());
    }
  }
  return keys;
}

// Reading every plugin's keys costs more than the rest of the check (and
// loads a regular expression engine for the folder's wildcard), so a plugin
// is first looked for under its usual file name, libq<key>.so, and the keys
// are read only when that file is missing or the answer needs all of them.
class Plugins {
 public:
  bool Has(const QString& key) {
    const bool plain = std::all_of(key.begin(), key.end(), [](QChar c) {
      return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_';
    });
    if (!plain || key.isEmpty()) return All().contains(key);
    const QString file = QStringLiteral("libq") + key + QStringLiteral(".so");
    for (const QString& folder : PluginFolders()) {
      if (QFileInfo::exists(folder + u'/' + file)) return true;
    }
    return All().contains(key);
  }
  bool AnyWayland() {
    for (const QString& folder : PluginFolders()) {
      for (const char* file : {"/libqwayland-generic.so", "/libqwayland-egl.so"}) {
        if (QFileInfo::exists(folder + QLatin1String(file))) return true;
      }
    }
    const QSet<QString>& keys = All();
    return std::any_of(keys.begin(), keys.end(), [](const QString& key) {
      return key.startsWith(QStringLiteral("wayland"));
    });
  }
  const QSet<QString>& All() {
    if (!read_) keys_ = PlatformPlugins();
    read_ = true;
    return keys_;
  }

 private:
  bool read_ = false;
  QSet<QString> keys_;
};

bool XServerAnswers(const char* display) {
  if (display == nullptr || display[0] == '\0') return false;
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  const bool answered = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return answered;
}

// The socket libwayland-client would connect to, as it finds it.
bool CompositorAnswers() {
  if (const char* socket = std::getenv("WAYLAND_SOCKET"); socket != nullptr && socket[0] != '\0')
    return true;
  const char* name = std::getenv("WAYLAND_DISPLAY");
  if (name == nullptr || name[0] == '\0') name = "wayland-0";
  std::string path = name;
  if (name[0] != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] == '\0') return false;
    path = std::string(runtime) + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool answered = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  ::close(fd);
  return answered;
}

// What the command line or the environment asks for; Qt takes -platform first.
QString Requested(int argc, char** argv, const char** display) {
  *display = std::getenv("DISPLAY");
  QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0) platform = QString::fromLocal8Bit(argv[i + 1]);
    if (std::strcmp(argv[i], "-display") == 0) *display = argv[i + 1];
  }
  return platform.trimmed();
}

std::string ProgramName(int argc, char** argv) {
  if (argc < 1 || argv[0] == nullptr || argv[0][0] == '\0') return "verticello";
  const char* slash = std::strrchr(argv[0], '/');
  return slash != nullptr ? slash + 1 : argv[0];
}

}  // namespace

std::string CheckPlatform(int argc, char** argv) {
  const char* display = nullptr;
  const QString requested = Requested(argc, argv, &display);
  Plugins plugins;
  const std::string noDisplay =
      ProgramName(argc, argv) +
      ": no display: set DISPLAY or WAYLAND_DISPLAY, or run under xvfb-run";

  if (requested.isEmpty()) {
    const bool x = plugins.Has(QStringLiteral("xcb")) && XServerAnswers(display);
    const bool wayland = CompositorAnswers() && plugins.AnyWayland();
    if (!x && !wayland) return noDisplay;
    // Qt picks xcb, or wayland in a Wayland session; when that one cannot start
    // but the other can, the other it is.
    const bool waylandSession = qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland";
    if (x && !wayland && waylandSession) qputenv("QT_QPA_PLATFORM", "xcb");
    if (wayland && !x) qputenv("QT_QPA_PLATFORM", "wayland");
    return {};
  }

  // A list separated by ';' is tried in turn; ':' starts a platform's options.
  QStringList unknown;
  bool anyKnown = false;
  for (const QString& entry : requested.split(u';', Qt::SkipEmptyParts)) {
    const QString name = entry.section(u':', 0, 0).trimmed().toLower();
    if (!plugins.Has(name)) {
      unknown << name;
      continue;
    }
    anyKnown = true;
    if (name == u"xcb") {
      if (XServerAnswers(display)) return {};
    } else if (name.startsWith(QStringLiteral("wayland"))) {
      if (CompositorAnswers()) return {};
    } else {
      return {};  // offscreen, minimal, framebuffers: nothing to reach first
    }
  }
  if (anyKnown) return noDisplay;
  QStringList available = plugins.All().values();
  available.sort();
  return ProgramName(argc, argv) + ": unknown platform \"" + unknown.join(u';').toStdString() +
         "\" (QT_QPA_PLATFORM or -platform); available: " + available.join(u", ").toStdString();
}

}  // namespace platform::core
