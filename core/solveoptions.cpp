/*
 * Turns the argument list into a SolveOptions in one pass from left to right, which ends at the
 * board or at the first thing wrong. The board's text is not parsed here; only its index is handed
 * back. Options are recorded as they come and checked against each other once the board is
 * reached, so their order does not matter. A refusal is a fresh result built by Refused, with
 * BoardAt still -1, not the half-filled one.
 */
#include "solveoptions.h"

#include "catalogued.h"

std::int64_t PositiveNumber(std::string_view text, std::int64_t most)
{
    // Eighteen digits stay below 10^18, which 64 signed bits hold, so the loop cannot overflow.
    // Leading zeros count towards the eighteen.
    if (text.empty() || text.size() > 18) {
        return 0;
    }
    std::int64_t value = 0;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            return 0;
        }
        value = value * 10 + (ch - '0');
    }
    return value <= most ? value : 0;
}

namespace {

// The name without dashes or value: "--effort=5" and "--effort" both give "effort". Anything not
// starting with "--" gives an empty name, which matches no option.
std::string_view NameOf(std::string_view arg)
{
    if (arg.substr(0, 2) != "--") {
        return {};
    }
    arg.remove_prefix(2);
    return arg.substr(0, arg.find('='));
}

// The command line's own context: "unknown option '%1'" is one text
// whether the solver's options or the program's refuse it.
Reason Wording(const char *text, std::vector<Reason> arguments = {})
{
    return {"CommandLine", text, nullptr, -1, std::move(arguments), {}};
}

SolveOptions Refused(Reason why, bool usage)
{
    SolveOptions refused;
    // English reads the reason before the next line moves it away, so these two must keep their
    // order.
    refused.Error = English(why);
    refused.Why = std::move(why);
    refused.ShowUsage = usage;
    return refused;
}

} // namespace

SolveOptions ReadSolveOptions(const std::vector<std::string_view> &args)
{
    SolveOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const std::string_view name = NameOf(arg);
        if (name == "optimal") {
            if (arg != "--optimal") {
                return Refused(Wording(QT_TRANSLATE_NOOP("CommandLine", "option takes no value '%1'"),
                                       {Shown(ShownArgument(arg))}),
                               true);
            }
            options.Optimal = true;
            continue;
        }
        if (name == "effort" || name == "threads") {
            const std::size_t equals = arg.find('=');
            if (equals == std::string_view::npos && i + 1 == args.size()) {
                return Refused(Wording(QT_TRANSLATE_NOOP("CommandLine", "option needs a number '%1'"),
                                       {Shown(ShownArgument(arg))}),
                               true);
            }
            // The check above guarantees that args[++i] exists. The next argument is taken
            // whatever it looks like, so "--effort --optimal" is refused as a bad number;
            // "--effort=" fails too, its value being empty.
            const std::string_view value = equals == std::string_view::npos ? args[++i] : arg.substr(equals + 1);
            const std::int64_t most = name == "effort" ? MostEffort : MostThreads;
            const std::int64_t number = PositiveNumber(value, most);
            if (number == 0) {
                return Refused(Wording(QT_TRANSLATE_NOOP("CommandLine",
                                                         "option '--%1' needs a whole number from 1 to %2, not '%3'"),
                                       {Shown(name), Shown(most), Shown(ShownArgument(value))}),
                               false);
            }
            if (name == "effort") {
                options.Effort = number;
            } else {
                // Fits an int, as number is at most MostThreads, 1024.
                options.Threads = int(number);
            }
            continue;
        }
        // A lone "-" or an empty argument passes this test and is taken for the board.
        if (arg.size() > 1 && arg[0] == '-') {
            return Refused(
                Wording(QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'"), {Shown(ShownArgument(arg))}), true);
        }
        // Zero means not given, since a given number is at least 1.
        if (options.Optimal && options.Effort > 0) {
            return Refused(
                Wording(QT_TRANSLATE_NOOP("CommandLine", "options '--optimal' and '--effort' do not go together")),
                false);
        }
        if (options.Threads > 0 && options.Effort == 0) {
            return Refused(Wording(QT_TRANSLATE_NOOP("CommandLine", "option '--threads' goes only with '--effort'")),
                           true);
        }
        // The board ends the command line: nothing after it would be heard.
        if (i + 1 < args.size()) {
            return Refused(Wording(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument '%1'"),
                                   {Shown(ShownArgument(args[i + 1]))}),
                           true);
        }
        options.BoardAt = int(i);
        return options;
    }
    // Reached when the arguments run out before a board, an empty list included.
    return Refused(
        Wording(QT_TRANSLATE_NOOP("CommandLine", "option '--solve' needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1")),
        true);
}

// What prints of an argument, and no more than a glance takes in.
std::string ShownArgument(std::string_view arg)
{
    return Printable(arg, 40);
}
