#pragma once

#include <QWidget>

// A lowered line along the top edge: a shadow line over a highlight line.
class Bevel : public QWidget
{
    Q_OBJECT

public:
    explicit Bevel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
