#include "tile.h"

#include <QPainter>

#include <cmath>

void Tile::setFacing(int quarterTurns)
{
    if (m_facing != (quarterTurns & 3)) {
        m_facing = quarterTurns & 3;
        update();
    }
}

void Tile::setTurnAngle(qreal degrees)
{
    if (m_turnAngle != degrees) {
        m_turnAngle = degrees;
        update();
    }
}

qreal Tile::angle() const
{
    return std::fmod(m_facing * 90 + m_turnAngle + 360, 360);
}

// An upright number is the label's own, as it always was; a turned one is
// drawn round the tile's middle.
void Tile::paintEvent(QPaintEvent *event)
{
    m_paintedAngle = angle();
    if (m_paintedAngle == 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_paintedAngle);
    painter.drawText(QRectF(-width() / 2.0, -height() / 2.0, width(), height()), Qt::AlignCenter, text());
}
