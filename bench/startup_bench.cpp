// Times programs from their start to their first mapped window on the X
// server DISPLAY names (run it under one Xvfb of its own): each program is
// started RUNS times, the programs in turn so that every one meets the
// same load, and each run ends when the server maps a top-level window.
// Prints medians, and each program's ratio to the last one named; beside
// them the processor time the program's threads had used by then, which a
// busy machine stretches less than the wall clock.
//   startup_bench RUNS PROGRAM [ARGS...] [--- PROGRAM [ARGS...]]...
#include "measure.h"

#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Program {
    std::vector<char *> argv;
    std::vector<double> ms;
    std::vector<double> cpuMs;
};

struct Run {
    double ms = -1;
    double cpuMs = 0;
};

double Now()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The processor time all threads of a process have had, from the
// scheduler's own account.
double CpuMs(pid_t pid)
{
    double ns = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR *dir = opendir(tasks.c_str())) {
        while (const dirent *entry = readdir(dir)) {
            if (entry->d_name[0] != '.') {
                std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
                double onCpu = 0;
                stat >> onCpu;
                ns += onCpu;
            }
        }
        closedir(dir);
    }
    return ns / 1e6;
}

// The time from fork to the first top-level window the server maps, or a
// negative figure when none comes within ten seconds; the program is
// stopped there while its processor time is read.
Run TimeToFirstMap(Display *display, Program &program)
{
    while (XPending(display)) {
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const double start = Now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(program.argv[0], program.argv.data());
        std::perror(program.argv[0]);
        _exit(127);
    }
    Run run;
    while (run.ms < 0 && Now() - start < 10000) {
        if (!XPending(display)) {
            pollfd fd {ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        // Tooltips and menus are override-redirect; the main window is not.
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display)
            && !event.xmap.override_redirect) {
            run.ms = Now() - start;
            kill(child, SIGSTOP);
            run.cpuMs = CpuMs(child);
        }
    }
    kill(child, SIGTERM);
    kill(child, SIGCONT);
    waitpid(child, nullptr, 0);
    return run;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [ARGS...] [--- PROGRAM [ARGS...]]...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs(1);
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "---") {
            programs.emplace_back();
        } else {
            programs.back().argv.push_back(argv[i]);
        }
    }
    for (Program &program : programs) {
        program.argv.push_back(nullptr);
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    // One run each first, untimed, so that every program's files are in
    // the page cache as on a player's second start.
    for (int run = -1; run < runs; ++run) {
        for (Program &program : programs) {
            const Run timed = TimeToFirstMap(display, program);
            if (timed.ms < 0) {
                std::fprintf(stderr, "%s mapped no window\n", program.argv[0]);
                return 1;
            }
            if (run >= 0) {
                program.ms.push_back(timed.ms);
                program.cpuMs.push_back(timed.cpuMs);
            }
            usleep(200000);
        }
    }
    const double last = Median(programs.back().ms);
    const double lastCpu = Median(programs.back().cpuMs);
    for (const Program &program : programs) {
        std::printf("%-44s start to first mapped window median %7.1f ms (n=%zu, min %.1f, max %.1f)", program.argv[0],
                    Median(program.ms), program.ms.size(), *std::min_element(program.ms.begin(), program.ms.end()),
                    *std::max_element(program.ms.begin(), program.ms.end()));
        if (programs.size() > 1 && &program != &programs.back()) {
            std::printf("  ratio %.2f", Median(program.ms) / last);
        }
        std::printf("\n%-44s processor time by then, all threads, median %7.1f ms", "", Median(program.cpuMs));
        if (programs.size() > 1 && &program != &programs.back()) {
            std::printf("  ratio %.2f", Median(program.cpuMs) / lastCpu);
        }
        std::printf("\n");
    }
    XCloseDisplay(display);
    return 0;
}
