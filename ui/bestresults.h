// The table of best results: booking a solved game, the sentence that tells
// of a new record, and the dialog that shows the table.
#pragma once

#include "records.h"
#include "variant.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>

// The day a result is set on; the calendar's unless a test needs a day of its own.
extern std::function<QDate()> Today;

// What booking a solved game gives the window to say.
struct BookedGame {
    QString Sentence;   // what tells of a new record, or empty
    QString NotWritten; // the file the results could not be written to, or empty
};

// Books a game of kind solved in moves and seconds, and keeps the table
// if it changed; a variant's fewest moves keep its par beside them.
// Results the file would not take are still the window's for the rest of
// its life: its table shows them, and the next game booked builds on them.
BookedGame RecordSolvedGame(QWidget *window, const Variant &kind, const GameConduct &conduct, std::int32_t moves,
                            std::int32_t seconds, std::optional<std::int32_t> par = std::nullopt);

// The table of the window's parent: what is kept, or what the window
// booked where that could not be kept.
class BestResultsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BestResultsDialog(QWidget *parent);
};
