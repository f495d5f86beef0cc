/*
 * Emits doubleClicked() for the left button only, then passes every double-click on to QLabel.
 */
#include "statictext.h"

#include <QMouseEvent>

StaticText::StaticText(QWidget *parent)
    : QLabel(parent)
{
}

void StaticText::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit doubleClicked();
    }
    QLabel::mouseDoubleClickEvent(event);
}
