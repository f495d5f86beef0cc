/*
 * Drives the window through a solve, a new game and the information box, checking the message
 * boxes, clock and banner. The fixture blocks the signals of both timers, so a tick counts only
 * where a test calls the timer method itself or unblocks the timer. A key press or click that
 * opens a box returns once the fixture's watcher has recorded the box and pressed OK, so
 * boxes.seen can be checked straight after it.
 */
#include "window_fixture.h"

namespace {
const QColor Banner(0xAD, 0xBF, 0xDE);
const QColor Background(0xB5, 0xC5, 0xE1);
} // namespace

TEST_F(WindowTest, SolvingStopsClockBlinksAndCongratulates)
{
    show();
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    window->tmrTimeTimer();
    // Period turns a block clockwise and comma turns it back, so the second key brings back the
    // board the double click left. Both turns count, hence two moves.
    pressKey(Qt::Key_Period);
    EXPECT_TRUE(boxes.seen.empty());
    pressKey(Qt::Key_Comma);

    ASSERT_EQ(boxes.seen.size(), 1u);
    const SeenBox &box = boxes.seen[0];
    EXPECT_EQ(box.title, "Quillamor");
    EXPECT_EQ(box.text, "Bravo we lame !!!\r\nAe vij si rezultata i se pohvali... ;-)");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_FALSE(window->tmrTime->isActive());
    EXPECT_TRUE(window->tmrSuccess->isActive());
    EXPECT_EQ(MoveCount, 2);
    EXPECT_EQ(control<QLabel>("stMoves")->text(), "Moves :  2");
    EXPECT_EQ(control<QLabel>("stTime")->text(), "Time :  1 sec");

    auto *banner = control<Shape>("shpTop");
    window->tmrSuccessTimer();
    EXPECT_EQ(banner->brushColor(), Background);
    window->tmrSuccessTimer();
    EXPECT_EQ(banner->brushColor(), Banner);
    // The third tick leaves the banner in the background colour; without it the colour check after
    // the new game would pass even if nothing were restored.
    window->tmrSuccessTimer();

    // Away from the solution and back: congratulated again, still blinking.
    pressKey(Qt::Key_Comma);
    pressKey(Qt::Key_Period);
    EXPECT_EQ(boxes.seen.size(), 2u);
    EXPECT_TRUE(window->tmrSuccess->isActive());
    EXPECT_FALSE(window->tmrTime->isActive());
    expectTilesAtRest();

    // A new game ends the blinking in the banner's own colour.
    ASSERT_EQ(banner->brushColor(), Background);
    click("sbtnEasy");
    EXPECT_FALSE(window->tmrSuccess->isActive());
    EXPECT_TRUE(window->tmrTime->isActive());
    EXPECT_EQ(banner->brushColor(), Banner);
}

TEST_F(WindowTest, BlinkingBannerSeenWhileCongratulationIsOpen)
{
    show();
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    pressKey(Qt::Key_Period);
    bool blinking = false;
    // Runs before OK is pressed. The flag starts false, so a box that never opens fails the test
    // too.
    boxes.onBox = [&](QMessageBox *) { blinking = window->tmrSuccess->isActive(); };
    pressKey(Qt::Key_Comma);
    EXPECT_TRUE(blinking);
}

TEST_F(WindowTest, InformationBoxShowsRulesWhileClockRuns)
{
    show();
    window->tmrTime->blockSignals(false);
    std::int32_t secondsWhileOpen = -1;
    boxes.onBox = [&](QMessageBox *) {
        // Waiting here keeps the event loop running while the box is open, so the clock can tick;
        // the wait ends at the first second.
        EXPECT_TRUE(QTest::qWaitFor([] { return ElapsedSeconds > 0; }, 60000));
        secondsWhileOpen = ElapsedSeconds;
    };
    click("sbtnInfo");
    ASSERT_EQ(boxes.seen.size(), 1u);
    const SeenBox &box = boxes.seen[0];
    EXPECT_EQ(box.title, "Quillamor");
    EXPECT_EQ(box.text,
              "Quillamor - v1.1\r\n"
              "\r\n"
              " Use the arrows to move the\r\n"
              "selection frame and \"<\" or \">\" key to\r\n"
              "rotate the numbers in that frame.\r\n"
              "\r\n"
              " Your goal is to make a correct number\r\n"
              "line: 1, 2, 3, ...\r\n"
              "\r\n"
              "Programmer: The Quillamor developers\r\n"
              "Web page: https://quillamor.example.org\r\n"
              "E-mail: quillamor@example.org");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.buttonCount, 1);
    EXPECT_GE(secondsWhileOpen, 1);
}
