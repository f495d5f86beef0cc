/*
 * Takes its colours from the palette at each paint, so both lines follow the theme and the current
 * width.
 */
#include "bevel.h"

#include <QPainter>

Bevel::Bevel(QWidget *parent)
    : QWidget(parent)
{
}

void Bevel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
}
