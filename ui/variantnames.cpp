#include "variantnames.h"

#include <QCoreApplication>
#include <QStringList>

class VariantNames
{
    Q_DECLARE_TR_FUNCTIONS(VariantNames)
};

namespace {

// The size and what sets the game apart from a square one, joined.
QString Named(const Variant &v, const QString &size, const QString &block)
{
    QStringList parts = {size};
    if (v.Block != 2) {
        parts.append(block);
    }
    if (v.Orientable) {
        //: A game whose tiles must end upright too.
        parts.append(VariantNames::tr("orientable"));
    }
    if (v.RowsOnly) {
        //: A game where a tile is home anywhere in its row.
        parts.append(VariantNames::tr("rows only"));
    }
    if (v.ShuffleTurns > 0) {
        //: A game shuffled by this many random turns.
        parts.append(VariantNames::tr("shuffled in %n turns", nullptr, v.ShuffleTurns));
    }
    //: Between the parts of a game's name, as in "4 × 4, orientable".
    return parts.join(VariantNames::tr(", "));
}

} // namespace

QString MenuName(const Variant &v)
{
    //: A board's width and height in a menu entry, as in "4 × 3".
    return Named(v, VariantNames::tr("%1 × %2").arg(v.Width).arg(v.Height),
                 //: The side of the block that turns, in a menu entry.
                 VariantNames::tr("%1 × %1 block").arg(v.Block));
}

QString SpokenName(const Variant &v)
{
    //: A board's width and height, read aloud, as in "4 by 3".
    return Named(v, VariantNames::tr("%1 by %2").arg(v.Width).arg(v.Height),
                 //: The side of the block that turns, read aloud.
                 VariantNames::tr("%1 by %1 block").arg(v.Block));
}
