// The table of best results: booking a solved game, the sentence that tells
// of a new record, and the dialog that shows the table.
#pragma once

#include "records.h"

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>

// The day a result is set on; the calendar's unless a test needs a day of its own.
extern std::function<QDate()> Today;

// Books a game of size n solved in moves and seconds, and keeps the table
// if it changed. The sentence that tells of a new record, or empty.
QString RecordSolvedGame(int n, const GameConduct &conduct, std::int32_t moves, std::int32_t seconds);

class BestResultsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BestResultsDialog(QWidget *parent);
};
