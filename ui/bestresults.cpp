#include "bestresults.h"

#include "settings.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

std::function<QDate()> Today = [] { return QDate::currentDate(); };

namespace {

// What the last solved game of this run improved, for the table to mark.
int newsSize = 0;
RecordNews news;

// A window's results of the sizes whose file would not take them.
class UnkeptResults : public QObject
{
public:
    explicit UnkeptResults(QObject *window)
        : QObject(window)
    {
        setObjectName(QStringLiteral("unkeptResults"));
    }
    std::array<std::optional<SizeRecords>, 3> Sizes;
};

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
    BestResults results = LoadBestResults();
    if (const UnkeptResults *unkept = UnkeptOf(window, false)) {
        for (std::size_t k = 0; k < results.size(); ++k) {
            results[k] = unkept->Sizes[k].value_or(results[k]);
        }
    }
    return results;
}

QString NewsSentence(int n, const RecordNews &booked)
{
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

BookedGame RecordSolvedGame(QWidget *window, int n, const GameConduct &conduct, std::int32_t moves,
                            std::int32_t seconds)
{
    if (n < 3 || n > 5 || !CountsForRecords(conduct)) {
        return {};
    }
    SizeRecords records = ShownResults(window)[n - 3];
    const RecordNews booked
        = BookSolvedGame(records, conduct, moves, seconds, Today().toString(Qt::ISODate).toStdString());
    const QString notWritten = SaveBestResults(n, records);
    if (UnkeptResults *unkept = UnkeptOf(window, !notWritten.isEmpty())) {
        unkept->Sizes[n - 3] = notWritten.isEmpty() ? std::nullopt : std::optional(records);
    }
    newsSize = booked.Any() ? n : 0;
    news = booked;
    return {NewsSentence(n, booked), notWritten};
}

BestResultsDialog::BestResultsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("dlgBestResults");
    setWindowTitle(tr("Best results"));
    const BestResults results = ShownResults(parent);
    auto *table = new QTableWidget(3, 5, this);
    table->setObjectName("tblBestResults");
    //: The column of the dates on which the best result beside it was set:
    //: a short heading such as "Date".
    const QString setOn = tr("Set on");
    table->setHorizontalHeaderLabels({tr("Fewest moves"), setOn, tr("Shortest time"), setOn, tr("Games solved")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QLocale locale;
    const auto dateText = [&locale](const std::optional<BestResult> &best) {
        return best
            ? locale.toString(QDate::fromString(QString::fromStdString(best->Date), Qt::ISODate), QLocale::ShortFormat)
            : QString();
    };
    for (int n = 3; n <= 5; ++n) {
        const int row = n - 3;
        const SizeRecords &records = results[row];
        //: A board size in the table's row header.
        table->setVerticalHeaderItem(row, new QTableWidgetItem(tr("%1 by %1").arg(n)));
        QString moves = records.FewestMoves ? QString::number(records.FewestMoves->Value) : tr("none yet");
        QString time = records.ShortestTime ? tr("%1 sec").arg(records.ShortestTime->Value) : tr("none yet");
        // The record the last game of this run set.
        if (n == newsSize && news.Moves) {
            moves = tr("%1 (new)").arg(moves);
        }
        if (n == newsSize && news.Time) {
            time = tr("%1 (new)").arg(time);
        }
        const QString cells[5] = {moves, dateText(records.FewestMoves), time, dateText(records.ShortestTime),
                                  QString::number(records.Solved)};
        for (int column = 0; column < 5; ++column) {
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
        }
    }
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->resizeColumnsToContents();
    // The whole table at once: three rows need no scrolling.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(table);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}
