// Why a text or a file was refused, in a form every front end can put in
// its player's language: the English wording as the catalogues hold it,
// with its context there, and what fills its %1, %2, ... and %n. An
// argument is a number or a piece of the refused text, shown as it is and
// never translated, or a reason of its own, as the line of a saved game
// holds the fault found on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Reason {
    const char *Context = nullptr; // the wording's context in the catalogues
    const char *Text = nullptr;    // the wording; none for an argument shown as it is
    // The English for a count of 1 where it differs: the catalogues take
    // the plural form as the source and keep the singular in English's own.
    const char *One = nullptr;
    std::int64_t Count = -1; // what %n counts, or -1 where nothing does
    std::vector<Reason> Arguments;
    std::string Shown; // an argument shown as it is
};

// An argument shown as it is.
Reason Shown(std::string_view text);
Reason Shown(std::int64_t number);

// The reason in English, the words the core gives where nothing translates.
std::string English(const Reason &reason);

// A piece of a refused text as a reason, a terminal or a message box may
// show it: printable ASCII as it is, one '?' for every other character,
// and for every byte that starts none, as a UTF-8 decoder would make one
// U+FFFD of it, so that raw bytes and the text a browser decoded from
// them show alike; the first longest characters, and "..." when there are
// more.
std::string Printable(std::string_view text, std::size_t longest);
