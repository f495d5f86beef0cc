/*
 * Checks the window as it stands at start: the shuffled 3x3 game, the order and geometry of its
 * controls, their fonts and colours, and the pixels it draws. The tests ask widgets for their
 * properties or sample a grabbed picture. The control and tile tests read a window that was not
 * shown, so the game and its widgets must be complete before show(). The size and rendering tests
 * call show() first.
 */
#include "window_fixture.h"

#include <QScreen>

TEST_F(WindowTest, StartsWithShuffledThreeByThreeGameBeforeShown)
{
    EXPECT_EQ(fmMain, window.get());
    EXPECT_FALSE(WindowShown);
    EXPECT_FALSE(window->isVisible());
    expectFreshGame(3);
    EXPECT_FALSE(window->tmrSuccess->isActive());
    EXPECT_EQ(frame()->pos(), QPoint(86, 86));
    // isVisible() would be false here, as the parent is still hidden; isVisibleTo() tells whether
    // the frame would appear together with the window.
    EXPECT_TRUE(frame()->isVisibleTo(window.get()));

    show();
    EXPECT_TRUE(WindowShown);
}

TEST_F(WindowTest, WindowHasFixedSizeTitleAndButtons)
{
    show();
    EXPECT_EQ(window->size(), QSize(272, 258));
    // Minimum and maximum equal to the size leave nothing to resize.
    EXPECT_EQ(window->minimumSize(), QSize(272, 258));
    EXPECT_EQ(window->maximumSize(), QSize(272, 258));
    EXPECT_EQ(window->windowTitle(), "Quillamor");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Quillamor");
    EXPECT_EQ(window->objectName(), "fmMain");
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QUILLAMOR_APP_ID);
    EXPECT_GE(window->x(), 0);
    EXPECT_GE(window->y(), 0);
    const QRect desktop = window->screen()->virtualGeometry();
    // The centre may be up to 40 pixels off: on a desktop 1024 wide at x 0, QRect puts the centre
    // at 511, so 471 to 551 passes.
    EXPECT_NEAR(window->geometry().center().x(), desktop.center().x(), 40);
    EXPECT_NEAR(window->geometry().center().y(), desktop.center().y(), 40);
}

TEST_F(WindowTest, ControlsComeInCreationOrderWithTheirGeometry)
{
    // helpContext holds the board size that a button starts, 3 to 5, and 0 elsewhere.
    const struct {
        const char *name;
        const char *className;
        QRect geometry;
        int helpContext;
    } expected[] = {
        {"shpTop", "Shape", {0, 0, 272, 40}, 0},          {"shpFrame", "Shape", {86, 86, 65, 65}, 0},
        {"sbtnInfo", "QToolButton", {240, 8, 25, 25}, 0}, {"bvlTop", "Bevel", {0, 40, 272, 9}, 0},
        {"sbtnEasy", "QToolButton", {64, 8, 40, 25}, 3},  {"sbtnNormal", "QToolButton", {112, 8, 40, 25}, 4},
        {"sbtnHard", "QToolButton", {160, 8, 39, 25}, 5}, {"stTime", "StaticText", {136, 232, 129, 17}, 0},
        {"stMoves", "StaticText", {8, 232, 127, 17}, 0},
    };
    // Qt lists children in the order they were added, but raise() and lower() move a widget within
    // the list, so this also pins the stacking.
    const QObjectList children = window->children();
    // Nine controls, two timers and nine tiles make at least 20. This must abort the test, since
    // the indexes up to 10 are read below.
    ASSERT_GE(children.size(), qsizetype(std::size(expected) + 2 + 9));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        auto *widget = qobject_cast<QWidget *>(children[i]);
        ASSERT_NE(widget, nullptr) << i;
        EXPECT_EQ(widget->objectName(), expected[i].name);
        EXPECT_STREQ(widget->metaObject()->className(), expected[i].className);
        EXPECT_EQ(widget->geometry(), expected[i].geometry) << expected[i].name;
        EXPECT_EQ(HelpContext(widget), expected[i].helpContext) << expected[i].name;
        EXPECT_EQ(Tag(widget), 0) << expected[i].name;
        // Controls that take no focus leave the keyboard with the window after a click.
        EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus) << expected[i].name;
    }
    EXPECT_EQ(children[9], window->tmrTime);
    EXPECT_EQ(children[10], window->tmrSuccess);
    EXPECT_EQ(window->tmrTime->interval(), 1000);
    EXPECT_EQ(window->tmrSuccess->interval(), 1000);
    EXPECT_EQ(window->focusPolicy(), Qt::StrongFocus);

    EXPECT_EQ(control<QToolButton>("sbtnEasy")->text(), "3x3");
    EXPECT_EQ(control<QToolButton>("sbtnNormal")->text(), "4x4");
    EXPECT_EQ(control<QToolButton>("sbtnHard")->text(), "5x5");
    EXPECT_TRUE(control<QToolButton>("sbtnInfo")->text().isEmpty());
    EXPECT_FALSE(control<QToolButton>("sbtnInfo")->icon().isNull());
    for (const char *name : {"sbtnInfo", "sbtnEasy", "sbtnNormal", "sbtnHard"}) {
        EXPECT_FALSE(control<QToolButton>(name)->isCheckable()) << name;
    }
    EXPECT_EQ(control<Shape>("shpTop")->brushColor(), QColor(0xAD, 0xBF, 0xDE));
    EXPECT_EQ(control<Shape>("shpTop")->penStyle(), Qt::NoPen);
    EXPECT_EQ(frame()->brushColor(), QColor(0xAD, 0xBF, 0xDE));
    EXPECT_EQ(frame()->penColor(), QColor(0x06, 0x12, 0x42));
    EXPECT_EQ(frame()->penStyle(), Qt::DotLine);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0xB5, 0xC5, 0xE1));
    EXPECT_EQ(window->font().pixelSize(), 11);
}

TEST_F(WindowTest, TilesAreTransparentBoldArialLabels)
{
    for (int t = 1; t <= 9; ++t) {
        Tile *tile = tileAt(t);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->size(), QSize(25, 25));
        EXPECT_FALSE(tile->autoFillBackground());
        EXPECT_EQ(tile->alignment(), Qt::AlignCenter);
        // family() returns the name asked for, not the font found, so this holds even where Arial
        // is not installed.
        EXPECT_EQ(tile->font().family(), "Arial");
        EXPECT_EQ(tile->font().pixelSize(), 16);
        EXPECT_TRUE(tile->font().bold());
        EXPECT_EQ(tile->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(tile->parent(), window.get());
    }
}

// The rendered window: background, banner, the frame's fill and dotted
// outline, and a tile's black digits.
TEST_F(WindowTest, RendersTheDesignColours)
{
    show();
    const QImage image = window->grab().toImage();
    // On a high-density screen the grabbed picture is larger: 544 pixels wide gives 2.0, and point
    // (118, 118) is read at (236, 236).
    const qreal scale = image.width() / 272.0;
    const auto pixel = [&](int x, int y) { return QColor(image.pixel(int(x * scale), int(y * scale))); };

    EXPECT_EQ(pixel(5, 150), QColor(0xB5, 0xC5, 0xE1));   // window
    EXPECT_EQ(pixel(20, 20), QColor(0xAD, 0xBF, 0xDE));   // banner
    EXPECT_EQ(pixel(118, 118), QColor(0xAD, 0xBF, 0xDE)); // frame fill between its tiles

    // Only exact colours count, so a solid line would leave gaps at 0 and a missing one would
    // leave outline at 0.
    int outline = 0, gaps = 0;
    for (int x = 86; x < 86 + 65; ++x) {
        const QColor c = pixel(x, 86);
        outline += c == QColor(0x06, 0x12, 0x42);
        gaps += c == QColor(0xAD, 0xBF, 0xDE);
    }
    EXPECT_GT(outline, 15);
    EXPECT_GT(gaps, 15);

    int black = 0;
    for (int y = 90; y < 115; ++y) {
        for (int x = 90; x < 115; ++x) {
            const QColor c = pixel(x, y);
            // Smoothed digits are seldom pure black, hence the threshold. The outline's colour,
            // with blue at 0x42 or 66, stays above it.
            black += c.red() < 40 && c.green() < 40 && c.blue() < 40;
        }
    }
    EXPECT_GT(black, 10);
}
