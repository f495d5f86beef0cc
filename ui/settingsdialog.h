// The Settings dialog: every change is kept and takes effect at once.
#pragma once

#include <QDialog>

class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget *parent);

signals:
    // The settings in force have changed.
    void changed();
};
