/*
 * Books a solved game into the stored records and lays the records out as a table.
 * RecordSolvedGame starts from the results as shown, updates and saves them, and returns a
 * sentence on what improved together with the text of a failed save; the three button sizes and
 * the other variants go through parallel paths with their own load and save calls. Results that
 * could not be saved stay with the window, and both later bookings and the dialog prefer them to
 * the file. Two variables outlive the dialog and tell it which cells to mark as new, so a booking
 * has to come before the dialog is built.
 */
#include "bestresults.h"

#include "settings.h"
#include "variantlayout.h"
#include "variantnames.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <optional>

// Both booking paths ask this function for the date, so assigning another one changes the date
// stored with new records.
std::function<QDate()> Today = [] { return QDate::currentDate(); };

namespace {

// What the last solved game of this run improved, and in which kind of
// game, for the table to mark.
std::optional<Variant> newsKind;
// Read only where newsKind matches a row, so its value does not matter while newsKind is empty.
RecordNews news;

// A window's results of the sizes whose file would not take them.
class UnkeptResults : public QObject
{
public:
    // The window is the parent and deletes this object, so unsaved results last no longer than the
    // window.
    explicit UnkeptResults(QObject *window)
        : QObject(window)
    {
        // UnkeptOf searches by this name, so the two strings must stay equal.
        setObjectName(QStringLiteral("unkeptResults"));
    }
    // Indexed by board size minus 3, so 4 by 4 is at index 1; an empty entry means that the file's
    // results hold.
    std::array<std::optional<SizeRecords>, 3> Sizes;
    // Keyed by the text of FormatVariant, which the dialog parses back into a variant.
    std::map<std::string, VariantResults> Variants;
};

// With make false this only looks, and returns null when nothing has failed to save. Without a
// window it returns null even if make is true, as there is nothing to own the results.
UnkeptResults *UnkeptOf(QObject *window, bool make)
{
    if (!window) {
        return nullptr;
    }
    auto *unkept = window->findChild<UnkeptResults *>(QStringLiteral("unkeptResults"), Qt::FindDirectChildrenOnly);
    return unkept || !make ? unkept : new UnkeptResults(window);
}

// The results as the window's table shows them.
BestResults ShownResults(QObject *window)
{
    // The file is read afresh on each call, then overlaid size by size with what it would not
    // take.
    BestResults results = LoadBestResults();
    if (const UnkeptResults *unkept = UnkeptOf(window, false)) {
        for (std::size_t k = 0; k < results.size(); ++k) {
            results[k] = unkept->Sizes[k].value_or(results[k]);
        }
    }
    return results;
}

VariantResults ShownResults(QObject *window, const Variant &v)
{
    // An unsaved entry replaces the file's results whole; the two are not merged, because the
    // entry was itself built on what was shown before.
    if (const UnkeptResults *unkept = UnkeptOf(window, false)) {
        if (const auto found = unkept->Variants.find(FormatVariant(v)); found != unkept->Variants.end()) {
            return found->second;
        }
    }
    return LoadVariantResults(v);
}

QString VariantNewsSentence(const Variant &v, const RecordNews &booked)
{
    // Both improvements are tested first, since either single test would also match and leave the
    // other out. The sentence is empty when nothing improved.
    const QString name = SpokenName(v);
    if (booked.Moves && booked.Time) {
        return BestResultsDialog::tr("New best results for %1: fewest moves and shortest time.").arg(name);
    }
    if (booked.Moves) {
        return BestResultsDialog::tr("New best result for %1: fewest moves.").arg(name);
    }
    if (booked.Time) {
        return BestResultsDialog::tr("New best result for %1: shortest time.").arg(name);
    }
    return QString();
}

BookedGame RecordVariantGame(QWidget *window, const Variant &v, const GameConduct &conduct, std::int32_t moves,
                             std::int32_t seconds, std::optional<std::int32_t> par)
{
    // Starting from the shown results carries earlier unsaved ones into this save, so one success
    // writes them too.
    VariantResults records = ShownResults(window, v);
    const RecordNews booked
        = BookSolvedGame(records.Records, conduct, moves, seconds, Today().toString(Qt::ISODate).toStdString());
    // The par belongs to the game that holds the moves record, so it changes only with that
    // record. An unknown par then clears the old one, which was another game's.
    if (booked.Moves) {
        records.FewestMovesPar = par;
    }
    const QString notWritten = SaveVariantResults(v, records);
    // The holder is created only on a failed save. After a successful one an existing holder drops
    // its entry, or it would go on hiding the file.
    if (UnkeptResults *unkept = UnkeptOf(window, !notWritten.isEmpty())) {
        if (notWritten.isEmpty()) {
            unkept->Variants.erase(FormatVariant(v));
        } else {
            unkept->Variants[FormatVariant(v)] = records;
        }
    }
    // A booked game without a record clears the marks of the game before it.
    newsKind = booked.Any() ? std::optional(v) : std::nullopt;
    news = booked;
    return {VariantNewsSentence(v, booked), notWritten};
}

QString NewsSentence(int n, const RecordNews &booked)
{
    // A single arg fills both places of %1, so 4 gives "4 by 4".
    if (booked.Moves && booked.Time) {
        return BestResultsDialog::tr("New best results for %1 by %1: fewest moves and shortest time.").arg(n);
    }
    if (booked.Moves) {
        return BestResultsDialog::tr("New best result for %1 by %1: fewest moves.").arg(n);
    }
    if (booked.Time) {
        return BestResultsDialog::tr("New best result for %1 by %1: shortest time.").arg(n);
    }
    return QString();
}

} // namespace

BookedGame RecordSolvedGame(QWidget *window, const Variant &kind, const GameConduct &conduct, std::int32_t moves,
                            std::int32_t seconds, std::optional<std::int32_t> par)
{
    // Such a game returns empty texts and leaves the records, and the marks of the previous
    // booking, untouched.
    if (!CountsForRecords(conduct)) {
        return {};
    }
    if (!ButtonGame(kind)) {
        return RecordVariantGame(window, kind, conduct, moves, seconds, par);
    }
    // The width must be 3, 4 or 5 here, because n - 3 indexes arrays of three sizes.
    const int n = kind.Width;
    SizeRecords records = ShownResults(window)[n - 3];
    const RecordNews booked
        = BookSolvedGame(records, conduct, moves, seconds, Today().toString(Qt::ISODate).toStdString());
    const QString notWritten = SaveBestResults(n, records);
    if (UnkeptResults *unkept = UnkeptOf(window, !notWritten.isEmpty())) {
        unkept->Sizes[n - 3] = notWritten.isEmpty() ? std::nullopt : std::optional(records);
    }
    newsKind = booked.Any() ? std::optional(kind) : std::nullopt;
    news = booked;
    return {NewsSentence(n, booked), notWritten};
}

// The parent must be the window that was passed to RecordSolvedGame, as unsaved results are looked
// up among its direct children.
BestResultsDialog::BestResultsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("dlgBestResults");
    setWindowTitle(tr("Best results"));
    const BestResults results = ShownResults(parent);
    std::vector<Variant> variants = VariantsWithResults();
    // A variant whose results were never written may be missing from the stored list, so unsaved
    // ones are added, without duplicates, before the rows are counted.
    if (const UnkeptResults *unkept = UnkeptOf(parent, false)) {
        for (const auto &[text, records] : unkept->Variants) {
            const VariantParse parsed = ParseVariant(text);
            if (parsed.Kind && std::find(variants.begin(), variants.end(), *parsed.Kind) == variants.end()) {
                variants.push_back(*parsed.Kind);
            }
        }
    }
    auto *table = new QTableWidget(3 + int(variants.size()), 5, this);
    table->setObjectName("tblBestResults");
    //: The column of the dates on which the best result beside it was set:
    //: a short heading such as "Date".
    const QString setOn = tr("Set on");
    table->setHorizontalHeaderLabels({tr("Fewest moves"), setOn, tr("Shortest time"), setOn, tr("Games solved")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QLocale locale;
    // Turns the stored ISO date into the locale's short form; a missing record gives an empty
    // cell.
    const auto dateText = [&locale](const std::optional<BestResult> &best) {
        return best
            ? locale.toString(QDate::fromString(QString::fromStdString(best->Date), Qt::ISODate), QLocale::ShortFormat)
            : QString();
    };
    for (int row = 0; row < table->rowCount(); ++row) {
        // Rows 0 to 2 are the sizes 3 to 5; from row 3 on, the variants follow, row 3 being
        // variants[0].
        const bool button = row < 3;
        const int n = row + 3;
        const Variant kind = button ? SquareVariant(n) : variants[std::size_t(row - 3)];
        // Button sizes carry no par, so their moves cell never shows one.
        const VariantResults shown
            = button ? VariantResults {results[std::size_t(row)], std::nullopt} : ShownResults(parent, kind);
        const SizeRecords &records = shown.Records;
        //: A board size in the table's row header.
        table->setVerticalHeaderItem(row, new QTableWidgetItem(button ? tr("%1 by %1").arg(n) : MenuName(kind)));
        QString moves = records.FewestMoves ? QString::number(records.FewestMoves->Value) : tr("none yet");
        QString time = records.ShortestTime ? tr("%1 sec").arg(records.ShortestTime->Value) : tr("none yet");
        if (records.FewestMoves && shown.FewestMovesPar) {
            //: The fewest moves of a game, and beside them the fewest possible in that game.
            moves = tr("%1 (par %2)").arg(moves).arg(*shown.FewestMovesPar);
        }
        // The record the last game of this run set.
        const bool newHere = newsKind == kind;
        // The mark is added after the par, so a record of 40 moves with par 36 reads "40 (par 36)
        // (new)". An empty newsKind equals no row's kind.
        if (newHere && news.Moves) {
            moves = tr("%1 (new)").arg(moves);
        }
        if (newHere && news.Time) {
            time = tr("%1 (new)").arg(time);
        }
        const QString cells[5] = {moves, dateText(records.FewestMoves), time, dateText(records.ShortestTime),
                                  QString::number(records.Solved)};
        for (int column = 0; column < 5; ++column) {
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // Has to follow the filling of the cells, whose texts set the widths.
    table->resizeColumnsToContents();
    // The whole table at once: a few rows need no scrolling.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The table asks for the size of its contents and the layout fixes the dialog to that, so no
    // row is cut off while the scroll bars are off.
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(table);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it arrives as rejected and not as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
