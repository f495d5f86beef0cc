#include "sessionbus.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

namespace {

const char *const AddressVariable = "DBUS_SESSION_BUS_ADDRESS";
bool shortened = false;

// Where libdbus finds a bus on its own: the address named, the user's
// bus in the runtime folder, or what dbus-launch finds on the display.
bool SessionBusFindable()
{
    if (!qEnvironmentVariableIsEmpty(AddressVariable)) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QLatin1String("/bus"))) {
        return true;
    }
    return QFileInfo::exists(QStringLiteral("/usr/bin/dbus-launch"))
        || !QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty();
}

} // namespace

bool ShortenMissingSessionBus()
{
#ifdef Q_OS_LINUX
    if (!SessionBusFindable()) {
        qputenv(AddressVariable, "unix:path=/nonexistent/quillamor-no-session-bus");
        shortened = true;
    }
#endif
    return shortened;
}

void RestoreSessionBusAddress()
{
    if (shortened) {
        qunsetenv(AddressVariable);
        shortened = false;
    }
}
