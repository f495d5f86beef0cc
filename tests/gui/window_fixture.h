#pragma once

#include "MainU.h"
#include "gamefiles.h"
#include "keptgame.h"
#include "settings.h"
#include "shape.h"
#include "statictext.h"
#include "tile.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Lets GoogleTest print Qt's strings as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// The window's last sentence: the label in the notification of its status
// bar, its last accessible child.
inline QString LastSentence(QWidget *window)
{
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window);
    QAccessibleInterface *statusBar = frame->child(frame->childCount() - 1);
    if (!statusBar || statusBar->role() != QAccessible::StatusBar || !statusBar->child(0)
        || !statusBar->child(0)->child(0)) {
        return "(no status bar)";
    }
    return statusBar->child(0)->child(0)->text(QAccessible::Name);
}

// What a modal message box showed before the test dismissed it.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
};

// Watches for modal message boxes for the whole test, records each one and
// presses its OK button; onBox may act while the box is still open.
class BoxWatcher : public QObject
{
public:
    BoxWatcher()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    std::vector<SeenBox> seen;
    std::function<void(QMessageBox *)> onBox;

    // For tests that answer the boxes themselves.
    void stop() { m_timer.stop(); }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == m_handled) {
            return;
        }
        m_handled = box;
        seen.push_back(
            {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), int(box->buttons().size())});
        if (onBox) {
            onBox(box);
        }
        if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }

    QTimer m_timer;
    QPointer<QMessageBox> m_handled;
};

class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The same boards on every run: the time of day decides nothing here.
        ShuffleSeed = shuffleSeeds();
        // Every test starts as a first run does, with no settings, results
        // or kept game.
        ForgetWhatIsKept();
        window = std::make_unique<TfmMain>();
        // The tests tick the clock and the blinking themselves, so that no
        // result depends on how long a run takes; a test that needs the
        // real one-second ticks lets them through again.
        window->tmrTime->blockSignals(true);
        window->tmrSuccess->blockSignals(true);
    }

    void TearDown() override
    {
        window.reset();
        ShuffleSeed = TimeOfDaySeed;
        ChooseSaveFile = AskSaveFileName;
        ChooseOpenFile = AskOpenFileName;
    }

    static void ForgetWhatIsKept()
    {
        QFile::remove(SettingsFileName());
        QFile::remove(BestResultsFileName());
        QFile::remove(KeptGamePath());
    }

    virtual std::function<std::uint32_t()> shuffleSeeds() const
    {
        return [next = std::uint32_t(1)]() mutable { return next++; };
    }

    void show()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename T = QWidget> T *control(const char *name) const
    {
        T *found = window->findChild<T *>(name, Qt::FindDirectChildrenOnly);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    Shape *frame() const { return control<Shape>("shpFrame"); }

    Tile *tileAt(int cellIndex) const
    {
        for (QObject *child : window->children()) {
            if (auto *tile = qobject_cast<Tile *>(child); tile && tile->property("Tag").toInt() == cellIndex) {
                return tile;
            }
        }
        return nullptr;
    }

    int tileCount() const { return int(window->findChildren<Tile *>(QString(), Qt::FindDirectChildrenOnly).size()); }

    QPoint cellPosition(int cellIndex) const
    {
        const int n = Game.Kind.Width;
        return {BoardLeft + (cellIndex - 1) % n * 32, BoardTop + (cellIndex - 1) / n * 32};
    }

    QPoint framePosition() const { return {BoardLeft - 4 + 32 * FrameCol(Game), BoardTop - 4 + 32 * FrameRow(Game)}; }

    void click(const char *name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    // Shortcuts belong to the active window; a desktop gives the game the
    // keyboard back once a box has closed.
    void shortcut(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key, modifiers);
    }
    // A click on the corner where the four tiles of a block meet.
    void clickBlock(int row, int col, Qt::MouseButton button)
    {
        QTest::mouseClick(window.get(), button, Qt::NoModifier,
                          QPoint(BoardLeft + 28 + 32 * col, BoardTop + 28 + 32 * row));
    }
    // A key pressed and let go, as a player types it; the game acts on the release.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.get(), key, modifiers);
    }

    // Every tile on its own cell, black, showing its number from Board.
    void expectTilesAtRest(bool blank = false) const
    {
        const int n = Game.Kind.Width;
        ASSERT_EQ(tileCount(), n * Game.Kind.Height);
        for (int t = 1; t <= n * Game.Kind.Height; ++t) {
            Tile *tile = tileAt(t);
            ASSERT_NE(tile, nullptr) << "cell " << t;
            EXPECT_EQ(tile->pos(), cellPosition(t)) << "cell " << t;
            EXPECT_EQ(tile->palette().color(QPalette::WindowText), QColor(Qt::black)) << "cell " << t;
            const QString expected = blank ? QString() : QString::number(Game.Board[(t - 1) / n][(t - 1) % n]);
            EXPECT_EQ(tile->text(), expected) << "cell " << t;
        }
        EXPECT_EQ(frame()->pos(), framePosition());
    }

    // What every new game shuffled at size n starts from.
    void expectFreshGame(int n) const
    {
        EXPECT_FALSE(StartingGame);
        EXPECT_FALSE(Rotating);
        EXPECT_EQ(Game.BoardSize, n);
        EXPECT_EQ(BoardLeft, 90 - 16 * (n - 3));
        EXPECT_EQ(BoardTop, BoardLeft);
        EXPECT_EQ(Game.FramePos, 1);
        EXPECT_TRUE(boardIsPermutation());
        EXPECT_EQ(MoveCount, 0);
        EXPECT_EQ(ElapsedSeconds, 0);
        EXPECT_EQ(control<QLabel>("stMoves")->text(), "Moves :  0");
        EXPECT_EQ(control<QLabel>("stTime")->text(), "Time :  0 sec");
        EXPECT_TRUE(window->tmrTime->isActive());
        expectTilesAtRest();
    }

    // Each number of the game's kind as often as its ordered board has it:
    // once, or in a rows-only game once a column.
    static bool boardIsPermutation()
    {
        const int n = Game.Kind.Width, rows = Game.Kind.Height;
        const int most = MostNumber(Game.Kind), each = Game.Kind.RowsOnly ? n : 1;
        std::vector<int> seen(std::size_t(most) + 1, 0);
        if (int(Game.Board.size()) != rows) {
            return false;
        }
        for (const auto &row : Game.Board) {
            for (std::int32_t v : row) {
                if (int(row.size()) != n || v < 1 || v > most || ++seen[std::size_t(v)] > each) {
                    return false;
                }
            }
        }
        return true;
    }

    std::unique_ptr<TfmMain> window;
    BoxWatcher boxes;
};

// Runs action at each pass of the event loop until it returns true; the
// window's long operations pass through the loop while they run.
inline void WhenIdleUntil(QObject *context, std::function<bool()> action)
{
    auto *timer = new QTimer(context);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (action()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}
