// What the player is told when what the game keeps for them cannot be
// kept: the settings and the best results, once in a window's life, as
// they go on for the run all the same; and the game kept at closing,
// which would be lost, before the window goes.
#pragma once

#include <QString>

class QWidget;

// The window's warning box: what went wrong, with OK to go on.
void ShowWarning(QWidget *window, const QString &text);
// The settings could not be written to the file at path.
void TellSettingsNotKept(QWidget *window, const QString &path);
// The best results could not be written to the file at path.
void TellResultsNotKept(QWidget *window, const QString &path);
// Asks whether to close although the game cannot be kept, for the reason
// given; true to close all the same, false to go back to the game.
bool CloseWithoutKeeping(QWidget *window, const QString &reason);
