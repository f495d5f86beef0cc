// The rotation on screen, one step at a time: how far each of the four
// tiles under the frame slides in each of the four steps, and the tint of
// their numbers; a larger block, or one of tiles whose orientation counts,
// swings round its centre instead, its numbers turning with it. The board
// itself has turned before the first step.
#pragma once

#include "board.h"

class QWidget;

// The pause after each of the three visible steps, once the window shows.
constexpr int AnimationPauseMs = 70;

// Step 1 to 4 of a turn in direction (KeyComma or KeyPeriod) of the block
// under the frame on board: steps 1 to 3 carry each tile most of the way
// towards its number's new cell, step 4 puts it back on its own.
// A block of 2 x 2 tiles without orientation slides as the game always
// has; any other block swings.
void MoveFrameTiles(const QWidget *window, const BoardState &board, int step, int direction);
