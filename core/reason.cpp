/*
 * Builds the English text of a refusal and makes pieces of refused text fit to show. English walks
 * a wording once and calls itself for each argument it fills in, so a reason inside a reason is
 * worded the same way. Printable steps through the text with CharacterLength, so its limit counts
 * characters, not bytes.
 */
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
            // A placeholder without its argument, or a %n without a count, stays as written.
            filled += text[i];
        }
    }
    return filled;
}

namespace {

// How many bytes the character at text[i] takes, or the part of one that
// breaks off there: the maximal subpart the Unicode standard and every
// browser turn into one U+FFFD.
std::size_t CharacterLength(std::string_view text, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t following = 0;
    // The bounds of the first following byte; some leads narrow them to shut out overlong forms,
    // surrogates and values above U+10FFFF. Later bytes have the full range again.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    }
    std::size_t length = 1;
    while (length <= following && i + length < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + length]);
        if (next < low || next > high) {
            break;
        }
        low = 0x80;
        high = 0xBF;
        ++length;
    }
    return length;
}

} // namespace

std::string Printable(std::string_view text, std::size_t longest)
{
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i)) {
        // Asked before a character is added, so a text of exactly longest characters gets no dots.
        if (characters == longest) {
            return shown + "...";
        }
        ++characters;
        shown += (text[i] >= ' ' && text[i] <= '~') ? text[i] : '?';
    }
    return shown;
}
