#pragma once

#include <QLabel>

// One number of the board. Each game makes a tile per cell; the tile keeps
// its cell for life and only its caption changes. Where orientation
// counts, its number is drawn turned as the tile is, so that a tile that
// is not upright shows at a glance.
class Tile : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Where the tile's top points, in quarter turns clockwise from upright.
    void setFacing(int quarterTurns);
    int facing() const { return m_facing; }
    // How far an animation has carried the number round beyond its facing,
    // in degrees clockwise.
    void setTurnAngle(qreal degrees);
    // The angle, in degrees clockwise, at which the number was last painted.
    qreal paintedAngle() const { return m_paintedAngle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal angle() const;

    int m_facing = 0;
    qreal m_turnAngle = 0;
    qreal m_paintedAngle = 0;
};
