// The display check: Qt's platform choice, its plugin folders, and a real connection to the
// X or Wayland display.
#include "platform/gui/qt/DisplayCheck.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {

QString Environment(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// The platforms Qt tries, in order, as it chooses them when the application is created.
QStringList CandidatePlatforms() {
  QString names = Environment("QT_QPA_PLATFORM");
  if (names.isEmpty()) {
    names = "xcb";
    const QString desktops = (Environment("XDG_CURRENT_DESKTOP") + Environment("XDG_SESSION_DESKTOP")).toLower();
    if (Environment("XDG_SESSION_TYPE") == "wayland" && !desktops.contains("gnome")) names = "wayland;xcb";
  }
  QStringList platforms;
  for (const QString& entry : names.split(';', Qt::SkipEmptyParts))
    platforms.append(entry.section(':', 0, 0).toLower());  // arguments follow a ":"
  return platforms;
}

// The keys of every platform plugin in the folders Qt searches.
QSet<QString> InstalledPlatforms() {
  QStringList folders;
  if (const QString own = Environment("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty()) folders.append(own);
  for (const QString& path : Environment("QT_PLUGIN_PATH").split(':', Qt::SkipEmptyParts))
    folders.append(path + "/platforms");
  folders.append(QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms");
  folders.append(QFileInfo("/proc/self/exe").canonicalPath() + "/platforms");
  QSet<QString> keys;
  for (const QString& folder : folders) {
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
      const QJsonObject data = QPluginLoader(file.absoluteFilePath()).metaData().value("MetaData").toObject();
      for (const QJsonValue& key : data.value("Keys").toArray()) keys.insert(key.toString().toLower());
    }
  }
  return keys;
}

// An X server with no other client resets when the last one leaves, and refuses connections
// meanwhile; the check's connection is kept until the toolkit has its own.
xcb_connection_t* HeldConnection = nullptr;

bool XDisplayOpens() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool opened = !xcb_connection_has_error(connection);
  if (!opened) {
    xcb_disconnect(connection);
  } else {
    if (HeldConnection) xcb_disconnect(HeldConnection);
    HeldConnection = connection;
  }
  return opened;
}

// Empty when the Wayland display opens; otherwise why not.
QString WaylandProblem() {
  const QString named = Environment("WAYLAND_DISPLAY");
  QString name = named.isEmpty() ? "wayland-0" : named;
  if (!name.startsWith('/')) {
    const QString runtime = Environment("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return "it needs a Wayland display, and XDG_RUNTIME_DIR, where its socket is, is not set.";
    name = runtime + "/" + name;
  }
  const QString problem = QString("no Wayland compositor answers at \"%1\"%2.")
                              .arg(name, named.isEmpty() ? " (WAYLAND_DISPLAY is not set)" : "");
  const QByteArray path = QFile::encodeName(name);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return problem;
  std::copy(path.begin(), path.end(), address.sun_path);
  const int socketHandle = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socketHandle < 0) return problem;
  const bool opened = connect(socketHandle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socketHandle);
  return opened ? QString() : problem;
}

// Empty when the platform can be used; otherwise why not, as one line.
QString PlatformProblem(const QString& platform, const QSet<QString>& installed) {
  if (!installed.contains(platform)) {
    QStringList names = installed.values();
    names.sort();
    return QString("the display platform \"%1\" is not installed (installed: %2).").arg(platform, names.join(", "));
  }
  if (platform == "xcb" && !XDisplayOpens()) {
    const QString display = Environment("DISPLAY");
    if (display.isEmpty())
      return QString("it needs an X display, and DISPLAY is %1.")
          .arg(qEnvironmentVariableIsSet("DISPLAY") ? "empty" : "not set");
    return QString("the X display \"%1\" named by DISPLAY cannot be opened: no X server answers there, or it refuses "
                   "this user.")
        .arg(display);
  }
  if (platform.startsWith("wayland")) return WaylandProblem();
  return {};
}

// Set when the check chose a platform other than Qt's own choice; undone once Qt has started,
// so that the programs this one starts choose for themselves.
bool PlatformOverridden = false;

}  // namespace

bool DisplayUsable(const char* programPath) {
  const QSet<QString> installed = InstalledPlatforms();
  const bool chosen = !Environment("QT_QPA_PLATFORM").isEmpty();
  QStringList platforms = CandidatePlatforms();
  const qsizetype qtChoices = platforms.size();
  // Qt's default follows the session type, which a bare compositor or a container may not set:
  // when its choice cannot be used, the other desktop platform may well be.
  if (!chosen)
    for (const QString& platform : {QString("xcb"), QString("wayland")})
      if (!platforms.contains(platform)) platforms.append(platform);
  QStringList problems;
  for (qsizetype i = 0; i < platforms.size(); ++i) {
    const QString problem = PlatformProblem(platforms[i], installed);
    if (problem.isEmpty()) {
      if (i >= qtChoices) {
        qputenv("QT_QPA_PLATFORM", platforms[i].toLocal8Bit());
        PlatformOverridden = true;
      }
      return true;
    }
    problems.append(problem);
  }
  QString text = "TavreloPrint cannot start: " + (problems.isEmpty() ? "QT_QPA_PLATFORM names no platform." : problems.join("\n  "));
  if (chosen) text += QString("\n(QT_QPA_PLATFORM=%1 chooses the display platform.)").arg(Environment("QT_QPA_PLATFORM"));
  text += QString("\nTo start it on a virtual display:  %1xvfb-run -a %2\n")
              .arg(chosen ? "env -u QT_QPA_PLATFORM " : "", QString::fromLocal8Bit(programPath));
  std::fputs(text.toLocal8Bit().constData(), stderr);
  return false;
}

void ReleaseDisplayCheck() {
  if (HeldConnection) xcb_disconnect(HeldConnection);
  HeldConnection = nullptr;
  if (PlatformOverridden) qunsetenv("QT_QPA_PLATFORM");
  PlatformOverridden = false;
}
