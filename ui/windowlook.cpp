/*
 * Gives the window and its tiles their fonts, colours, title bar, icon and first position. Sizes
 * are in pixels, as is the layout they must fit. DressWindow has to come before
 * PlaceInDesktopCentre, which centres by the size the window has when it is called.
 */
#include "windowlook.h"

#include "variantlayout.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void SubstituteMissingFonts()
{
#ifdef QUILLAMOR_SANS_SUBSTITUTE
    // No MS Sans Serif here: its metric twin stands in.
    QFont::insertSubstitution("MS Sans Serif", QUILLAMOR_SANS_SUBSTITUTE);
#endif
}

void DressWindow(QWidget *window)
{
    QFont windowFont("MS Sans Serif");
    windowFont.setStyleHint(QFont::SansSerif);
    windowFont.setPixelSize(11);
    window->setFont(windowFont);
    QPalette windowPalette = window->palette();
    windowPalette.setColor(QPalette::Window, WindowColor);
    window->setPalette(windowPalette);

    // These flags offer no maximize button, in keeping with the fixed size. Setting flags hides a
    // window that is already shown, so this belongs before the first show.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(ClassicWindowSize);
    window->setWindowIcon(PngIcon({":/res/quillamor-16.png", ":/res/quillamor-32.png", ":/res/quillamor-48.png"}));
    // Lets Wayland compositors and docks match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLAMOR_APP_ID));
}

void PlaceInDesktopCentre(QWidget *window)
{
    const QScreen *desktop = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!desktop) {
        return;
    }
    const QRect area = desktop->virtualGeometry();
    const int x = area.x() + (area.width() - window->width()) / 2;
    const int y = area.y() + (area.height() - window->height()) / 2;
    // With screens spanning -1920 to 1920, a window 272 wide would be centred at -136; it is
    // placed at 0 instead.
    window->move(std::max(0, x), std::max(0, y));
}

QFont TileFont()
{
    QFont tileFont("Arial");
    tileFont.setPixelSize(16);
    tileFont.setBold(true);
    return tileFont;
}

void SetTextColor(QWidget *widget, const QColor &color)
{
    // The palette is copied and only its text colour changed, so the other colours stay. Tile's
    // own painting reads this colour too, so turned numbers match upright ones.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QIcon PngIcon(std::initializer_list<const char *> files)
{
    QIcon icon;
    for (const char *file : files) {
        QImageReader reader(QString::fromLatin1(file), "png");
        reader.setAutoDetectImageFormat(false);
        // A file that cannot be read gives a null pixmap, which QIcon ignores; the icon then
        // simply lacks that size.
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
