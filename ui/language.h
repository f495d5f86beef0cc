// The player's language: the game's catalogues and Qt's own, chosen from
// the languages the system lists, the first one that has a catalogue.
#pragma once

#include <QLocale>
#include <QStringList>

// The languages a catalogue is shipped for, as in the catalogues' names.
QStringList ShippedLanguages();

// Installs into the running application the catalogues for the system's
// languages (or locale's): English plural forms always, then the first of
// the languages with a catalogue, and Qt's own for the same language.
void InstallTranslations(const QLocale &locale = QLocale::system());
