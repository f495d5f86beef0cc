// The player's language: the game's catalogues and Qt's own, chosen from
// the languages the system lists, the first one that has a catalogue.
#pragma once

#include "reason.h"

#include <QLocale>
#include <QString>
#include <QStringList>

// The languages a catalogue is shipped for, as in the catalogues' names.
QStringList ShippedLanguages();

// Installs into the running application the catalogues for the system's
// languages (or locale's): English plural forms always, then the first of
// the languages with a catalogue, and Qt's own for the same language.
void InstallTranslations(const QLocale &locale = QLocale::system());

// A reason the core gave, in the installed catalogues' language: its
// wording and every nested one translated, the numbers and the quoted
// pieces of the refused text as they are.
QString TranslatedReason(const Reason &reason);
