#pragma once

#include <QLabel>

// A bordered text display that reports double-clicks. It is a class of its
// own so that it is never mistaken for a tile.
class StaticText : public QLabel
{
    Q_OBJECT

public:
    explicit StaticText(QWidget *parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
