#include "commandline.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace {

const char *const Usage = "Usage: quillamor [--help | --version] [Qt-option...]\n";

const char *const Help = "Quillamor, a number-rotation puzzle: turn the four numbers under a 2 x 2\n"
                         "frame until the board reads 1, 2, 3, ... row by row.\n"
                         "\n"
                         "      --help     display this help and exit\n"
                         "      --version  output version information and exit\n"
                         "\n"
                         "The options of every Qt program, such as -platform NAME and -display DISPLAY,\n"
                         "are accepted too. The game takes no other arguments.\n"
                         "Keys: arrows move the frame, ',' and '.' turn it, Alt+3/4/5 a new game,\n"
                         "F1 the rules, Escape minimises, Ctrl+Q quits. See quillamor(6).\n";

const char *const VersionText = "quillamor " QUILLAMOR_VERSION "\n"
                                "Copyright (c) 2026 The Quillamor developers\n"
                                "License MIT (Expat): you are free to change and redistribute it.\n"
                                "There is NO WARRANTY, to the extent permitted by law.\n";

// Qt's own options, with one dash or two; those with a value take it as
// the next argument or after '='.
constexpr std::string_view QtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "display",
    "geometry",
    "style",
    "stylesheet",
    "qmljsdebugger",
    "name",
    "title",
    "visual",
    "im",
    "inputstyle",
};
constexpr std::string_view QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its dashes and any '=value', or empty when
// the argument is no single- or double-dash option.
std::string_view OptionName(std::string_view arg)
{
    if (arg.size() < 2 || arg[0] != '-') {
        return {};
    }
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    return arg.substr(0, arg.find('='));
}

template <std::size_t N> bool Contains(const std::string_view (&names)[N], std::string_view name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// How many arguments a Qt option at argv[i] takes up, or 0 if it is none.
int QtOptionLength(int argc, char **argv, int i)
{
    const std::string_view arg = argv[i];
    const std::string_view name = OptionName(arg);
    if (Contains(QtFlags, name)) {
        return arg.find('=') == std::string_view::npos ? 1 : 0;
    }
    if (!Contains(QtOptionsWithValue, name)) {
        return 0;
    }
    if (arg.find('=') != std::string_view::npos) {
        return 1;
    }
    return i + 1 < argc ? 2 : 0;
}

int Refuse(const char *what, const char *arg)
{
    std::fprintf(stderr, "quillamor: %s '%s'\n", what, arg);
    std::fputs(Usage, stderr);
    return 2;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(Usage, stdout);
            std::fputs(Help, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::fputs(VersionText, stdout);
            return 0;
        }
        if (const int length = QtOptionLength(argc, argv, i)) {
            i += length - 1;
            continue;
        }
        return Refuse(arg.size() > 1 && arg[0] == '-' ? "unknown option" : "unexpected argument", argv[i]);
    }
    return std::nullopt;
}

bool CommandLineNamesDisplay(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = OptionName(argv[i]);
        if (name == "platform" || name == "display") {
            return true;
        }
    }
    return false;
}
