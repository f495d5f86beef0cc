#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <limits>

QStringList ShippedLanguages()
{
    QStringList languages;
    for (const QString &name : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("quillamor_*.qm")})) {
        const QString language = name.mid(10, name.size() - 13);
        if (language != QLatin1String("en")) {
            languages.append(language);
        }
    }
    return languages;
}

namespace {

// Qt's catalogues are where Qt keeps them, or beside the program, where a
// Windows zip carries them.
bool LoadQtCatalogue(QTranslator &translator, const QString &language)
{
    const QString name = QStringLiteral("qtbase_") + language;
    for (const QString &folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                  QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        if (translator.load(name, folder)) {
            return true;
        }
    }
    return false;
}

} // namespace

void InstallTranslations(const QLocale &locale)
{
    QCoreApplication *application = QCoreApplication::instance();
    // The source texts are English, but for the forms of their plurals.
    auto *plurals = new QTranslator(application);
    if (plurals->load(QStringLiteral(":/i18n/quillamor_en.qm"))) {
        QCoreApplication::installTranslator(plurals);
    }
    // Installed last, so searched first. QTranslator goes along the
    // system's list, each language with and without its country, and
    // skips the languages it has no catalogue for.
    auto *game = new QTranslator(application);
    const bool found = game->load(locale, QStringLiteral("quillamor"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    const QString language = QFileInfo(game->filePath()).completeBaseName().mid(10);
    if (!found || language == QLatin1String("en")) {
        delete game;
        return;
    }
    auto *qt = new QTranslator(application);
    if (LoadQtCatalogue(*qt, language) || LoadQtCatalogue(*qt, language.section(QLatin1Char('_'), 0, 0))) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(game);
}

QString TranslatedReason(const Reason &reason)
{
    if (!reason.Text) {
        return QString::fromStdString(reason.Shown);
    }
    // Qt counts in an int; no front end hands the core a text of 2 GB.
    const int count
        = reason.Count < 0 ? -1 : int(std::min<std::int64_t>(reason.Count, std::numeric_limits<int>::max()));
    const QString text = QCoreApplication::translate(reason.Context, reason.Text, nullptr, count);
    // One pass, as QString::arg(a, b) fills: a quoted piece's own "%2" stays.
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype k = i + 1 < text.size() ? text[i + 1].unicode() - u'1' : -1;
        if (text[i] == u'%' && k >= 0 && k < 9 && std::size_t(k) < reason.Arguments.size()) {
            filled += TranslatedReason(reason.Arguments[std::size_t(k)]);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
