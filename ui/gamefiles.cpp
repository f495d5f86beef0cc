#include "gamefiles.h"

#include "language.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>

#include <algorithm>

// The context of the texts of saving and opening.
class GameFiles
{
    Q_DECLARE_TR_FUNCTIONS(GameFiles)
};

namespace {

QString AskFileName(QWidget *parent, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent,
                       mode == QFileDialog::AcceptSave ? GameFiles::tr("Save game") : GameFiles::tr("Open game"),
                       QString(), GameFiles::tr("Quillamor games (*.quillamor)"));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without its ending still gets the game's.
    dialog.setDefaultSuffix(QStringLiteral("quillamor"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString ClipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void SetClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString AskSaveFileName(QWidget *parent)
{
    return AskFileName(parent, QFileDialog::AcceptSave);
}

QString AskOpenFileName(QWidget *parent)
{
    return AskFileName(parent, QFileDialog::AcceptOpen);
}

QString WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a write the disk takes only in part is seen here:
    // through a buffer it comes out at the commit, which renames half a
    // file over the old one all the same.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return QString();
}

QString UnplayableSizeReason(int n)
{
    if (n >= MinWindowBoardSize && n <= MaxWindowBoardSize) {
        return QString();
    }
    //: Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.
    return GameFiles::tr("the board is %1 by %1; the game plays %2 by %2 to %3 by %3")
        .arg(n)
        .arg(MinWindowBoardSize)
        .arg(MaxWindowBoardSize);
}

OpenedGame ReadGameFile(const QString &path)
{
    // Qt's own words, from Qt's catalogue, without the warning QFile
    // prints besides.
    if (path.isEmpty()) {
        const char *const qtContext = "QFSFileEngine";
        const char *const qtText = "No file name specified";
        return {std::nullopt, QCoreApplication::translate(qtContext, qtText)};
    }
    const QFileInfo info(path);
    if (info.isDir()) {
        return {std::nullopt, GameFiles::tr("it is a folder")};
    }
    // A pipe would keep the reader waiting for a writer, a device may never
    // end: neither is opened.
    if (info.exists() && !info.isFile()) {
        return {std::nullopt, TranslatedReason(NotAPlainFileReason())};
    }
    if (const std::optional<Reason> tooLarge = SavedGameSizeProblem(std::uint64_t(std::max<qint64>(info.size(), 0)))) {
        return {std::nullopt, TranslatedReason(*tooLarge)};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt, file.errorString()};
    }
    // Should the file have grown since, no more is read than tells the
    // reader it is too large.
    const QByteArray bytes = file.read(qint64(MaxSavedGameSize) + 1);
    if (file.error() != QFileDevice::NoError) {
        return {std::nullopt, file.errorString()};
    }
    const SavedGameParse parsed = ParseSavedGame(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!parsed.Game) {
        return {std::nullopt, TranslatedReason(parsed.Why)};
    }
    if (const QString reason = UnplayableSizeReason(parsed.Game->Start.Size); !reason.isEmpty()) {
        return {std::nullopt, reason};
    }
    return {parsed.Game, QString()};
}
