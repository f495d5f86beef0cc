/*
 * Draws one number of the board, plainly or turned about the tile's middle. The setters repaint
 * only on a real change, and painting combines the facing with the animation's angle.
 */
#include "tile.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

void Tile::setFacing(int quarterTurns)
{
    // Only the two low bits count, so any whole number of turns wraps: 5 becomes 1 and -1 becomes
    // 3.
    if (m_facing != (quarterTurns & 3)) {
        m_facing = quarterTurns & 3;
        update();
    }
}

void Tile::setMarked(bool marked)
{
    if (m_marked != marked) {
        m_marked = marked;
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
    // fmod keeps its dividend's sign, so a full circle is added first: facing 0 turned by -90
    // gives 270.
    return std::fmod(m_facing * 90 + m_turnAngle + 360, 360);
}

// An upright number is the label's own, as it always was; a turned one is
// drawn round the tile's middle.
void Tile::paintEvent(QPaintEvent *event)
{
    m_paintedAngle = angle();
    if (m_paintedAngle == 0 && !m_marked) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(m_paintedAngle);
    const QRectF box(-width() / 2.0, -height() / 2.0, width(), height());
    QRectF drawn;
    painter.drawText(box, Qt::AlignCenter, text(), &drawn);
    if (m_marked) {
        // The bar is 2 pixels high; the second bound keeps it inside the tile when the text
        // reaches the edge.
        const qreal foot = std::min(drawn.bottom() - 1, box.bottom() - 2);
        painter.fillRect(QRectF(drawn.left(), foot, drawn.width(), 2), painter.pen().color());
    }
}
