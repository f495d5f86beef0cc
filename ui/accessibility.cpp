#include "accessibility.h"

#include "MainU.h"
#include "tile.h"
#include "tiles.h"
#include "variantlayout.h"
#include "variantnames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <utility>
#include <vector>

// The context of every text the screen reader is given.
class Accessibility
{
    Q_DECLARE_TR_FUNCTIONS(Accessibility)
};

namespace {

QList<Tile *> TilesOf(QWidget *window)
{
    return window ? window->findChildren<Tile *>(QString(), Qt::FindDirectChildrenOnly) : QList<Tile *>();
}

Tile *TileAt(QWidget *window, int row, int column)
{
    return window ? ::TileAt(window, row * Game.BoardSize + column + 1) : nullptr;
}

// A tile's number, and which way it points when it is not upright.
QString TileName(const Tile *tile)
{
    switch (tile->facing()) {
    case FacingRight:
        //: A tile whose top points right: its number, then this.
        return Accessibility::tr("%1, turned right").arg(tile->text());
    case FacingDown:
        return Accessibility::tr("%1, upside down").arg(tile->text());
    case FacingLeft:
        return Accessibility::tr("%1, turned left").arg(tile->text());
    default:
        return tile->text();
    }
}

// The numbers under the frame in reading order, as the tiles show them: a
// board laid out in order shows blanks until its first turn.
QString FrameNumbers(QWidget *window, const BoardState &state)
{
    const int r = FrameRow(state), c = FrameCol(state), n = state.Kind.Block;
    QStringList numbers;
    for (int row = r; row < r + n; ++row) {
        for (int column = c; column < c + n; ++column) {
            const Tile *tile = TileAt(window, row, column);
            numbers.append(tile && !tile->text().isEmpty() ? TileName(tile) : Accessibility::tr("blank"));
        }
    }
    //: Between the four numbers under the selection.
    return numbers.join(Accessibility::tr(", "));
}

// A tile counts as selected while the frame covers it.
bool UnderFrame(const Tile *tile)
{
    const QWidget *frame = tile->parentWidget()->findChild<QWidget *>("shpFrame");
    return frame && frame->isVisible() && frame->geometry().contains(tile->geometry());
}

// The window as a frame whose children are what a listener needs: the
// buttons, the board, the two displays and the status bar with the last
// sentence. The banner, the frame shape and the bevel only paint, and are
// left out.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window);
    ~WindowAccessible() override;

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override { return children().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (QAccessibleInterface *child : children()) {
            if (child->rect().contains(x, y)) {
                return child;
            }
        }
        return nullptr;
    }

    QString text(QAccessible::Text t) const override;

    QAccessibleInterface *board() const;
    // Says sentence through the status bar's notification.
    void say(const QString &sentence);

private:
    QList<QAccessibleInterface *> children() const;
    void makeStatusBar() const;

    mutable QAccessible::Id m_board = 0;
    mutable QAccessible::Id m_statusBar = 0;
    // The notifications of the last sentences and their labels, the newest
    // last: as many as a reader that falls far behind could still ask for.
    std::deque<std::pair<QAccessible::Id, QAccessible::Id>> m_said;
};

constexpr std::size_t KeptSentences = 16;

WindowAccessible *WindowOf(QWidget *window)
{
    return window ? dynamic_cast<WindowAccessible *>(QAccessible::queryAccessibleInterface(window)) : nullptr;
}

// The board as a table: row and column of every number, and the four
// under the frame as its selection. The sentences call the frame "the
// selection" too: "frame" is the window's role, which Orca says before
// the window's description.
class BoardAccessible : public QAccessibleInterface, public QAccessibleTableInterface
{
public:
    explicit BoardAccessible(QWidget *window)
        : m_window(window)
    {
    }

    bool isValid() const override { return m_window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_window); }
    int childCount() const override { return int(TilesOf(m_window).size()); }
    QAccessibleInterface *child(int index) const override
    {
        return cellAt(index / Game.BoardSize, index % Game.BoardSize);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *tile = qobject_cast<const Tile *>(child ? child->object() : nullptr);
        return tile && tile->parentWidget() == m_window ? Tag(tile) - 1 : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (Tile *tile : TilesOf(m_window)) {
            if (QRect(tile->mapToGlobal(QPoint(0, 0)), tile->size()).contains(x, y)) {
                return QAccessible::queryAccessibleInterface(tile);
            }
        }
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        const Variant &kind = Game.Kind;
        if (t == QAccessible::Name) {
            return Accessibility::tr("Board");
        }
        if (t != QAccessible::Description) {
            return {};
        }
        if (kind.Block != 2) {
            return Accessibility::tr("%1 by %2 numbers; the %3 by %3 selected turn together")
                .arg(kind.Width)
                .arg(kind.Height)
                .arg(kind.Block);
        }
        if (kind.Width != kind.Height) {
            return Accessibility::tr("%1 by %2 numbers; the four selected turn together")
                .arg(kind.Width)
                .arg(kind.Height);
        }
        return Accessibility::tr("%1 by %1 numbers; the four selected turn together").arg(kind.Width);
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        QRect area;
        for (Tile *tile : TilesOf(m_window)) {
            area |= QRect(tile->mapToGlobal(QPoint(0, 0)), tile->size());
        }
        return area;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.multiSelectable = true;
        s.invisible = !m_window || !m_window->isVisible();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this) : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        Tile *tile = TileAt(m_window, row, column);
        return tile ? QAccessible::queryAccessibleInterface(tile) : nullptr;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        const int n = Game.Kind.Width;
        for (int t = 0; t < n * Game.Kind.Height; ++t) {
            Tile *tile = TileAt(m_window, t / n, t % n);
            if (tile && UnderFrame(tile)) {
                cells.append(QAccessible::queryAccessibleInterface(tile));
            }
        }
        return cells;
    }
    QString columnDescription(int column) const override { return Accessibility::tr("column %1").arg(column + 1); }
    QString rowDescription(int row) const override { return Accessibility::tr("row %1").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Game.BoardSize; }
    int rowCount() const override { return Game.Kind.Height; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The frame moves by the game's keys only.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

private:
    QPointer<QWidget> m_window;
};

// What the window last said, for the ear and the braille display alone:
// parts of the window that no widget backs and nothing paints. A status
// bar holds a notification, which holds a label with the sentence. A
// screen reader speaks a notification when it is shown, Orca inside a
// status bar without the word "notification" before it, and brailles the
// notification's label and keeps it among its notification messages.
// The window's own description cannot carry the sentence: Qt 6.4 sends a
// description change with the object's path where its text belongs, and
// Orca 43 speaks the path, or rather fails to.
class StatusPart : public QAccessibleInterface
{
public:
    StatusPart(QWidget *window, QAccessible::Role role, QAccessibleInterface *parent)
        : m_window(window)
        , m_role(role)
        , m_parent(QAccessible::uniqueId(parent))
    {
    }

    void setName(const QString &name) { m_name = name; }
    void setChild(QAccessibleInterface *child) { m_child = QAccessible::uniqueId(child); }
    // Out of the tree, but still there for a reader that comes to it late.
    void retire() { m_retired = true; }

    bool isValid() const override { return m_window; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::accessibleInterface(m_parent); }
    int childCount() const override { return m_child ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && m_child ? QAccessible::accessibleInterface(m_child) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child == this->child(0) ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_name : QString(); }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return m_role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !m_window || !m_window->isVisible() || m_retired;
        return s;
    }

private:
    QPointer<QWidget> m_window;
    QAccessible::Role m_role;
    QAccessible::Id m_parent;
    QAccessible::Id m_child = 0;
    QString m_name;
    bool m_retired = false;
};

// A tile as a table cell named by its number.
class TileAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface
{
public:
    explicit TileAccessible(Tile *tile)
        : QAccessibleWidget(tile, QAccessible::Cell)
    {
    }

    QAccessibleInterface *parent() const override { return table(); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? TileName(tile()) : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = isSelected();
        s.focusable = false;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this)
                                                       : QAccessibleWidget::interface_cast(type);
    }

    bool isSelected() const override { return UnderFrame(tile()); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return (Tag(tile()) - 1) % Game.BoardSize; }
    int rowIndex() const override { return (Tag(tile()) - 1) / Game.BoardSize; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override
    {
        WindowAccessible *window = WindowOf(tile()->parentWidget());
        return window ? window->board() : nullptr;
    }

private:
    Tile *tile() const { return static_cast<Tile *>(widget()); }
};

WindowAccessible::WindowAccessible(QWidget *window)
    : QAccessibleWidget(window, QAccessible::Window)
{
}

WindowAccessible::~WindowAccessible()
{
    std::vector<QAccessible::Id> parts = {m_board, m_statusBar};
    for (const auto &[notification, label] : m_said) {
        parts.insert(parts.end(), {notification, label});
    }
    for (QAccessible::Id id : parts) {
        if (id && QAccessible::accessibleInterface(id)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

// Where things stand, without the verb of the last command: read when the
// window takes the focus, at start-up and whenever a box closes.
QString WindowAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description && !ButtonGame(Game.Kind)) {
        return Accessibility::tr("%1 game. %2").arg(SpokenName(Game.Kind), FrameSentence(widget(), Game));
    }
    if (t == QAccessible::Description) {
        return Accessibility::tr("%1 by %1 game. %2").arg(Game.BoardSize).arg(FrameSentence(widget(), Game));
    }
    return QAccessibleWidget::text(t);
}

QAccessibleInterface *WindowAccessible::board() const
{
    if (!m_board) {
        m_board = QAccessible::registerAccessibleInterface(new BoardAccessible(widget()));
    }
    return QAccessible::accessibleInterface(m_board);
}

void WindowAccessible::makeStatusBar() const
{
    if (m_statusBar) {
        return;
    }
    auto *statusBar = new StatusPart(widget(), QAccessible::StatusBar, const_cast<WindowAccessible *>(this));
    statusBar->setName(Accessibility::tr("Last command"));
    m_statusBar = QAccessible::registerAccessibleInterface(statusBar);
}

// Each sentence comes in a notification of its own: a reader asks for the
// words only when it comes to the event, which may be after the next
// command. The old notification leaves the tree without a children-changed
// event: Orca handles those at once, ahead of the showings it has queued,
// and so would say the sentences of quick keys out of order.
void WindowAccessible::say(const QString &sentence)
{
    makeStatusBar();
    auto *statusBar = static_cast<StatusPart *>(QAccessible::accessibleInterface(m_statusBar));
    // Each registered before its child names it as the parent.
    auto *notification = new StatusPart(widget(), QAccessible::Notification, statusBar);
    const QAccessible::Id notificationId = QAccessible::registerAccessibleInterface(notification);
    auto *label = new StatusPart(widget(), QAccessible::StaticText, notification);
    label->setName(sentence);
    m_said.emplace_back(notificationId, QAccessible::registerAccessibleInterface(label));
    notification->setChild(label);
    if (m_said.size() > 1) {
        auto *last = static_cast<StatusPart *>(QAccessible::accessibleInterface(m_said[m_said.size() - 2].first));
        last->retire();
        static_cast<StatusPart *>(last->child(0))->retire();
    }
    statusBar->setChild(notification);
    while (m_said.size() > KeptSentences) {
        for (QAccessible::Id id : {m_said.front().second, m_said.front().first}) {
            QAccessible::deleteAccessibleInterface(id);
        }
        m_said.pop_front();
    }
    // Nobody hears a window that is not on screen yet; it tells where
    // things stand once it takes the focus. The same words again still
    // answer the command, a refused move at the edge among them.
    if (widget()->isVisible()) {
        QAccessibleEvent shown(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

QList<QAccessibleInterface *> WindowAccessible::children() const
{
    QList<QAccessibleInterface *> list;
    const auto add = [&](const char *name) {
        if (auto *control = widget()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly)) {
            list.append(QAccessible::queryAccessibleInterface(control));
        }
    };
    for (const char *name : {"sbtnEasy", "sbtnNormal", "sbtnHard", "sbtnInfo"}) {
        add(name);
    }
    list.append(board());
    for (const char *name : {"stMoves", "stTime"}) {
        add(name);
    }
    makeStatusBar();
    list.append(QAccessible::accessibleInterface(m_statusBar));
    return list;
}

QAccessibleInterface *Factory(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<TfmMain *>(object)) {
        return new WindowAccessible(window);
    }
    if (auto *tile = qobject_cast<Tile *>(object)) {
        return new TileAccessible(tile);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

QString FrameSentence(QWidget *window, const BoardState &state)
{
    return Accessibility::tr("Selection at row %1, column %2: %3.")
        .arg(FrameRow(state) + 1)
        .arg(FrameCol(state) + 1)
        .arg(FrameNumbers(window, state));
}

// Whole sentences for each way of turning, so that every language can
// bend its words to the turn.
QString RotationSentence(QWidget *window, int keyCode, const BoardState &state)
{
    return (keyCode == KeyComma ? Accessibility::tr("Turned counter-clockwise. %1")
                                : Accessibility::tr("Turned clockwise. %1"))
        .arg(FrameSentence(window, state));
}

// Said after the turn back, whose key turned the other way: what is told
// is the turn that was taken back.
QString UndoSentence(QWidget *window, int keyCode, const BoardState &state)
{
    return (keyCode == KeyComma ? Accessibility::tr("Took back a clockwise turn. %1")
                                : Accessibility::tr("Took back a counter-clockwise turn. %1"))
        .arg(FrameSentence(window, state));
}

QString RedoSentence(QWidget *window, int keyCode, const BoardState &state)
{
    return (keyCode == KeyComma ? Accessibility::tr("Turned counter-clockwise again. %1")
                                : Accessibility::tr("Turned clockwise again. %1"))
        .arg(FrameSentence(window, state));
}

QString HintSentence(QWidget *window, int keyCode, const BoardState &state)
{
    return (keyCode == KeyComma ? Accessibility::tr("Hint: turned counter-clockwise. %1")
                                : Accessibility::tr("Hint: turned clockwise. %1"))
        .arg(FrameSentence(window, state));
}

QString StartOverSentence(QWidget *window, const BoardState &state)
{
    return Accessibility::tr("Back to the start, 0 moves. %1").arg(FrameSentence(window, state));
}

QString ForwardToEndSentence(QWidget *window, int moves, const BoardState &state)
{
    return Accessibility::tr("Forward to the last turn, %n moves. %1", nullptr, moves)
        .arg(FrameSentence(window, state));
}

QString NewGameSentence(QWidget *window, const BoardState &state)
{
    if (!ButtonGame(state.Kind)) {
        return Accessibility::tr("New %1 game. %2").arg(SpokenName(state.Kind), FrameSentence(window, state));
    }
    return Accessibility::tr("New %1 by %1 game. %2").arg(state.BoardSize).arg(FrameSentence(window, state));
}

QString SolvedSentence(int moves)
{
    return Accessibility::tr("Solved in %n moves.", nullptr, moves);
}

QString ParSentence(int par)
{
    //: After "Solved in 14 moves.": the fewest turns that solve the game.
    return Accessibility::tr("The fewest possible: %1.").arg(par);
}

QString NothingToUndoSentence()
{
    return Accessibility::tr("Nothing to undo.");
}

QString NothingToRedoSentence()
{
    return Accessibility::tr("Nothing to redo.");
}

QString AlreadySolvedSentence()
{
    //: After H, the hint key, on a board already in order.
    return Accessibility::tr("The board is already solved.");
}

void Announce(QWidget *window, const QString &sentence)
{
    if (WindowAccessible *windowInterface = WindowOf(window)) {
        windowInterface->say(sentence);
    }
}

QString CopiedSentence()
{
    return Accessibility::tr("Copied the board.");
}

QString SavedSentence(const QString &name)
{
    return Accessibility::tr("Saved to %1.").arg(name);
}

QString OpenedSentence(QWidget *window, const QString &name, int moves, const BoardState &state)
{
    // One pass, so that a name with a % in it stays as it is.
    if (!ButtonGame(state.Kind)) {
        return Accessibility::tr("Opened %1: %2, %n moves. %3", nullptr, moves)
            .arg(name, SpokenName(state.Kind), FrameSentence(window, state));
    }
    return Accessibility::tr("Opened %1: %2 by %2, %n moves. %3", nullptr, moves)
        .arg(name, QString::number(state.BoardSize), FrameSentence(window, state));
}
