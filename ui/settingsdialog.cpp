/*
 * Builds the dialog from the settings in force and applies each change as it is made. Every
 * control copies Settings, alters its one field and hands the copy to change, which stores it,
 * emits changed and reports a failed write. Closing therefore has nothing to save or undo.
 */
#include "settingsdialog.h"

#include "settings.h"
#include "storagenotice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName("dlgSettings");
    setWindowTitle(tr("Settings"));
    auto *layout = new QVBoxLayout(this);
    const auto addFlag = [this, layout](const char *name, const QString &text, bool GameSettings::*flag) {
        auto *box = new QCheckBox(text, this);
        box->setObjectName(name);
        // Set before the connection is made, so that showing the present value does not count as a
        // change.
        box->setChecked(Settings.*flag);
        connect(box, &QCheckBox::toggled, this, [this, flag](bool on) {
            // Copied when the box is toggled, not when the dialog is built; an older copy would
            // put back what the other controls have changed since.
            GameSettings next = Settings;
            next.*flag = on;
            change(next);
        });
        layout->addWidget(box);
    };
    addFlag("chkAnimations", tr("Turn animations"), &GameSettings::Animations);
    addFlag("chkBlinking", tr("Blinking banner when solved"), &GameSettings::BlinkingBanner);
    //: The clock stops counting the seconds, and goes on when the window is back.
    addFlag("chkClockRests", tr("The clock rests while the window is minimised or hidden"),
            &GameSettings::ClockRestsWhenHidden);
    addFlag("chkKeepGame", tr("Keep the game when the window closes"), &GameSettings::KeepGameOnClose);

    auto *sizes = new QComboBox(this);
    sizes->setObjectName("cmbFirstSize");
    for (int size = 3; size <= 5; ++size) {
        //: A board size, as in the New 3x3 command.
        sizes->addItem(tr("%1x%1").arg(size), size);
    }
    // The sizes are added from 3 up, so size 5 is at index 2. This too comes before the
    // connection.
    sizes->setCurrentIndex(Settings.FirstGameSize - 3);
    connect(sizes, &QComboBox::currentIndexChanged, this, [this, sizes] {
        GameSettings next = Settings;
        next.FirstGameSize = sizes->currentData().toInt();
        change(next);
    });
    auto *sizeRow = new QFormLayout;
    sizeRow->addRow(tr("First game's size:"), sizes);
    layout->addLayout(sizeRow);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// In force at once, kept or not; the window is told once when they are not.
void SettingsDialog::change(const GameSettings &next)
{
    const QString notWritten = ChangeSettings(next);
    // Emitted even when the write failed, since ChangeSettings puts the new values in force either
    // way.
    emit changed();
    if (!notWritten.isEmpty()) {
        TellSettingsNotKept(parentWidget() ? parentWidget() : this, notWritten);
    }
}
