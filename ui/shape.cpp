#include "shape.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
}

void Shape::setBrushColor(const QColor &color)
{
    m_brushColor = color;
    update();
}

void Shape::setPenColor(const QColor &color)
{
    m_penColor = color;
    update();
}

void Shape::setPenStyle(Qt::PenStyle style)
{
    m_penStyle = style;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_brushColor);
    if (m_penStyle == Qt::NoPen) {
        return;
    }
    // A one-pixel outline on the shape's own edge pixels. Qt's dot pattern
    // is one on, two off; the board's frame wants the denser, even dots.
    // It is drawn in whole device pixels, so that at any screen scale each
    // dot and each gap is the same number of them: a fractional width or
    // dash, or the square caps that lengthen every dash, would not be.
    const qreal ratio = devicePixelRatioF();
    const int unit = std::max(1, qRound(ratio));
    painter.scale(1 / ratio, 1 / ratio);
    QPen pen(m_penColor, unit, m_penStyle, Qt::FlatCap, Qt::MiterJoin);
    if (m_penStyle == Qt::DotLine) {
        pen.setDashPattern({3, 3});
        // Starts each edge with the gap's last pixel, as the window has
        // always looked.
        pen.setDashOffset(5);
    }
    painter.setPen(pen);
    const QSizeF device = QSizeF(size()) * ratio;
    const qreal half = unit / 2.0;
    painter.drawRect(QRectF(half, half, std::round(device.width()) - unit, std::round(device.height()) - unit));
}
