#include "reason.h"

Reason Shown(std::string_view text)
{
    Reason argument;
    argument.Shown = text;
    return argument;
}

Reason Shown(std::int64_t number)
{
    return Shown(std::to_string(number));
}

std::string English(const Reason &reason)
{
    if (!reason.Text) {
        return reason.Shown;
    }
    const std::string_view text = reason.Count == 1 && reason.One ? reason.One : reason.Text;
    std::string filled;
    // One pass, so that an argument's own "%2" stays as it is.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next == 'n' && reason.Count >= 0) {
            filled += std::to_string(reason.Count);
            ++i;
        } else if (text[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < reason.Arguments.size()) {
            filled += English(reason.Arguments[std::size_t(next - '1')]);
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}
