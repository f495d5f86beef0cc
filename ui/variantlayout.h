// Where a game's board stands in the window and how large the window is
// for it. The size buttons' games, and every board that fits as they do,
// keep the window's own 272 x 258; a board too large for it grows the
// window at the game's pitch, the board centred below the banner, and the
// banner, the information button and the two displays keep to the
// window's edges.
#pragma once

#include "variant.h"

#include <QSize>

class QWidget;

// The window's own size, the size buttons' and every board's that fits.
constexpr QSize ClassicWindowSize(272, 258);

// A game of the three size buttons: 3 x 3, 4 x 4 or 5 x 5 of the
// classic kind. Every other game is a variant, with its own results and par.
bool ButtonGame(const Variant &v);

struct WindowLayout {
    QSize Window = ClassicWindowSize;
    int BoardLeft = 90; // the first tile's top-left pixel
    int BoardTop = 90;
};

WindowLayout LayoutFor(const Variant &v);

// Sizes the window and places its fixed controls by their edges; the
// window stays on its screen when it grows.
void ApplyLayout(QWidget *window, const WindowLayout &layout);

// The frame's side, in pixels, for a block of side n: 65 for 2 x 2.
int FrameSide(int block);
