/*
 * Reads and writes two QSettings stores, one for the settings and one for the results. Each entry
 * point first asks Openable, since making a QSettings on something that is no plain file could
 * block; a refused store reads as defaults, and the functions that report failure return its path.
 * Writers set their values and then go through Written, which turns a failed sync into the file's
 * name. The settings in force live in the global Settings, which ChangeSettings compares with the
 * new ones to find what to write.
 */
#include "settings.h"

#include <QFileInfo>
#include <QSettings>

// Holds the defaults until something is assigned to it: LoadSettings returns what it read and
// leaves this alone.
GameSettings Settings;

namespace {

// Kept under these names whatever the program's file is called, so that
// the tests' programs and the game find the same places.
const char *const Organisation = "quillamor";
const char *const SettingsName = "settings";
const char *const ResultsName = "results";

const char *const AnimationsKey = "animations";
const char *const BlinkingKey = "blinking-banner";
const char *const ClockRestsKey = "clock-rests-when-hidden";
const char *const KeepGameKey = "keep-game-on-close";
const char *const FirstSizeKey = "first-game-size";
const char *const CustomGameKey = "custom-game";
const char *const VariantPrefix = "variant-";
// Kept in the results store, unlike the settings' keys. The slash makes kept-game a group, which
// VariantsWithResults passes over because it lacks the variant prefix.
const char *const KeptCountsKey = "kept-game/counts";

// Written as "true" and "false"; anything else is no setting.
bool ReadFlag(const QSettings &store, const char *key, bool fallback)
{
    // The value can come back as a bool, when the store keeps types or it was set in this run, or
    // as text from a file; both are accepted.
    const QVariant value = store.value(QLatin1String(key));
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    const QString text = value.toString();
    if (text == QLatin1String("true")) {
        return true;
    }
    if (text == QLatin1String("false")) {
        return false;
    }
    return fallback;
}

std::optional<std::int32_t> ReadNumber(const QSettings &store, const QString &key)
{
    const QVariant value = store.value(key);
    // An unquoted comma in an ini file makes QSettings return a list, so "1,2" is refused here as
    // no number.
    if (!value.isValid() || value.typeId() == QMetaType::QStringList) {
        return std::nullopt;
    }
    return ParseRecordNumber(value.toString().toStdString());
}

// A result counts only with its date: for size 3, size-3/fewest-moves and size-3/fewest-moves-date
// must both read well, or there is no best at all.
std::optional<BestResult> ReadBest(const QSettings &store, const QString &group, const char *name)
{
    const std::optional<std::int32_t> value = ReadNumber(store, group + QLatin1String(name));
    const std::string date = store.value(group + QLatin1String(name) + QLatin1String("-date")).toString().toStdString();
    if (!value || !IsRecordDate(date)) {
        return std::nullopt;
    }
    return BestResult {*value, date};
}

QString SizeGroup(int size)
{
    return QStringLiteral("size-%1/").arg(size);
}

// The group's name is the variant's own text, so that VariantsWithResults can parse it back into
// the variant.
QString VariantGroup(const Variant &v)
{
    return QLatin1String(VariantPrefix) + QString::fromStdString(FormatVariant(v)) + u'/';
}

SizeRecords ReadRecords(const QSettings &store, const QString &group)
{
    SizeRecords records;
    records.FewestMoves = ReadBest(store, group, "fewest-moves");
    records.ShortestTime = ReadBest(store, group, "shortest-time");
    records.Solved = ReadNumber(store, group + QLatin1String("solved")).value_or(0);
    return records;
}

// A best that is absent writes nothing, so one already in the store stays there. The count of
// solved games is written each time.
void WriteRecords(QSettings &store, const QString &group, const SizeRecords &records)
{
    const auto write = [&](const char *name, const std::optional<BestResult> &best) {
        if (best) {
            store.setValue(group + QLatin1String(name), QString::number(best->Value));
            store.setValue(group + QLatin1String(name) + QLatin1String("-date"), QString::fromStdString(best->Date));
        }
    };
    write("fewest-moves", records.FewestMoves);
    write("shortest-time", records.ShortestTime);
    store.setValue(group + QLatin1String("solved"), QString::number(records.Solved));
}

const char *const ParName = "fewest-moves-par";

// Where QSettings keeps the store of that name, found without opening it:
// QSettings reads its store as it is made, and a pipe in its place would
// keep it waiting for ever. A store of a name nobody uses, beside it, is
// asked instead, and it reads nothing.
QString StorePath(const char *name)
{
    const QString probe = QStringLiteral("quillamor-no-such-store");
    // On Linux this gives a path ending in quillamor/quillamor-no-such-store.conf, and putting the
    // name in place of the probe gives quillamor/settings.conf. The last match is replaced, so
    // that folders higher up are left as they are.
    QString path = QSettings(QSettings::NativeFormat, QSettings::UserScope, Organisation, probe).fileName();
    const qsizetype at = path.lastIndexOf(probe);
    return at < 0 ? path : path.replace(at, probe.size(), QLatin1String(name));
}

// Whether QSettings may open the store: nothing there yet, or a plain
// file; anything else reads as an unreadable store.
bool Openable(const char *name)
{
    const QFileInfo info(StorePath(name));
    return !info.exists() || info.isFile();
}

// Empty, or why what was written to the store did not reach its file.
QString Written(QSettings &store)
{
    // setValue changes only what is in memory; the status tells of a failed write only after the
    // sync.
    store.sync();
    return store.status() == QSettings::NoError ? QString() : store.fileName();
}

} // namespace

GameSettings LoadSettings()
{
    // Starts from the defaults, and each read passes its own default as the fallback, so one bad
    // value spoils no other.
    GameSettings read;
    if (!Openable(SettingsName)) {
        return read;
    }
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, Organisation, SettingsName);
    read.Animations = ReadFlag(store, AnimationsKey, read.Animations);
    read.BlinkingBanner = ReadFlag(store, BlinkingKey, read.BlinkingBanner);
    read.ClockRestsWhenHidden = ReadFlag(store, ClockRestsKey, read.ClockRestsWhenHidden);
    read.KeepGameOnClose = ReadFlag(store, KeepGameKey, read.KeepGameOnClose);
    const QString size = store.value(QLatin1String(FirstSizeKey)).toString();
    // Size 3 is the default and needs no test; any other text, such as "6" or "04", leaves it at
    // 3.
    if (size == QLatin1String("4") || size == QLatin1String("5")) {
        read.FirstGameSize = size.toInt();
    }
    const VariantParse custom = ParseVariant(store.value(QLatin1String(CustomGameKey)).toString().toStdString());
    if (custom.Kind) {
        read.CustomGame = *custom.Kind;
    }
    return read;
}

QString ChangeSettings(const GameSettings &changed)
{
    // Nothing differs, so the store is not even opened.
    if (changed == Settings) {
        return QString();
    }
    if (!Openable(SettingsName)) {
        Settings = changed;
        return StorePath(SettingsName);
    }
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, Organisation, SettingsName);
    // Compares with the settings in force, not with the file, so a key whose value stays the same
    // is not written.
    const auto write = [&](const char *key, auto before, auto after) {
        if (before != after) {
            store.setValue(QLatin1String(key), after);
        }
    };
    write(AnimationsKey, Settings.Animations, changed.Animations);
    write(BlinkingKey, Settings.BlinkingBanner, changed.BlinkingBanner);
    write(ClockRestsKey, Settings.ClockRestsWhenHidden, changed.ClockRestsWhenHidden);
    write(KeepGameKey, Settings.KeepGameOnClose, changed.KeepGameOnClose);
    write(FirstSizeKey, Settings.FirstGameSize, changed.FirstGameSize);
    if (!(Settings.CustomGame == changed.CustomGame)) {
        store.setValue(QLatin1String(CustomGameKey), QString::fromStdString(FormatVariant(changed.CustomGame)));
    }
    // Must come after the comparisons above: assigned earlier, old and new would be equal and
    // nothing would be written.
    Settings = changed;
    return Written(store);
}

BestResults LoadBestResults()
{
    BestResults results;
    if (!Openable(ResultsName)) {
        return results;
    }
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, Organisation, ResultsName);
    for (int size = 3; size <= 5; ++size) {
        // Size 3 is at index 0 and size 5 at index 2.
        SizeRecords &records = results[size - 3];
        records = ReadRecords(store, SizeGroup(size));
    }
    return results;
}

// Touches only this size's group; the other sizes' results stay as they are in the store.
QString SaveBestResults(int size, const SizeRecords &records)
{
    if (!Openable(ResultsName)) {
        return StorePath(ResultsName);
    }
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, Organisation, ResultsName);
    WriteRecords(store, SizeGroup(size), records);
    return Written(store);
}

VariantResults LoadVariantResults(const Variant &v)
{
    if (!Openable(ResultsName)) {
        return {};
    }
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, Organisation, ResultsName);
    const QString group = VariantGroup(v);
    VariantResults results {ReadRecords(store, group), std::nullopt};
    // The par belongs to the game that set the fewest moves, so without that best it is not read.
    if (results.Records.FewestMoves) {
        results.FewestMovesPar = ReadNumber(store, group + QLatin1String(ParName));
    }
    return results;
}

QString SaveVariantResults(const Variant &v, const VariantResults &results)
{
    if (!Openable(ResultsName)) {
        return StorePath(ResultsName);
    }
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, Organisation, ResultsName);
    const QString group = VariantGroup(v);
    WriteRecords(store, group, results.Records);
    if (results.FewestMovesPar) {
        store.setValue(group + QLatin1String(ParName), QString::number(*results.FewestMovesPar));
    } else {
        // WriteRecords leaves absent bests alone, but an old par must go: it would otherwise stand
        // beside a fewest-moves result from another starting board.
        store.remove(group + QLatin1String(ParName));
    }
    return Written(store);
}

std::vector<Variant> VariantsWithResults()
{
    std::vector<Variant> kinds;
    if (!Openable(ResultsName)) {
        return kinds;
    }
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, Organisation, ResultsName);
    QStringList groups = store.childGroups();
    // Sorted as text, which gives the order the header promises whatever order the store lists its
    // groups in.
    groups.sort();
    for (const QString &group : groups) {
        if (!group.startsWith(QLatin1String(VariantPrefix))) {
            continue;
        }
        const VariantParse parsed = ParseVariant(group.mid(int(qstrlen(VariantPrefix))).toStdString());
        // A group whose name does not parse is skipped, and so is one whose solved count is
        // missing, unreadable or zero.
        if (parsed.Kind && ReadRecords(store, group + u'/').Solved > 0) {
            kinds.push_back(*parsed.Kind);
        }
    }
    return kinds;
}

void SaveKeptGameCounts(bool counts)
{
    if (!Openable(ResultsName)) {
        return;
    }
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, Organisation, ResultsName);
    // A missing key reads as false too, so without the contains test a first false would never be
    // written down.
    if (ReadFlag(store, KeptCountsKey, false) != counts || !store.contains(QLatin1String(KeptCountsKey))) {
        store.setValue(QLatin1String(KeptCountsKey), counts);
    }
}

// False when the store cannot be opened or the key is missing or is no flag.
bool KeptGameCounts()
{
    if (!Openable(ResultsName)) {
        return false;
    }
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, Organisation, ResultsName);
    return ReadFlag(store, KeptCountsKey, false);
}

// Found from the name alone, so asking for it opens neither store.
QString SettingsFileName()
{
    return StorePath(SettingsName);
}

QString BestResultsFileName()
{
    return StorePath(ResultsName);
}
