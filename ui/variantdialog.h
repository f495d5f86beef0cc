// The Custom game dialog: the board's width and height, the block's side,
// orientation, rows only and a limited shuffle. Every value a control
// offers makes a game: the block's range follows the board's sides, and
// each side keeps the other from leaving the block a single place.
#pragma once

#include "variant.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;

class VariantDialog : public QDialog
{
    Q_OBJECT

public:
    VariantDialog(const Variant &start, QWidget *parent);

    Variant Chosen() const;

private:
    void Constrain();

    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
    QSpinBox *m_block = nullptr;
    QCheckBox *m_orientable = nullptr;
    QCheckBox *m_rowsOnly = nullptr;
    QCheckBox *m_limited = nullptr;
    QSpinBox *m_turns = nullptr;
};
