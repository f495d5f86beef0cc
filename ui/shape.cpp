#include "shape.h"

#include <QPainter>
#include <QPen>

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
    QPen pen(m_penColor, 1, m_penStyle);
    if (m_penStyle == Qt::DotLine) {
        pen.setDashPattern({3, 3});
    }
    painter.setPen(pen);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
