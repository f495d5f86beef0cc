#include "MainU.h"
#include "commandline.h"
#include "language.h"
#include "sessionbus.h"
#include "settings.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char *const NoDisplayMessage = QT_TRANSLATE_NOOP("CommandLine",
                                                       "cannot open a display; start it from a graphical session "
                                                       "(X11 or Wayland)");
// Made in the player's language before the display is tried, for the
// moment Qt gives up on it.
std::string noDisplayLine;

// Windows always has its desktop; elsewhere the display is named in the
// environment or on the command line.
#ifdef Q_OS_WIN
constexpr bool DisplayFromEnvironment = false;
#else
constexpr bool DisplayFromEnvironment = true;
#endif

bool DisplayNamed()
{
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char *value = std::getenv(name);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

// While the platform starts, its complaints are held back: should it fail
// for want of a display, one line says so instead of a page of plugin talk
// followed by an abort.
QtMessageHandler previousHandler = nullptr;
QList<std::pair<QtMsgType, QString>> heldMessages;

void HoldStartupMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fputs(noDisplayLine.c_str(), stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, message});
}

void ReleaseStartupMessages()
{
    qInstallMessageHandler(previousHandler);
    for (const auto &[type, message] : heldMessages) {
        qt_message_output(type, QMessageLogContext(), message);
    }
    heldMessages.clear();
}

} // namespace

int main(int argc, char *argv[])
{
    GameToStart start;
    {
        // The command line answers in the player's language too, before
        // any display is opened; the application that reads the catalogues
        // goes before the window's own comes.
        int commandLineArgc = 1;
        QCoreApplication commandLine(commandLineArgc, argv);
        InstallTranslations();
        if (const std::optional<int> status = AnswerCommandLine(argc, argv, start)) {
            return *status;
        }
        noDisplayLine
            = "quillamor: " + QCoreApplication::translate("CommandLine", NoDisplayMessage).toStdString() + "\n";
    }
    if (DisplayFromEnvironment && !DisplayNamed() && !CommandLineNamesDisplay(argc, argv)) {
        std::fputs(noDisplayLine.c_str(), stderr);
        return 1;
    }
    // On X11, Qt hands each repaint to the server through shared memory and
    // then waits for the server's note that it is done: two more wake-ups
    // for every tick of the clock. A window this small is copied over the
    // socket at no cost worth saving, and the idle game wakes once a second.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
    }
    ShortenMissingSessionBus();
    previousHandler = qInstallMessageHandler(HoldStartupMessages);
    QApplication application(argc, argv);
    ReleaseStartupMessages();
    InstallTranslations();
    QApplication::setApplicationName("quillamor");
    QApplication::setApplicationVersion(QUILLAMOR_VERSION);

    // The game named on the command line replaces the first one before
    // the window shows, as the first game is set up unseen.
    TfmMain window;
    if (start.Board) {
        window.StartGameFrom(*start.Board, start.Origin);
    } else if (start.Saved) {
        window.OpenGame(*start.Saved, QString::fromStdString(start.FileName));
    } else if (Settings.KeepGameOnClose) {
        window.ResumeKeptGame();
    }
    window.show();
    RestoreSessionBusAddress();
    return application.exec();
}
