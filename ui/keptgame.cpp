/*
 * Writes one game to a fixed path in the application's data folder and reads it back from there.
 * Both ways use the saved-game format and the functions of gamefiles, so a kept game meets the
 * same checks as one the player opens.
 */
#include "keptgame.h"

#include "gamefiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char *const KeptGameName = "kept-game.quillamor";

} // namespace

QString KeptGamePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/')
        + QLatin1String(KeptGameName);
}

QString KeepGame(const SavedGame &game)
{
    const QString path = KeptGamePath();
    // Writing a file does not create its folder, which may be absent on a first run; mkpath also
    // succeeds when the folder is already there.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        return QCoreApplication::translate("TfmMain", "cannot make the folder %1").arg(QFileInfo(path).absolutePath());
    }
    return WriteWholeFile(path, QByteArray::fromStdString(FormatSavedGame(game)));
}

KeptGame TakeKeptGame()
{
    const QString path = KeptGamePath();
    // No file is the ordinary case of nothing kept: neither a game nor a problem.
    if (!QFileInfo::exists(path)) {
        return {};
    }
    const OpenedGame opened = ReadGameFile(path);
    if (opened.Game) {
        return {opened.Game, QString()};
    }
    // The first free name of kept-game.unreadable.quillamor,
    // kept-game.unreadable-2.quillamor and so on.
    QString aside;
    // QFile::rename does not overwrite, so a free name is sought first, and files set aside
    // earlier survive.
    for (int k = 1;; ++k) {
        const QString suffix = k == 1 ? QString() : QStringLiteral("-%1").arg(k);
        aside = QFileInfo(path).absolutePath() + QStringLiteral("/kept-game.unreadable%1.quillamor").arg(suffix);
        if (!QFileInfo::exists(aside)) {
            break;
        }
    }
    if (!QFile::rename(path, aside) && !QFile::remove(path)) {
        return {std::nullopt,
                QCoreApplication::translate("TfmMain",
                                            "The kept game cannot be read (%1) nor set aside; a new game starts.")
                    .arg(opened.Error)};
    }
    return {std::nullopt,
            QCoreApplication::translate(
                "TfmMain", "The kept game cannot be read (%1); it is set aside as %2, and a new game starts.")
                .arg(opened.Error, QFileInfo(aside).fileName())};
}
