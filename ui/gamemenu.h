// The menu of every command, opened as a context menu. Each entry shows
// its keys and is enabled exactly when the window would carry its command
// out, by the window's own guards, asked again whenever the menu shows and
// whenever an operation ends while it is open.
#pragma once

#include <QMenu>

#include <functional>
#include <vector>

class TfmMain;

class GameMenu : public QMenu
{
    Q_OBJECT

public:
    explicit GameMenu(TfmMain *window);

    void Refresh();

private:
    void AddEntry(const QString &text, const QKeySequence &keys, std::function<void()> run,
                  std::function<bool()> accepted = nullptr);

    std::vector<std::pair<QAction *, std::function<bool()>>> m_guards;
};
