#include "language.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform cannot size a window frame and says so at every show.
void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints"))) {
        return;
    }
    defaultHandler(type, context, message);
}

} // namespace

// Runs headless unless told otherwise, so that ctest can list the tests at
// build time on a machine without a display.
int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    defaultHandler = qInstallMessageHandler(QuietOffscreenNotes);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    // As the game does: the window's texts in the language the test names.
    InstallTranslations();
    // Several windows close in one process when the tests run in a row.
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
