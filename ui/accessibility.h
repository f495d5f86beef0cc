// What assistive technology reads of the window: the window as a frame
// named after the game and described by where things stand, its buttons
// and displays, the board as a table of its rows and columns, and one sentence after
// each command of the player's.
#pragma once

#include "board.h"

#include <QString>

class QWidget;

// Registers the accessible interfaces of the window and its tiles.
void InstallAccessibility();

// The sentences the window says, with the numbers as its tiles show them.
// They call the frame "the selection", so that it is not taken for the
// window, whose role is a frame.
QString FrameSentence(QWidget *window, const BoardState &state);
QString RotationSentence(QWidget *window, int keyCode, const BoardState &state);
QString UndoSentence(QWidget *window, int keyCode, const BoardState &state);
QString RedoSentence(QWidget *window, int keyCode, const BoardState &state);
QString HintSentence(QWidget *window, int keyCode, const BoardState &state);
QString StartOverSentence(QWidget *window, const BoardState &state);
QString ForwardToEndSentence(QWidget *window, int moves, const BoardState &state);
QString NewGameSentence(QWidget *window, const BoardState &state);
QString SolvedSentence(int moves);
// After the solved sentence of a variant game whose par is known.
QString ParSentence(int par);
// Why a command did nothing, where the player would otherwise hear nothing.
QString NothingToUndoSentence();
QString NothingToRedoSentence();
QString AlreadySolvedSentence();

// Says sentence once: it becomes the text of the window's status bar, whose
// notification shows for a screen reader to speak. A window not on screen
// yet keeps it without a word.
void Announce(QWidget *window, const QString &sentence);

// After Copy, Save and Open; name is the file's, without its folder.
QString CopiedSentence();
QString SavedSentence(const QString &name);
QString OpenedSentence(QWidget *window, const QString &name, int moves, const BoardState &state);
