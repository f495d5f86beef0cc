#include "variantlayout.h"

#include "tiles.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Below the banner and its line, and above the displays.
constexpr int BannerBottom = 49;
constexpr int DisplaysHeight = 26;
// Room between a grown window's board and what surrounds it.
constexpr int GrownMargin = 24;
// The widest and the tallest boards that stand in the window's own size
// with room beside their frame.
constexpr int WidestFitting = 7;
constexpr int TallestFitting = 5;

int Extent(int cells)
{
    return (cells - 1) * TilePitch + TileSide;
}

} // namespace

bool ButtonGame(const Variant &v)
{
    return IsClassic(v) && v.Width <= 5;
}

WindowLayout LayoutFor(const Variant &v)
{
    WindowLayout layout;
    // Every board that fits has the same middle as the 3 x 3 one.
    layout.BoardLeft = BoardEdge(v.Width);
    layout.BoardTop = BoardEdge(v.Height);
    if (v.Width > WidestFitting) {
        layout.Window.setWidth(std::max(ClassicWindowSize.width(), Extent(v.Width) + 2 * (GrownMargin + 8)));
        layout.BoardLeft = (layout.Window.width() - Extent(v.Width)) / 2;
    }
    if (v.Height > TallestFitting) {
        layout.Window.setHeight(BannerBottom + 2 * GrownMargin + Extent(v.Height) + DisplaysHeight);
        layout.BoardTop = BannerBottom + GrownMargin;
    }
    return layout;
}

void ApplyLayout(QWidget *window, const WindowLayout &layout)
{
    const int w = layout.Window.width(), h = layout.Window.height();
    if (window->size() == layout.Window) {
        return;
    }
    window->setFixedSize(layout.Window);
    const auto place = [window](const char *name, auto change) {
        if (auto *control = window->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly)) {
            QRect geometry = control->geometry();
            change(geometry);
            control->setGeometry(geometry);
        }
    };
    place("shpTop", [w](QRect &g) { g.setWidth(w); });
    place("bvlTop", [w](QRect &g) { g.setWidth(w); });
    place("sbtnInfo", [w](QRect &g) { g.moveLeft(w - 32); });
    place("stTime", [w, h](QRect &g) { g.moveTopLeft({w - 136, h - 26}); });
    place("stMoves", [h](QRect &g) { g.moveTop(h - 26); });
    // A window grown past its screen's edge comes back onto it.
    if (const QScreen *screen = window->screen()) {
        const QRect area = screen->availableGeometry();
        const QRect frame = window->frameGeometry();
        const int x = std::max(area.left(), std::min(frame.left(), area.right() - frame.width()));
        const int y = std::max(area.top(), std::min(frame.top(), area.bottom() - frame.height()));
        if (x != frame.left() || y != frame.top()) {
            window->move(x, y);
        }
    }
}

int FrameSide(int block)
{
    return Extent(block) + 8;
}
