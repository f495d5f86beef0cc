#pragma once

#include <QLabel>

// One number of the board. Each game makes a tile per cell; the tile keeps
// its cell for life and only its caption changes.
class Tile : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
};
