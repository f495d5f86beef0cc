// Times the game window on a real display: a player's rotation, the first
// repaint after a key, a whole new game per size, how soon a hint comes
// after a turn, start-up, memory and what the program costs while it
// waits. Run it under Xvfb; it prints medians.
#include "MainU.h"
#include "measure.h"
#include "settings.h"
#include "tile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A design of 0 means there is no planned time to compare with, and the ratio is left out. values
// must not be empty.
void Report(const char *what, const std::vector<double> &values, const char *unit, double design = 0)
{
    std::printf("%-44s median %9.1f %-3s (n=%zu, min %.1f, max %.1f)", what, Median(values), unit, values.size(),
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
    if (design > 0) {
        std::printf("  design %.0f, ratio %.3f", design, Median(values) / design);
    }
    std::printf("\n");
    std::fflush(stdout);
}

// Notes when one of the four tiles under the frame first paints.
class FirstPaint : public QObject
{
public:
    QElapsedTimer clock;
    // Negative until a matching tile paints. It is also the latch that keeps later paints from
    // replacing the first.
    double firstPaintMs = -1;

    // Call it right before each key: it opens the latch and restarts the clock.
    void arm()
    {
        firstPaintMs = -1;
        clock.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && firstPaintMs < 0 && qobject_cast<Tile *>(watched)) {
            const int cell = Tag(watched) - 1, width = Game.Kind.Width;
            const int row = cell / width - FrameRow(Game), col = cell % width - FrameCol(Game);
            if (row >= 0 && row < Game.Kind.Block && col >= 0 && col < Game.Kind.Block) {
                firstPaintMs = double(clock.nsecsElapsed()) / 1e6;
            }
        }
        return false;
    }
};

// 21 of the player's rotations at the frame, each way in turn: each key's
// time to the tiles at rest and to the first repaint of a moved tile.
void MeasureRotations(TfmMain &window, std::vector<double> &whole, std::vector<double> &firstPaint)
{
    FirstPaint paint;
    qApp->installEventFilter(&paint);
    for (int i = 0; i < 21; ++i) {
        paint.arm();
        QTest::keyClick(&window, i % 2 ? Qt::Key_Comma : Qt::Key_Period);
        whole.push_back(double(paint.clock.nsecsElapsed()) / 1e6);
        firstPaint.push_back(paint.firstPaintMs);
        QTest::qWait(50);
    }
    qApp->removeEventFilter(&paint);
}

void BenchRotation(TfmMain &window)
{
    std::vector<double> whole, firstPaint;
    MeasureRotations(window, whole, firstPaint);
    Report("player's rotation, key to tiles at rest", whole, "ms", 3 * 70);
    Report("key release to first repaint of moved tiles", firstPaint, "ms");
}

// The largest boards and blocks: a 9 x 9 and a 6 x 6 of orientable tiles
// under a 4 x 4 block, each at rest before the first key.
void BenchVariantRotation(TfmMain &window)
{
    for (const char *kind : {"9x9", "6x6b4o"}) {
        window.StartVariant(*ParseVariant(kind).Kind);
        QTest::qWait(2500);
        std::vector<double> whole, firstPaint;
        MeasureRotations(window, whole, firstPaint);
        const QByteArray label = QByteArray(kind) + ": key release to first repaint";
        Report(label.constData(), firstPaint, "ms");
        Report((QByteArray(kind) + ": key to tiles at rest").constData(), whole, "ms");
    }
    QTest::mouseClick(window.findChild<QToolButton *>("sbtnEasy"), Qt::LeftButton);
    QTest::qWait(2500);
}

// With animations off the first repaint of the turned tiles is the final
// board. The setting is changed for this run only, not kept.
void BenchRotationAtOnce(TfmMain &window)
{
    const GameSettings kept = Settings;
    Settings.Animations = false;
    FirstPaint paint;
    qApp->installEventFilter(&paint);
    std::vector<double> finalBoard;
    for (int i = 0; i < 21; ++i) {
        paint.arm();
        QTest::keyClick(&window, i % 2 ? Qt::Key_Comma : Qt::Key_Period);
        QTest::qWait(50);
        finalBoard.push_back(paint.firstPaintMs);
    }
    qApp->removeEventFilter(&paint);
    Settings = kept;
    Report("animations off, key release to final board", finalBoard, "ms", 20);
}

void BenchNewGames(TfmMain &window)
{
    // The design times are in milliseconds, one share per cell plus 210 for each step of the tour:
    // 9 * 55 + 5 * 210 = 1545, then 2530 and 3355.
    const struct {
        const char *button;
        const char *label;
        double design;
    } sizes[] = {
        {"sbtnEasy", "new 3 x 3 game (reveal and tour)", 9 * 55 + 5 * 210},
        {"sbtnNormal", "new 4 x 4 game (reveal and tour)", 16 * 40 + 9 * 210},
        {"sbtnHard", "new 5 x 5 game (reveal and tour)", 25 * 25 + 13 * 210},
    };
    for (const auto &size : sizes) {
        std::vector<double> times;
        // Found by object name, so renaming a button in the window breaks this lookup and the one
        // in Child.
        auto *button = window.findChild<QToolButton *>(size.button);
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(button, Qt::LeftButton);
            times.push_back(double(clock.nsecsElapsed()) / 1e6);
            QTest::qWait(50);
        }
        Report(size.label, times, "ms", size.design);
    }
}

// A hint asked for the moment a player's turn on 4 x 4 has come to rest,
// when the plan from the new board may still be on its way: the time to
// the first repaint of the hint's own turn. Each player's turn leaves the
// road of the plan before it, so every hint needs a plan of its own.
// With animations off no animation covers the plan's work. The setting is
// changed for that run only, not kept.
void BenchHintAfterTurn(TfmMain &window, bool animations)
{
    const GameSettings kept = Settings;
    Settings.Animations = animations;
    QTest::mouseClick(window.findChild<QToolButton *>("sbtnNormal"), Qt::LeftButton);
    QTest::qWait(1000);
    FirstPaint paint;
    std::vector<double> waits;
    for (int i = 0; i < 21; ++i) {
        // A block of the board's nine in turn, whatever the hint before turned.
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left}) {
            QTest::keyClick(&window, key);
        }
        for (int k = 0; k < i % 3; ++k) {
            QTest::keyClick(&window, Qt::Key_Right);
        }
        for (int k = 0; k < i / 3 % 3; ++k) {
            QTest::keyClick(&window, Qt::Key_Down);
        }
        QTest::keyClick(&window, i % 2 ? Qt::Key_Comma : Qt::Key_Period);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        qApp->installEventFilter(&paint);
        paint.arm();
        QTest::keyClick(&window, Qt::Key_H);
        while (paint.firstPaintMs < 0 && paint.clock.elapsed() < 5000) {
            QTest::qWait(1);
        }
        qApp->removeEventFilter(&paint);
        waits.push_back(paint.firstPaintMs);
        QTest::qWait(400);
    }
    Settings = kept;
    Report(animations ? "4 x 4 hint right after a turn, to its repaint"
                      : "animations off, 4 x 4 hint right after a turn, to its repaint",
           waits, "ms", 100);
}

// The child: the program's own start-up, then one game of each size, then
// it waits like a player thinking.
int Child(int argc, char **argv)
{
    QApplication application(argc, argv);
    TfmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return 1;
    }
    // The parent waits for exactly this line, and later for "idle". Standard output to a pipe is
    // buffered in full, so without the flush the line would stay here while the parent waits.
    std::printf("shown\n");
    std::fflush(stdout);
    for (const char *button : {"sbtnEasy", "sbtnNormal", "sbtnHard"}) {
        QTest::mouseClick(window.findChild<QToolButton *>(button), Qt::LeftButton);
    }
    std::printf("idle\n");
    std::fflush(stdout);
    // Keeps the process alive so that its memory can be read, until the parent kills it.
    return application.exec();
}

// The peak resident memory of a process, from /proc.
double PeakMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:")) {
                // Drops the six characters of "VmHWM:" and takes the number before the unit:
                // "VmHWM: 51200 kB" gives 51200 / 1024 = 50. If the file or the line is not there,
                // the result is 0.
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
            }
        }
    }
    return 0;
}

bool WaitForLine(QProcess &child, const QByteArray &line)
{
    // The 30 seconds limit each wait for new output, not the whole call. Lines other than the one
    // sought are read and dropped.
    while (child.waitForReadyRead(30000)) {
        while (child.canReadLine()) {
            if (child.readLine().trimmed() == line) {
                return true;
            }
        }
    }
    return false;
}

// Start-up and memory of a fresh process; what it costs while idle is
// measured on the real program by bench/idle.sh.
void BenchProcess()
{
    std::vector<double> startup, peak;
    for (int run = 0; run < 5; ++run) {
        QProcess child;
        QElapsedTimer clock;
        clock.start();
        // Starts this same program, whose main turns to Child on seeing the argument. The clock is
        // already running, so creating the process counts.
        child.start(QCoreApplication::applicationFilePath(), {"--child"});
        if (!WaitForLine(child, "shown")) {
            std::fprintf(stderr, "the child window did not show\n");
            return;
        }
        startup.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!WaitForLine(child, "idle")) {
            std::fprintf(stderr, "the child did not finish its games\n");
            return;
        }
        // Must be read while the child lives, as its /proc entry goes with it. Three runs are
        // enough here, so the report shows n=3 beside n=5 for start-up.
        if (run < 3) {
            peak.push_back(PeakMiB(child.processId()));
        }
        child.kill();
        // Waits for the killed child to be gone, so that it does not run beside the next one.
        child.waitForFinished();
    }
    Report("start to window shown with first game", startup, "ms");
    Report("peak resident memory after a game of each size", peak, "MiB");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        return Child(argc, argv);
    }
    QApplication application(argc, argv);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    TfmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the window did not show\n");
        return 1;
    }
    BenchRotation(window);
    BenchRotationAtOnce(window);
    BenchNewGames(window);
    BenchVariantRotation(window);
    BenchHintAfterTurn(window, true);
    BenchHintAfterTurn(window, false);
    window.close();
    BenchProcess();
    return 0;
}
