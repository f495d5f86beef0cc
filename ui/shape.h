/*
 * Keeps a fill colour, a pen colour and a pen style, and repaints from them; the setters store a
 * value and schedule the repaint.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with an optional outline, drawn from its properties.
class Shape : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
    Q_PROPERTY(Qt::PenStyle penStyle READ penStyle WRITE setPenStyle)

public:
    explicit Shape(QWidget *parent = nullptr);

    QColor brushColor() const { return m_brushColor; }
    void setBrushColor(const QColor &color);
    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor &color);
    Qt::PenStyle penStyle() const { return m_penStyle; }
    void setPenStyle(Qt::PenStyle style);

protected:
    // Fills the whole widget first, then draws the outline over the fill's edge, or nothing more
    // when the style is Qt::NoPen.
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_brushColor = Qt::white;
    QColor m_penColor = Qt::black;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
};
