// The player's settings and best results, kept by QSettings where the
// platform keeps an application's settings, the results in a file of their
// own beside them. A value that cannot be read, or is none of the allowed
// ones, reads as its default, and so does every value of a file that is no
// plain file; a file is written only when a value changes.
#pragma once

#include "records.h"
#include "variant.h"

#include <QString>

#include <array>
#include <vector>

struct GameSettings {
    bool Animations = true;
    bool BlinkingBanner = true;
    bool ClockRestsWhenHidden = false;
    bool KeepGameOnClose = false;
    int FirstGameSize = 3;
    // The Custom game's parameters last chosen.
    Variant CustomGame = SquareVariant(4);

    friend bool operator==(const GameSettings &, const GameSettings &) = default;
};

// The settings the window follows; read once at start, then changed only
// through ChangeSettings.
extern GameSettings Settings;

GameSettings LoadSettings();
// Makes changed the settings in force and writes the values that differ.
// Empty, or the file they could not be written to: they are in force all
// the same, until the program ends.
QString ChangeSettings(const GameSettings &changed);

// Best results for the sizes 3 to 5.
using BestResults = std::array<SizeRecords, 3>;

BestResults LoadBestResults();
// Writes the one size's results. Empty, or the file they could not be
// written to.
QString SaveBestResults(int size, const SizeRecords &records);

// Best results of the other kinds of game, each by its parameters, with
// the par of the game that set the fewest moves where it was known.
struct VariantResults {
    SizeRecords Records;
    std::optional<std::int32_t> FewestMovesPar;
};
VariantResults LoadVariantResults(const Variant &v);
QString SaveVariantResults(const Variant &v, const VariantResults &results);
// The kinds with results kept, in the order of their parameter texts.
std::vector<Variant> VariantsWithResults();

// Whether the game kept at closing may still set a result, kept with the
// results so that a kept game goes on counting as it did.
void SaveKeptGameCounts(bool counts);
bool KeptGameCounts();

// Where each file is, for the window's tests.
QString SettingsFileName();
QString BestResultsFileName();
