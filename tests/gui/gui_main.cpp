#include "language.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform cannot size a window frame, raise a window or grab
// the keyboard for a menu, and says so each time.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints"))
        || message.contains(QLatin1String("does not support raise()"))
        || message.contains(QLatin1String("does not support grabbing the keyboard"))) {
        return;
    }
    defaultHandler(type, context, message);
}

} // namespace

// Runs headless unless told otherwise, so that ctest can list the tests at
// build time on a machine without a display. The storm is headless always:
// a real display sends its events when it pleases, and a seed would no
// longer replay.
int main(int argc, char **argv)
{
#ifdef QUILLAMOR_TESTS_OFFSCREEN_ONLY
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
#else
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
#endif
    // Settings, best results and kept games go to a folder of this run's
    // own: never the developer's, nor another test's running beside it.
    std::string home = (std::filesystem::temp_directory_path() / "quillamor-tests-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        return 1;
    }
    setenv("HOME", home.c_str(), 1);
    QStandardPaths::setTestModeEnabled(true);
    defaultHandler = qInstallMessageHandler(QuietOffscreenNotes);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
#ifdef QUILLAMOR_TESTS_TRANSLATED
    // As the game does: the window's texts in the language the test names.
    InstallTranslations();
#else
    // The other tests read the window's own texts, whatever the desktop speaks.
    InstallTranslations(QLocale(QLocale::English));
#endif
    // Several windows close in one process when the tests run in a row.
    QApplication::setQuitOnLastWindowClosed(false);
    const int status = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return status;
}
