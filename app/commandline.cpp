#include "commandline.h"

#include "boardtext.h"
#include "gamefiles.h"
#include "language.h"
#include "progressline.h"
#include "solveoptions.h"
#include "solver.h"
#include "solver/progress.h"
#include "variantshuffle.h"
#include "variantsolver.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// The context of the texts the command line prints for a person.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

namespace {

//: Printed before the help and after a refused argument: keep it within 80
//: columns, the options as they are.
const char *const Usage
    = QT_TRANSLATE_NOOP("CommandLine", "Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]");

// The lines as the help prints them, none wider than a terminal's 80 columns.
// clang-format off
//: The help of quillamor --help: keep every line within 80 columns (a Chinese
//: or Japanese character counts two) and the options' column. The board is
//: solved when its numbers stand in order, 1, 2, 3, ... row by row from the
//: top-left cell: say that as your language would, not word for word.
const char *const Help = QT_TRANSLATE_NOOP("CommandLine", "Quillamor, a number-rotation puzzle: turn the four numbers under a 2 x 2\n"
                         "frame until the board shows 1, 2, 3, ... row by row.\n"
                         "\n"
                         "      --help         display this help and exit\n"
                         "      --version      output version information and exit\n"
                         "      --solve BOARD  print the turns that order BOARD and exit.\n"
                         "                     BOARD is N:a,b,c,... with the N x N numbers row by row,\n"
                         "                     N from 3 to 9, as in 3:9,8,7,6,5,4,3,2,1. One line a turn,\n"
                         "                     ROW COL cw or ROW COL ccw: the frame's top-left cell,\n"
                         "                     counted from 1 1, and the way the numbers go round.\n"
                         "                     No display is needed; a bad board is named on standard\n"
                         "                     error, status 2.\n"
                         "      --solve --optimal BOARD\n"
                         "                     a shortest way, proven; 3 x 3 and 4 x 4 only\n"
                         "      --solve --effort K [--threads T] BOARD\n"
                         "                     the shortest way found looking at about K boards;\n"
                         "                     the same K, the same turns, at any T (default: every core)\n"
                         "  BOARD              start the game on BOARD, a game's ID in the same form,\n"
                         "                     N from 3 to 5\n"
                         "  FILE               go on with the game saved in FILE (NAME.quillamor)\n"
                         "                     A bad board or file is named on standard error, status 2,\n"
                         "                     before any window opens.\n"
                         "\n"
                         "The options of every Qt program, such as -platform NAME and -display DISPLAY,\n"
                         "are accepted too. The game takes no other arguments.\n"
                         "Keys: arrows move the frame, ',' and '.' turn it (or a left and a right\n"
                         "click on the board), H a hint, Ctrl+Z undo, Ctrl+Y redo, Ctrl+Home and\n"
                         "Ctrl+End the start and the last turn, Alt+3/4/5 a new game, Ctrl+C copies\n"
                         "the board, Ctrl+V starts the game copied, Ctrl+S saves, Ctrl+O opens,\n"
                         "F1 the rules, Escape minimises, Ctrl+Q quits. See quillamor(6).\n");
// clang-format on

// clang-format off
//: Printed after the help: keep every line within 80 columns and the
//: options' column; PARAMS, bN, o, r, mK and u, r, d, l are the game's own
//: letters.
const char *const GamesHelp = QT_TRANSLATE_NOOP("CommandLine", "Other games: PARAMS is WxH, width and height from 2 to 9, then bN, a block of\n"
                              "N x N (2 unless given), o, tiles that face a way, r, rows only, and mK, a\n"
                              "shuffle of K random turns, in that order, as in 5x5b3, 3x3o or 4x4m6.\n"
                              "  PARAMS             start a new game of PARAMS\n"
                              "      --generate N PARAMS\n"
                              "                     print N new game IDs of PARAMS, one a line\n"
                              "  PARAMS:a,b,c,...   such a game's ID, for --solve and to start it: the numbers\n"
                              "                     row by row (with r, the rows), each followed with o by\n"
                              "                     u, r, d or l, where its top points. --optimal proves the\n"
                              "                     shortest way where a search can within its budget.\n");
// clang-format on

constexpr int MostGenerated = 1000000;

// The name, the version and the copyright line stay as they are in every
// language; scripts read the first line.
const char *const VersionText = "quillamor " QUILLAMOR_VERSION "\n"
                                "Copyright (c) 2026 The Quillamor developers\n";
const char *const LicenceText = QT_TRANSLATE_NOOP("CommandLine",
                                                  "License MIT (Expat): you are free to change and redistribute it.\n"
                                                  "There is NO WARRANTY, to the extent permitted by law.");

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
    // A lone "-" is no option by this test, so it ends up as a file name.
    if (arg.size() < 2 || arg[0] != '-') {
        return {};
    }
    // A bare "--" leaves an empty name, which is in neither list. "--platform=xcb" and
    // "-platform=xcb" both give "platform".
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    return arg.substr(0, arg.find('='));
}

// Taking the array by reference lets N be deduced, so a list can grow without a count to keep in
// step. The empty name of a non-option matches no entry.
template <std::size_t N> bool Contains(const std::string_view (&names)[N], std::string_view name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// How many arguments a Qt option at argv[i] takes up, or 0 if it is none.
int QtOptionLength(int argc, char **argv, int i)
{
    // "-platform xcb" gives 2 and "-platform=xcb" gives 1. "-platform" as the last argument gives
    // 0, as does a flag with a value such as "-sync=1", and the caller then refuses it as unknown.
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

// A translated text with its %1, %2, ... filled in one pass by bytes as
// they came, so that an argument's own bytes are printed as they are.
std::string Filled(const char *source, std::initializer_list<std::string_view> args)
{
    const std::string format = CommandLine::tr(source).toStdString();
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const std::size_t k = i + 1 < format.size() ? std::size_t(format[i + 1] - '1') : args.size();
        if (format[i] == '%' && k < args.size()) {
            text += args.begin()[k];
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

void Print(const std::string &text, std::FILE *stream)
{
    std::fputs(text.c_str(), stream);
}

// 0 once what was printed has reached standard output; otherwise 1, with
// failure said on stderr.
int FlushedOut(const char *failure)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Print("quillamor: " + Filled(failure, {}) + "\n", stderr);
        return 1;
    }
    return 0;
}

int Refuse(const char *what, const char *arg)
{
    Print("quillamor: " + Filled(what, {ShownArgument(arg)}) + "\n", stderr);
    Print(Filled(Usage, {}) + "\n", stderr);
    return 2;
}

int RefuseBoard(std::string_view text, const std::string &reason)
{
    Print("quillamor: " + Filled(QT_TRANSLATE_NOOP("CommandLine", "bad board '%1': %2"), {ShownArgument(text), reason})
              + "\n",
          stderr);
    return 2;
}

int RefuseOptimal(std::string_view text)
{
    return RefuseBoard(
        text,
        Filled(QT_TRANSLATE_NOOP("CommandLine", "--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only"),
               {}));
}

// The progress line of --effort: the share of the work spent, the shortest
// way so far once there is one, the seconds since the search began.
std::string EffortLine(const SearchProgress &progress, std::int64_t effort, double seconds)
{
    const std::int64_t percent
        = std::min<std::int64_t>(100, progress.Work.load() / std::max<std::int64_t>(1, effort / 100));
    const std::string elapsed = std::to_string(std::int64_t(seconds));
    if (const int shortest = progress.Shortest.load()) {
        //: A long search's progress line, rewritten in place on the terminal:
        //: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.
        return Filled(QT_TRANSLATE_NOOP("CommandLine", "%1% of the work, shortest so far %2 turns, %3 s"),
                      {std::to_string(percent), std::to_string(shortest), elapsed});
    }
    //: A long search's progress line before it has found a way: %1 is a
    //: percentage, %2 whole seconds. Keep it short.
    return Filled(QT_TRANSLATE_NOOP("CommandLine", "%1% of the work, %2 s"), {std::to_string(percent), elapsed});
}

// The progress line of --optimal: the length no shorter way is left below,
// none before the first is tried.
std::string ProvingLine(const SearchProgress &progress, double seconds)
{
    const int proving = progress.Proving.load();
    if (proving == 0) {
        return {};
    }
    //: The progress line of a proof, rewritten in place on the terminal: every
    //: way shorter than %1 turns has been ruled out; %2 is whole seconds.
    return Filled(QT_TRANSLATE_NOOP("CommandLine", "no way shorter than %1 turns, %2 s"),
                  {std::to_string(proving), std::to_string(std::int64_t(seconds))});
}

// Prints the turns that order the board, one a line, counted from 1.
int AnswerSolve(std::string_view text, const SolveOptions &way = {})
{
    const BoardParse parsed = ParseBoardText(text);
    if (!parsed.Board) {
        return RefuseBoard(text, TranslatedReason(parsed.Why).toStdString());
    }
    const BoardState board = BoardFromText(*parsed.Board);
    std::vector<Turn> turns;
    if (way.Optimal && !IsClassic(board.Kind) && !(PlaysAsSquare(board.Kind) && board.BoardSize <= 4)) {
        EndOnInterrupt();
        const std::optional<std::vector<Turn>> shortest = SolveVariantShortest(board, VariantProofWork);
        if (!shortest) {
            return RefuseBoard(
                text,
                Filled(QT_TRANSLATE_NOOP("CommandLine", "--optimal finds no proof of a shortest way within its budget"),
                       {}));
        }
        turns = *shortest;
    } else if (way.Optimal) {
        SearchProgress progress;
        std::optional<std::vector<Turn>> shortest;
        EndOnInterrupt();
        // A proof says nothing for its first second: most take milliseconds.
        RunShowingProgress([&] { shortest = SolveShortest(board, &progress); }, 1.0,
                           [&](double seconds) { return ProvingLine(progress, seconds); });
        if (!shortest) {
            return RefuseOptimal(text);
        }
        turns = *shortest;
    } else if (way.Effort > 0) {
        const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
        SearchProgress progress;
        EndOnInterrupt();
        RunShowingProgress(
            [&] { turns = SolveWithEffort(board, way.Effort, way.Threads > 0 ? way.Threads : cores, &progress); }, 0.0,
            [&](double seconds) { return EffortLine(progress, way.Effort, seconds); });
    } else {
        turns = Solve(board);
    }
    for (const Turn &t : turns) {
        std::printf("%d %d %s\n", t.Row + 1, t.Col + 1, t.Dir == Direction::Clockwise ? "cw" : "ccw");
    }
    return FlushedOut(QT_TRANSLATE_NOOP("CommandLine", "cannot write the turns to standard output"));
}

// --solve's own options, then its board.
int AnswerSolveOptions(int argc, char **argv, int first)
{
    const SolveOptions options = ReadSolveOptions(std::vector<std::string_view>(argv + first, argv + argc));
    if (!options.Error.empty()) {
        Print("quillamor: " + TranslatedReason(options.Why).toStdString() + "\n", stderr);
        if (options.ShowUsage) {
            Print(Filled(Usage, {}) + "\n", stderr);
        }
        return 2;
    }
    return AnswerSolve(argv[first + options.BoardAt], options);
}

// Whether the text starts as a game's parameters do: digits, then an x.
bool StartsAsParameters(std::string_view text)
{
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && x > 0
        && std::all_of(text.begin(), text.begin() + x, [](char ch) { return ch >= '0' && ch <= '9'; });
}

// An argument that starts as a game's parameters do, with no colon, is
// taken for them, unless a file has that name.
bool NamesParameters(std::string_view arg)
{
    return StartsAsParameters(arg) && arg.find(':') == std::string_view::npos
        && !QFileInfo::exists(QFile::decodeName(arg.data()));
}

// The game the parameters name, or the status with which they are refused.
std::optional<Variant> TakeParameters(std::string_view text, int &status)
{
    const VariantParse parsed = ParseVariant(text);
    if (!parsed.Kind) {
        Print("quillamor: "
                  + Filled(QT_TRANSLATE_NOOP("CommandLine", "bad game '%1': %2"),
                           {ShownArgument(text), TranslatedReason(parsed.Why).toStdString()})
                  + "\n",
              stderr);
        status = 2;
    }
    return parsed.Kind;
}

// --generate N PARAMS: N new games' IDs, one a line, each shuffled from a
// seed of its own, drawn from the time of day as a new game's is.
int AnswerGenerate(int argc, char **argv, int first)
{
    const char *const needs = QT_TRANSLATE_NOOP(
        "CommandLine", "option '--generate' needs a number of games and a game, as in --generate 10 4x4o");
    if (argc - first != 2) {
        if (argc - first > 2) {
            return Refuse(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"), argv[first + 2]);
        }
        Print("quillamor: " + Filled(needs, {}) + "\n", stderr);
        Print(Filled(Usage, {}) + "\n", stderr);
        return 2;
    }
    const std::string_view count = argv[first];
    const int n = count.size() > 7 ? 0 : int(PositiveNumber(count, MostGenerated));
    if (n == 0) {
        Print("quillamor: "
                  + Filled(QT_TRANSLATE_NOOP("CommandLine", "the number of games '%1' is not from 1 to %2"),
                           {ShownArgument(count), std::to_string(MostGenerated)})
                  + "\n",
              stderr);
        return 2;
    }
    int status = 0;
    const std::optional<Variant> kind = TakeParameters(argv[first + 1], status);
    if (!kind) {
        return status;
    }
    std::mt19937 seeds(TimeOfDaySeed());
    std::string lines;
    for (int k = 0; k < n; ++k) {
        lines += FormatBoardText(ShuffleVariant(*kind, std::uint32_t(seeds()))) + "\n";
    }
    std::fputs(lines.c_str(), stdout);
    return FlushedOut(QT_TRANSLATE_NOOP("CommandLine", "cannot write the games to standard output"));
}

// An argument that starts as a board does, with its size or its game's
// parameters and a colon, is taken for one, unless a file has that name.
bool NamesBoard(std::string_view arg)
{
    const std::size_t colon = arg.find(':');
    return colon != std::string_view::npos && colon > 0
        && (std::all_of(arg.begin(), arg.begin() + colon, [](char ch) { return ch >= '0' && ch <= '9'; })
            || StartsAsParameters(arg.substr(0, colon)))
        && !QFileInfo::exists(QFile::decodeName(arg.data()));
}

// The game an argument names, or the status with which it is refused.
std::optional<int> TakeGame(const char *arg, GameToStart &start)
{
    if (NamesBoard(arg)) {
        const BoardParse parsed = ParseBoardText(arg);
        if (!parsed.Board) {
            return RefuseBoard(arg, TranslatedReason(parsed.Why).toStdString());
        }
        if (const QString reason = UnplayableSizeReason(parsed.Board->Size);
            IsClassic(parsed.Board->Kind) && !reason.isEmpty()) {
            return RefuseBoard(arg, reason.toStdString());
        }
        start.Board = parsed.Board;
        return std::nullopt;
    }
    if (NamesParameters(arg)) {
        int status = 0;
        const std::optional<Variant> kind = TakeParameters(arg, status);
        if (!kind) {
            return status;
        }
        start.Board = TextOfBoard(ShuffleVariant(*kind, TimeOfDaySeed()));
        start.Origin = GameOrigin::Shuffled;
        return std::nullopt;
    }
    const QString path = QFile::decodeName(arg);
    const OpenedGame opened = ReadGameFile(path);
    if (!opened.Game) {
        // Shown as a board is: what prints of it, and no more than a glance takes in.
        Print("quillamor: "
                  + Filled(QT_TRANSLATE_NOOP("CommandLine", "cannot open '%1': %2"),
                           {ShownArgument(arg), opened.Error.toLocal8Bit().toStdString()})
                  + "\n",
              stderr);
        return 2;
    }
    start.Saved = opened.Game;
    start.FileName = QFileInfo(path).fileName().toStdString();
    return std::nullopt;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char **argv, GameToStart &start)
{
    bool gameNamed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            Print(Filled(Usage, {}) + "\n", stdout);
            Print(Filled(Help, {}), stdout);
            Print("\n", stdout);
            Print(Filled(GamesHelp, {}), stdout);
            return 0;
        }
        if (arg == "--version") {
            Print(std::string(VersionText) + Filled(LicenceText, {}) + "\n", stdout);
            return 0;
        }
        // With nothing after it, the solver's options refuse it for want of a board.
        if (arg == "--solve") {
            return AnswerSolveOptions(argc, argv, i + 1);
        }
        if (arg == "--generate") {
            return AnswerGenerate(argc, argv, i + 1);
        }
        if (arg.substr(0, 8) == "--solve=") {
            if (i + 1 < argc) {
                return Refuse(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"), argv[i + 1]);
            }
            return AnswerSolve(arg.substr(8));
        }
        if (const int length = QtOptionLength(argc, argv, i)) {
            i += length - 1;
            continue;
        }
        if ((arg.size() > 1 && arg[0] == '-') || gameNamed) {
            return Refuse(arg.size() > 1 && arg[0] == '-'
                              ? QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'")
                              : QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"),
                          argv[i]);
        }
        gameNamed = true;
        if (const std::optional<int> refused = TakeGame(argv[i], start)) {
            return refused;
        }
    }
    return std::nullopt;
}

// Call it after AnswerCommandLine, which has by then refused a platform or display without its
// value, and before QApplication is built, as that takes Qt's options out of argv.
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
