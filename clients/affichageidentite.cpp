/*
 * Maps a stored civility to the form used in the other language by exact, case-sensitive matches,
 * so a value already in the shown language, or an empty one, comes back unchanged.
 */
#include "clients/affichageidentite.h"

#include <QStringList>

QString civiliteAffichee(const QString &stockee, int langue)
{
    if (langue == 1) {
        if (QStringList { "Monsieur", "M.", "M" }.contains(stockee))
            return QStringLiteral("Mr.");
        if (QStringList { "Madame", "Mme.", "Mme" }.contains(stockee))
            return QStringLiteral("Mrs.");
        return stockee;
    }
    if (QStringList { "Mr.", "Mr" }.contains(stockee))
        return QStringLiteral("M.");
    if (QStringList { "Mrs.", "Mrs" }.contains(stockee))
        return QStringLiteral("Mme");
    return stockee;
}
