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
    // Where orientation counts, a bar under the number marks its foot, so
    // that a 6 upside down is told from a 9 and an 8 shows which way it stands.
    void setMarked(bool marked);
    bool marked() const { return m_marked; }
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
    bool m_marked = false;
    qreal m_turnAngle = 0;
    qreal m_paintedAngle = 0;
};
