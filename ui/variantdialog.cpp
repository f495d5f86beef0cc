/*
 * Builds the dialog from a starting game and reads the player's choice back as a Variant. The
 * controls themselves hold the state; no copy is kept beside them. Changes to the sides, the block
 * or the limited box run Constrain, which resets the ranges that depend on other controls, so
 * Chosen can read the values without checking them again.
 */
#include "variantdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

VariantDialog::VariantDialog(const Variant &start, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("dlgCustomGame");
    setWindowTitle(tr("Custom game"));
    const auto spinBox = [this](const char *name, int least, int most, int value) {
        auto *box = new QSpinBox(this);
        box->setObjectName(name);
        // The range is set before the value, because a spin box holds a value to the range it has
        // at that moment.
        box->setRange(least, most);
        box->setValue(value);
        return box;
    };
    m_width = spinBox("spnWidth", MinSide, MaxSide, start.Width);
    m_height = spinBox("spnHeight", MinSide, MaxSide, start.Height);
    // The block gets its widest range here, as its true maximum depends on both sides; Constrain
    // narrows it at the end of the constructor.
    m_block = spinBox("spnBlock", 2, MaxSide, start.Block);
    m_orientable = new QCheckBox(tr("&Orientable: every tile must end upright"), this);
    m_orientable->setObjectName("chkOrientable");
    m_orientable->setChecked(start.Orientable);
    m_rowsOnly = new QCheckBox(tr("&Rows only: a tile is home anywhere in its row"), this);
    m_rowsOnly->setObjectName("chkRowsOnly");
    m_rowsOnly->setChecked(start.RowsOnly);
    m_limited = new QCheckBox(tr("&Limited shuffle"), this);
    m_limited->setObjectName("chkLimited");
    m_limited->setChecked(start.ShuffleTurns > 0);
    // An unlimited game has 0 turns, below the box's least value, so the box then starts at 1.
    m_turns = spinBox("spnTurns", 1, MostShuffleTurns, std::max(start.ShuffleTurns, 1));

    auto *form = new QFormLayout;
    const auto labelled = [this, form](const QString &text, QWidget *control) {
        auto *label = new QLabel(text, this);
        // The buddy lets the label's Alt key move the focus to its control.
        label->setBuddy(control);
        form->addRow(label, control);
    };
    labelled(tr("&Width:"), m_width);
    labelled(tr("&Height:"), m_height);
    labelled(tr("&Block side:"), m_block);
    form->addRow(m_orientable);
    form->addRow(m_rowsOnly);
    form->addRow(m_limited);
    labelled(tr("&Shuffle turns:"), m_turns);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    for (QSpinBox *box : {m_width, m_height, m_block}) {
        connect(box, &QSpinBox::valueChanged, this, &VariantDialog::Constrain);
    }
    connect(m_limited, &QCheckBox::toggled, this, &VariantDialog::Constrain);
    // Setting the first values came before the connections, so the limits must be applied once by
    // hand.
    Constrain();
}

// A 2 x 2 board leaves a block no second place, and the block is never
// larger than the board nor, on a square board, as large as it.
void VariantDialog::Constrain()
{
    // If both sides stand at MinSide, the height is raised by one. Raising a minimum can change a
    // value and so call Constrain again from within; the sides are therefore read only after both
    // minimums are set.
    m_height->setMinimum(m_width->value() == MinSide ? MinSide + 1 : MinSide);
    m_width->setMinimum(m_height->value() == MinSide ? MinSide + 1 : MinSide);
    const int w = m_width->value(), h = m_height->value();
    // A 4 x 4 board allows a block of 3, a 5 x 3 board also 3. A larger block already chosen is
    // lowered to the new maximum.
    m_block->setMaximum(w == h ? w - 1 : std::min(w, h));
    m_turns->setEnabled(m_limited->isChecked());
}

Variant VariantDialog::Chosen() const
{
    Variant v;
    v.Width = m_width->value();
    v.Height = m_height->value();
    v.Block = m_block->value();
    v.Orientable = m_orientable->isChecked();
    v.RowsOnly = m_rowsOnly->isChecked();
    // 0 stands for a full shuffle; the disabled box still holds its number, which must not get
    // into the game.
    v.ShuffleTurns = m_limited->isChecked() ? m_turns->value() : 0;
    return v;
}
