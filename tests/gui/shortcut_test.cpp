// The keyboard shortcuts: each does what a click on its button or on the
// title bar's close button does, under the same guards, and nothing else.
#include "window_fixture.h"

#include <QKeyEvent>

#include <cstdlib>

class Shortcuts : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        show();
        // Shortcuts belong to the active window, as on a desktop.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void press(QWidget *target, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(target, key, modifiers);
    }

    // A key held down: its press, then the presses and releases that the
    // keyboard repeats, then its release.
    void hold(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyPress(window.get(), key, modifiers);
        for (int i = 0; i < 3; ++i) {
            QTest::simulateEvent(window.get(), true, key, modifiers, QString(), true);
            QTest::simulateEvent(window.get(), false, key, modifiers, QString(), true);
        }
        QTest::keyRelease(window.get(), key, modifiers);
    }
};

TEST_F(Shortcuts, AltDigitStartsAGameOfThatSize)
{
    const struct {
        Qt::Key key;
        int size;
    } cases[] = {{Qt::Key_4, 4}, {Qt::Key_5, 5}, {Qt::Key_3, 3}, {Qt::Key_3, 3}};
    for (const auto &c : cases) {
        pressKey(Qt::Key_Period);
        ASSERT_EQ(MoveCount, 1);
        press(window.get(), c.key, Qt::AltModifier);
        expectFreshGame(c.size);
    }
    EXPECT_EQ(QApplication::focusWidget(), window.get());
}

TEST_F(Shortcuts, HeldShortcutActsOnce)
{
    int games = 0;
    QObject::connect(control<QToolButton>("sbtnNormal"), &QToolButton::clicked, [&] { ++games; });
    hold(Qt::Key_4, Qt::AltModifier);
    EXPECT_EQ(games, 1);
    EXPECT_EQ(Game.BoardSize, 4);

    hold(Qt::Key_F1, Qt::NoModifier);
    EXPECT_EQ(boxes.seen.size(), 1u);
}

TEST_F(Shortcuts, F1OpensTheInformationBox)
{
    press(window.get(), Qt::Key_F1, Qt::NoModifier);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, TfmMain::InformationText());
    EXPECT_EQ(boxes.seen[0].title, "Quillamor");
}

// Refused during a set-up, put off during a player's rotation: as a click.
TEST_F(Shortcuts, SizeShortcutMeetsTheButtonsGuards)
{
    WhenIdleUntil(window.get(), [&] {
        if (StartingGame) {
            press(window.get(), Qt::Key_4, Qt::AltModifier);
            press(window.get(), Qt::Key_3, Qt::AltModifier);
            return true;
        }
        return false;
    });
    click("sbtnHard");
    EXPECT_EQ(Game.BoardSize, 5);
    expectTilesAtRest();

    bool putOff = false;
    WhenIdleUntil(window.get(), [&] {
        if (Rotating) {
            press(window.get(), Qt::Key_4, Qt::AltModifier);
            putOff = Rotating && Game.BoardSize == 5;
            return true;
        }
        return false;
    });
    pressKey(Qt::Key_Period);
    EXPECT_TRUE(putOff);
    expectFreshGame(4);
}

TEST_F(Shortcuts, CtrlQClosesAtRest)
{
    press(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(Shortcuts, CtrlQDuringAnAnimationWaitsForIt)
{
    bool closedEarly = true;
    WhenIdleUntil(window.get(), [&] {
        if (Rotating) {
            press(window.get(), Qt::Key_Q, Qt::ControlModifier);
            closedEarly = !window->isVisible();
            return true;
        }
        return false;
    });
    pressKey(Qt::Key_Comma);
    EXPECT_FALSE(closedEarly);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(Rotating);
    expectTilesAtRest();
}

// A modal box has the keyboard: the game's shortcuts do not reach past it.
TEST_F(Shortcuts, NothingHappensWhileABoxIsOpen)
{
    const auto board = Game.Board;
    boxes.onBox = [&](QMessageBox *box) {
        press(box, Qt::Key_5, Qt::AltModifier);
        press(box, Qt::Key_F1, Qt::NoModifier);
        press(box, Qt::Key_Q, Qt::ControlModifier);
    };
    click("sbtnInfo");
    EXPECT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(Game.BoardSize, 3);
    EXPECT_EQ(Game.Board, board);
    EXPECT_TRUE(window->isVisible());
}

// The window as it looked before it had shortcuts: no mnemonic underline
// on the captions, nothing moved. QUILLAMOR_WRITE_REFERENCE=FILE writes the
// picture instead of comparing it.
TEST_F(WindowTest, LooksAsItDidBeforeShortcuts)
{
    show();
    const QImage shown = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (const char *out = std::getenv("QUILLAMOR_WRITE_REFERENCE")) {
        ASSERT_TRUE(shown.save(out));
        return;
    }
    const QImage reference = QImage(QUILLAMOR_TEST_DATA "/window-3x3.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), reference.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a(shown.pixel(x, y)), b(reference.pixel(x, y));
            // A little leeway for the blending of anti-aliased text.
            differing += std::abs(a.red() - b.red()) > 8 || std::abs(a.green() - b.green()) > 8
                || std::abs(a.blue() - b.blue()) > 8;
        }
    }
    EXPECT_EQ(differing, 0);
}
