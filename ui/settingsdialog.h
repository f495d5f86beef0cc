// The Settings dialog: every change is kept and takes effect at once; the
// window is told once when the changes cannot be kept.
#pragma once

#include <QDialog>

struct GameSettings;

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent);

signals:
    // The settings in force have changed.
    void changed();

private:
    void change(const GameSettings &next);
};
