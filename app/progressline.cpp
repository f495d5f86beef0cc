// The progress line of a long search on a terminal, and the program's end
// on Ctrl+C while it runs.
#include "progressline.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#ifndef _WIN32
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// Whether a line shows, so that Ctrl+C clears it.
std::atomic<bool> lineShown {false};

#ifndef _WIN32
const char Clear[] = "\r\033[K";

// Columns a character takes on a terminal: two for the wide East Asian
// scripts, one for the others.
int Columns(char32_t point)
{
    return (point >= 0x1100 && point <= 0x115f) || (point >= 0x2e80 && point <= 0xa4cf)
            || (point >= 0xac00 && point <= 0xd7a3) || (point >= 0xf900 && point <= 0xfaff)
            || (point >= 0xfe30 && point <= 0xfe4f) || (point >= 0xff00 && point <= 0xff60)
            || (point >= 0xffe0 && point <= 0xffe6)
        ? 2
        : 1;
}

// The text cut to fewer columns than the terminal has, so that it never
// wraps onto a second line, which the carriage return could not go back to.
std::string Fitted(const std::string &text)
{
    winsize size {};
    if (ioctl(STDERR_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) {
        return text;
    }
    const int room = size.ws_col - 1;
    int used = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7f >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        }
        used += Columns(point);
        if (used > room) {
            return text.substr(0, i);
        }
        i += length;
    }
    return text;
}

void Write(const std::string &text)
{
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

extern "C" void Interrupted(int)
{
    if (lineShown) {
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, Clear, sizeof Clear - 1);
    }
    std::_Exit(130);
}
#else
extern "C" void Interrupted(int)
{
    std::_Exit(130);
}
#endif

} // namespace

void RunShowingProgress(const std::function<void()> &work, double after,
                        const std::function<std::string(double seconds)> &describe)
{
#ifndef _WIN32
    if (isatty(STDERR_FILENO)) {
        const auto start = std::chrono::steady_clock::now();
        std::packaged_task<void()> task(work);
        std::future<void> done = task.get_future();
        std::thread worker(std::move(task));
        while (done.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (seconds >= after) {
                if (const std::string line = describe(seconds); !line.empty()) {
                    Write(std::string(1, '\r').append(Fitted(line)).append("\033[K"));
                    lineShown = true;
                }
            }
        }
        worker.join();
        if (lineShown.exchange(false)) {
            Write(Clear);
        }
        done.get(); // what the work threw, if anything
        return;
    }
#else
    (void)after;
    (void)describe;
#endif
    work();
}

void EndOnInterrupt()
{
    std::signal(SIGINT, Interrupted);
}
