// The window in the language the environment names: ctest runs this
// program once a language, with LANGUAGE set as a desktop sets it, and once
// with no language at all, where the source texts must come out as they are.
#include "accessibility.h"
#include "bestresults.h"
#include "language.h"
#include "savedgame.h"
#include "settingsdialog.h"
#include "variantdialog.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::array<int, 7> PluralCounts = {0, 1, 2, 5, 21, 22, 112};

struct Language {
    const char *code;
    // The word for "moves" after each of PluralCounts, as the language's
    // rules want it after "Solved in".
    std::array<const char *, 7> movesAfter;
};

// Every shipped language; "C" is the source language, with no catalogue.
const Language Languages[] = {
    {"C", {"moves", "move", "moves", "moves", "moves", "moves", "moves"}},
    {"de", {"Zügen", "Zug", "Zügen", "Zügen", "Zügen", "Zügen", "Zügen"}},
    {"fr", {"coup", "coup", "coups", "coups", "coups", "coups", "coups"}},
    {"es", {"jugadas", "jugada", "jugadas", "jugadas", "jugadas", "jugadas", "jugadas"}},
    {"it", {"mosse", "mossa", "mosse", "mosse", "mosse", "mosse", "mosse"}},
    {"pt_BR", {"jogada", "jogada", "jogadas", "jogadas", "jogadas", "jogadas", "jogadas"}},
    {"nl", {"zetten", "zet", "zetten", "zetten", "zetten", "zetten", "zetten"}},
    {"pl", {"ruchach", "ruchu", "ruchach", "ruchach", "ruchach", "ruchach", "ruchach"}},
    {"ru", {"ходов", "ход", "хода", "ходов", "ход", "хода", "ходов"}},
    {"uk", {"ходів", "хід", "ходи", "ходів", "хід", "ходи", "ходів"}},
    {"bg", {"хода", "ход", "хода", "хода", "хода", "хода", "хода"}},
    {"ja", {"手", "手", "手", "手", "手", "手", "手"}},
    {"zh_CN", {"步", "步", "步", "步", "步", "步", "步"}},
};

// The language of this run, from the first entry of LANGUAGE.
const Language &ThisRun()
{
    const QString wanted = qEnvironmentVariable("LANGUAGE").section(QLatin1Char(':'), 0, 0);
    for (const Language &language : Languages) {
        if (wanted == QLatin1String(language.code)) {
            return language;
        }
    }
    return Languages[0];
}

bool IsSource()
{
    return &ThisRun() == &Languages[0];
}

// The lines of the source texts a translation must leave none of; the
// e-mail's label is the same word in several languages.
const char *const SourceLines[] = {
    " Use the arrows to move the",
    "selection frame and \"<\" or \">\" key to",
    "rotate the numbers in that frame.",
    " Your goal is to make a correct number",
    "line: 1, 2, 3, ...",
    "Programmer: ",
    "Web page: ",
    "Bravo we lame !!!",
    "Ae vij si rezultata i se pohvali... ;-)",
};

// The menu's entries, in its order.
const char *const MenuSources[] = {
    "New 3x3",
    "New 4x4",
    "New 5x5",
    "New game",
    "Undo",
    "Redo",
    "Back to the start",
    "Forward to the last turn",
    "Hint",
    "Copy",
    "Paste",
    "Save…",
    "Open…",
    "Best results…",
    "Settings…",
    "Rules",
    "Quit",
};

// The words of the Settings, Best results and Custom game dialogs.
const char *const DialogSources[] = {
    "Custom game",
    "&Orientable: every tile must end upright",
    "&Rows only: a tile is home anywhere in its row",
    "&Limited shuffle",
    "&Width:",
    "&Height:",
    "&Block side:",
    "&Shuffle turns:",
    "Settings",
    "Turn animations",
    "Blinking banner when solved",
    "The clock rests while the window is minimised or hidden",
    "Keep the game when the window closes",
    "First game's size:",
    "Best results",
    "Fewest moves",
    "Set on",
    "Shortest time",
    "Games solved",
    "none yet",
    "Close",
    "&Close",
};

// Words a language takes over from English on purpose.
const std::pair<const char *, const char *> SameAsSource[] = {{"nl", "Hint"}};

bool KeptOnPurpose(const QString &text)
{
    return std::any_of(std::begin(SameAsSource), std::end(SameAsSource), [&](const auto &same) {
        return ThisRun().code == std::string(same.first) && text == QLatin1String(same.second);
    });
}

bool IsOneOf(const QString &text, const auto &sources)
{
    return std::any_of(std::begin(sources), std::end(sources),
                       [&](const char *source) { return text == QString::fromUtf8(source); });
}

// Every text a dialog shows: its title, buttons, labels, choices and table.
QStringList DialogTexts(const QDialog &dialog)
{
    QStringList texts = {dialog.windowTitle()};
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        texts << button->text();
    }
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        texts << label->text();
    }
    for (const QComboBox *box : dialog.findChildren<QComboBox *>()) {
        for (int k = 0; k < box->count(); ++k) {
            texts << box->itemText(k);
        }
    }
    for (const QTableWidget *table : dialog.findChildren<QTableWidget *>()) {
        for (int column = 0; column < table->columnCount(); ++column) {
            texts << table->horizontalHeaderItem(column)->text();
        }
        for (int row = 0; row < table->rowCount(); ++row) {
            texts << table->verticalHeaderItem(row)->text();
            for (int column = 0; column < table->columnCount(); ++column) {
                texts << table->item(row, column)->text();
            }
        }
    }
    texts.removeAll(QString());
    return texts;
}

// Nothing in the dialog is narrower than its text asks: every check box,
// label, choice and button at least its size hint, every table column as
// wide as its header and its cells, and the whole table in view.
void ExpectEverythingFits(const QDialog &dialog)
{
    for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
        if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QLabel *>(widget)
            || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QPushButton *>(widget)) {
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << widget->objectName().toStdString();
        }
    }
    for (const QTableWidget *table : dialog.findChildren<QTableWidget *>()) {
        const QFontMetrics metrics(table->font());
        for (int column = 0; column < table->columnCount(); ++column) {
            EXPECT_GE(table->columnWidth(column), table->horizontalHeader()->sectionSizeHint(column)) << column;
            for (int row = 0; row < table->rowCount(); ++row) {
                EXPECT_LE(metrics.horizontalAdvance(table->item(row, column)->text()), table->columnWidth(column))
                    << row << ", " << column;
            }
        }
        EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
        EXPECT_LE(table->verticalHeader()->length(), table->viewport()->height());
        EXPECT_GE(table->verticalHeader()->width(), table->verticalHeader()->sizeHint().width());
    }
}

// One turn counter-clockwise at the top left orders it.
const BoardText OneTurnFromSolved = {3, {4, 1, 3, 5, 2, 6, 7, 8, 9}};

// The literal words of a reason's wording and of every wording nested in
// it, between their placeholders: none may be left in a translation. The
// file's own words (played, moves) stand alone between placeholders and
// are kept on purpose, so only pieces of two words or more count.
void CollectWords(const Reason &reason, QStringList &words, QStringList &shown)
{
    if (!reason.Text) {
        shown << QString::fromStdString(reason.Shown);
        return;
    }
    for (const QString &piece : QString::fromUtf8(reason.Text).split(QRegularExpression("%[1-9n]"))) {
        if (piece.trimmed().contains(' ')) {
            words << piece.trimmed();
        }
    }
    for (const Reason &argument : reason.Arguments) {
        CollectWords(argument, words, shown);
    }
}

class TranslationTest : public WindowTest
{
protected:
    // The title and the accept button of the file dialog Ctrl+O opens.
    std::pair<QString, QString> openDialogTexts()
    {
        QString title, accept;
        WhenIdleUntil(window.get(), [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                return false;
            }
            title = dialog->windowTitle();
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            if (QPushButton *open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr) {
                accept = open->text();
            }
            dialog->reject();
            return true;
        });
        window->actOpenExecute();
        return {title, accept};
    }
};

} // namespace

TEST(Translation, TheRunNamesAShippedLanguage)
{
    const QString wanted = qEnvironmentVariable("LANGUAGE");
    if (!wanted.isEmpty() && wanted != QLatin1String("C")) {
        EXPECT_NE(&ThisRun(), &Languages[0]) << wanted.toStdString();
        EXPECT_TRUE(ShippedLanguages().contains(QLatin1String(ThisRun().code)));
    }
    // Every shipped catalogue has its row in the table, and no row lacks one.
    EXPECT_EQ(ShippedLanguages().size() + 1, qsizetype(std::size(Languages)));
    for (const QString &shipped : ShippedLanguages()) {
        EXPECT_TRUE(std::any_of(std::begin(Languages), std::end(Languages), [&](const Language &l) {
            return shipped == QLatin1String(l.code);
        })) << shipped.toStdString();
    }
}

// What a player sees and hears in one game: the displays, both boxes, a
// file dialog and the sentences, all in the language, or all the source's.
TEST_F(TranslationTest, WindowBoxesDialogAndSentencesSpeakTheLanguage)
{
    show();
    window->StartGameFrom(OneTurnFromSolved);
    const QString started = LastSentence(window.get());
    const QString moves = control<QLabel>("stMoves")->text();
    const QString time = control<QLabel>("stTime")->text();
    QAccessibleInterface *info = QAccessible::queryAccessibleInterface(control("sbtnInfo"));
    const QString infoName = info->text(QAccessible::Name);
    const QString infoDescription = info->text(QAccessible::Description);
    const QString boardName = QAccessible::queryAccessibleInterface(window.get())->child(4)->text(QAccessible::Name);
    click("sbtnInfo");
    pressKey(Qt::Key_Comma);
    const QString solved = LastSentence(window.get());
    ASSERT_EQ(boxes.seen.size(), 2u);
    const QString rules = boxes.seen[0].text;
    const QString congratulation = boxes.seen[1].text;
    const auto [dialogTitle, openButton] = openDialogTexts();

    if (IsSource()) {
        EXPECT_EQ(started, "New 3 by 3 game. Selection at row 1, column 1: 4, 1, 5, 2.");
        EXPECT_EQ(moves, "Moves :  0");
        EXPECT_EQ(time, "Time :  0 sec");
        EXPECT_EQ(infoName, "Information");
        EXPECT_EQ(infoDescription, "Show the rules (F1)");
        EXPECT_EQ(boardName, "Board");
        EXPECT_EQ(rules, TfmMain::InformationText());
        EXPECT_TRUE(rules.startsWith("Quillamor - v1.1\r\n\r\n Use the arrows to move the\r\n"));
        EXPECT_EQ(congratulation, "Bravo we lame !!!\r\nAe vij si rezultata i se pohvali... ;-)");
        EXPECT_EQ(solved, "Solved in 1 move.");
        EXPECT_EQ(dialogTitle, "Open game");
        return;
    }
    EXPECT_FALSE(started.startsWith("New ")) << started.toStdString();
    EXPECT_FALSE(started.contains("Selection")) << started.toStdString();
    EXPECT_TRUE(started.contains("4")) << started.toStdString();
    EXPECT_FALSE(moves.startsWith("Moves")) << moves.toStdString();
    EXPECT_TRUE(moves.endsWith(" 0")) << moves.toStdString();
    EXPECT_FALSE(time.startsWith("Time")) << time.toStdString();
    EXPECT_FALSE(time.contains("sec")) << time.toStdString();
    EXPECT_NE(infoName, "Information");
    EXPECT_NE(infoDescription, "Show the rules (F1)");
    EXPECT_NE(boardName, "Board");
    for (const char *line : SourceLines) {
        EXPECT_FALSE(rules.contains(QLatin1String(line))) << line;
        EXPECT_FALSE(congratulation.contains(QLatin1String(line))) << line;
    }
    // What stays as it was: the name and version, and the author's lines' ends.
    EXPECT_TRUE(rules.startsWith("Quillamor - v1.1\r\n\r\n")) << rules.toStdString();
    EXPECT_TRUE(rules.endsWith("quillamor@example.org")) << rules.toStdString();
    EXPECT_TRUE(rules.contains("1, 2, 3")) << rules.toStdString();
    EXPECT_TRUE(congratulation.contains("\r\n")) << congratulation.toStdString();
    EXPECT_TRUE(congratulation.endsWith(";-)")) << congratulation.toStdString();
    EXPECT_FALSE(solved.startsWith("Solved")) << solved.toStdString();
    EXPECT_FALSE(dialogTitle.isEmpty());
    EXPECT_NE(dialogTitle, "Open game");
    // Qt's own words come from Qt's catalogue for the language.
    EXPECT_FALSE(openButton.isEmpty());
    EXPECT_NE(openButton, "&Open");
    EXPECT_NE(openButton, "Open");
}

// The displays at five-digit counts, and every caption, fit their controls
// at the window's font, with nothing cut off.
TEST_F(TranslationTest, EveryCaptionFitsItsControl)
{
    show();
    ElapsedSeconds = 99998;
    window->tmrTimeTimer();
    MoveCount = 99998;
    pressKey(Qt::Key_Period);
    ASSERT_TRUE(control<QLabel>("stMoves")->text().contains("99999"));
    ASSERT_TRUE(control<QLabel>("stTime")->text().contains("99999"));
    const QFontMetrics metrics(window->font());
    for (const char *name : {"stMoves", "stTime"}) {
        auto *label = control<QLabel>(name);
        const int room = label->contentsRect().width() - label->indent();
        EXPECT_LE(metrics.horizontalAdvance(label->text()), room) << name << ": " << label->text().toStdString();
        EXPECT_LE(metrics.height(), label->contentsRect().height()) << name;
    }
    for (const char *name : {"sbtnEasy", "sbtnNormal", "sbtnHard"}) {
        auto *button = control<QToolButton>(name);
        EXPECT_LE(metrics.horizontalAdvance(button->text()) + 6, button->width()) << name;
    }
}

// Each count takes the form the language's rules give it.
TEST_F(TranslationTest, PluralsFollowTheLanguage)
{
    const Language &language = ThisRun();
    for (std::size_t k = 0; k < PluralCounts.size(); ++k) {
        const int n = PluralCounts[k];
        const QString expected = QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(language.movesAfter[k]));
        const QString solved = SolvedSentence(n);
        EXPECT_TRUE(solved.contains(expected)) << language.code << " " << n << ": " << solved.toStdString();
        // The same forms in the sentences that name a count of moves.
        const QString forward = ForwardToEndSentence(window.get(), n, Game);
        EXPECT_TRUE(forward.contains(QStringLiteral("%1 ").arg(n))) << forward.toStdString();
        EXPECT_FALSE(forward.contains("%n")) << forward.toStdString();
    }
}

// The menu, the Settings dialog and the Best results table in the language,
// or the source's; both dialogs grow to their texts, and nothing is cut off.
TEST_F(TranslationTest, MenuAndDialogsSpeakTheLanguageAndFit)
{
    show();
    auto *menu = window->findChild<QMenu *>("mnuGame");
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator()) {
            entries << action->text();
        }
    }
    SettingsDialog settings(window.get());
    settings.show();
    BestResultsDialog best(window.get());
    best.show();
    VariantDialog custom(SquareVariant(4), window.get());
    custom.show();
    QApplication::processEvents();
    const QStringList dialogs = DialogTexts(settings) + DialogTexts(best) + DialogTexts(custom);
    QStringList presets;
    for (const QAction *action : window->findChild<QMenu *>("mnuNewGame")->actions()) {
        presets << action->text();
    }

    ASSERT_EQ(entries.size(), qsizetype(std::size(MenuSources)));
    if (IsSource()) {
        for (qsizetype k = 0; k < entries.size(); ++k) {
            EXPECT_EQ(entries[k], QString::fromUtf8(MenuSources[k]));
        }
        EXPECT_EQ(settings.windowTitle(), "Settings");
        EXPECT_EQ(best.windowTitle(), "Best results");
        EXPECT_TRUE(dialogs.contains("3 by 3"));
        EXPECT_TRUE(dialogs.contains("The clock rests while the window is minimised or hidden"));
        EXPECT_TRUE(dialogs.contains("&Block side:"));
        EXPECT_TRUE(presets.contains("4 × 4, 3 × 3 block"));
    } else {
        EXPECT_FALSE(presets.contains("4 × 4, 3 × 3 block"));
        EXPECT_FALSE(presets.contains("Custom…"));
        for (const QString &entry : entries) {
            EXPECT_TRUE(KeptOnPurpose(entry) || !IsOneOf(entry, MenuSources)) << entry.toStdString();
        }
        for (const QString &text : dialogs) {
            EXPECT_FALSE(IsOneOf(text, DialogSources)) << text.toStdString();
            EXPECT_FALSE(text.contains(" by ")) << text.toStdString();
        }
    }
    ExpectEverythingFits(settings);
    ExpectEverythingFits(best);
    ExpectEverythingFits(custom);
}

// A refused file's box in the language, reason and all, with the numbers
// and the file's own text as they are; in the source texts, the box holds
// the very reason the core gives in English.
TEST_F(TranslationTest, ARefusedFilesReasonSpeaksTheLanguage)
{
    const std::string start = "quillamor-game 1\nid 3:2,1,3,4,5,6,7,8,9\n";
    const std::string rest = "played 0\nmoves 0\nseconds 5\nsolved no\n";
    const struct {
        const char *name;
        std::string bytes;
    } cases[] = {
        // Nested twice: the line, the ID, the board's own reason.
        {"twice.quillamor", "quillamor-game 1\nid 3:2,2,3,4,5,6,7,8,9\nturns 0\n" + rest},
        // A count of 9 and a count of 1, each in its plural form.
        {"short-id.quillamor", "quillamor-game 1\nid 3:1,2\nturns 0\n" + rest},
        {"cut.quillamor", start + "turns 1\n"},
        // The file's text quoted, its "%2" shown as it is.
        {"seconds.quillamor", start + "turns 0\nplayed 0\nmoves 0\nseconds %2x\nsolved no\n"},
        {"off.quillamor", start + "turns 1\n3 3 cw\n" + rest},
        {"newer.quillamor", "quillamor-game 2\n" + start.substr(17) + "turns 0\n" + rest},
    };
    show();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(c.name);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.bytes.data(), qint64(c.bytes.size())), qint64(c.bytes.size()));
        file.close();
        const SavedGameParse parsed = ParseSavedGame(c.bytes);
        ASSERT_FALSE(parsed.Game);

        ChooseOpenFile = [&](QWidget *) { return path; };
        const std::size_t before = boxes.seen.size();
        window->actOpenExecute();
        ASSERT_EQ(boxes.seen.size(), before + 1);
        const QString box = boxes.seen.back().text;

        if (IsSource()) {
            EXPECT_EQ(box, QString("Cannot open %1: %2.").arg(c.name, QString::fromStdString(parsed.Error)));
            continue;
        }
        EXPECT_FALSE(box.startsWith("Cannot open")) << box.toStdString();
        EXPECT_TRUE(box.contains(c.name)) << box.toStdString();
        EXPECT_FALSE(box.contains(QString::fromStdString(parsed.Error))) << box.toStdString();
        QStringList words, shown;
        CollectWords(parsed.Why, words, shown);
        for (const QString &piece : words) {
            // As words: Spanish "columna" leaves no English "column" behind.
            const QRegularExpression english("(?<!\\w)" + QRegularExpression::escape(piece) + "(?!\\w)",
                                             QRegularExpression::CaseInsensitiveOption);
            EXPECT_FALSE(box.contains(english)) << piece.toStdString() << " in " << box.toStdString();
        }
        for (const QString &piece : shown) {
            EXPECT_TRUE(box.contains(piece)) << piece.toStdString() << " not in " << box.toStdString();
        }
        // Every placeholder filled: what is left of one came from the file.
        QString filled = box;
        for (const QString &piece : shown) {
            filled.remove(piece);
        }
        EXPECT_FALSE(filled.contains(QRegularExpression("%[1-9n]"))) << box.toStdString();
    }
}
