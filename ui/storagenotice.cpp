#include "storagenotice.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QVariant>
#include <QWidget>

// The context of the texts of what cannot be kept.
class StorageNotice
{
    Q_DECLARE_TR_FUNCTIONS(StorageNotice)
};

namespace {

// Said once: a second failure of the same store tells nothing new. The
// window remembers, so that every window, a test's too, is told afresh.
void TellOnce(QWidget *window, const char *told, const QString &text)
{
    if (!window || window->property(told).toBool()) {
        return;
    }
    window->setProperty(told, true);
    ShowWarning(window, text);
}

} // namespace

void ShowWarning(QWidget *window, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, window->windowTitle(), text, QMessageBox::Ok, window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TellSettingsNotKept(QWidget *window, const QString &path)
{
    TellOnce(
        window, "toldSettingsNotKept",
        StorageNotice::tr("The settings cannot be written to %1; the changes last until the game closes.").arg(path));
}

void TellResultsNotKept(QWidget *window, const QString &path)
{
    TellOnce(window, "toldResultsNotKept",
             StorageNotice::tr(
                 "The best results cannot be written to %1; those of this run are shown until the game closes.")
                 .arg(path));
}

bool CloseWithoutKeeping(QWidget *window, const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, window->windowTitle(),
                    StorageNotice::tr("The game cannot be kept for the next start: %1. Close anyway and lose it, "
                                      "or go back to the game?")
                        .arg(reason),
                    QMessageBox::NoButton, window);
    box.setTextFormat(Qt::PlainText);
    QPushButton *close = box.addButton(StorageNotice::tr("Close anyway"), QMessageBox::DestructiveRole);
    QPushButton *back = box.addButton(StorageNotice::tr("Go back"), QMessageBox::RejectRole);
    // The game is the player's: only a deliberate choice lets it go.
    box.setDefaultButton(back);
    box.setEscapeButton(back);
    box.exec();
    return box.clickedButton() == close;
}
