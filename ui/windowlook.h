// How the window looks, as it always has: its colours, the fonts of the
// window and of the tiles, its fixed size and title bar, its icon, and its
// place in the middle of the desktop.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

#include <initializer_list>

class QWidget;

inline const QColor WindowColor(0xB5, 0xC5, 0xE1);
inline const QColor BannerColor(0xAD, 0xBF, 0xDE);
// A tile's numbers at rest.
inline const QColor RestColor(Qt::black);

// Where a font the window names is missing, its metric twin stands in.
void SubstituteMissingFonts();
// The window's font, palette, title bar, size and icon.
void DressWindow(QWidget *window);
// Centred on all screens together; a desktop that reaches into negative
// coordinates must not push the window there.
void PlaceInDesktopCentre(QWidget *window);

QFont TileFont();
// The pictures of one icon from the program's own PNG files. Read as PNG
// by name: left to guess, Qt would load every image plugin it has to ask
// each whether it knows the file, before the window can show.
QIcon PngIcon(std::initializer_list<const char *> files);
void SetTextColor(QWidget *widget, const QColor &color);
