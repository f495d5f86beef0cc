// How the window names a kind of game: in the menu, "4 × 4, 3 × 3 block",
// and to the ear, "4 by 4, 3 by 3 block".
#pragma once

#include "variant.h"

#include <QString>

QString MenuName(const Variant &v);
QString SpokenName(const Variant &v);
