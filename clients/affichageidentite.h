#ifndef AFFICHAGEIDENTITE_H
#define AFFICHAGEIDENTITE_H

// How the client file shows the stored identity.

#include <QString>

// The civility as shown in the interface language langue (1 English, any
// other value French): English shows "Mr." / "Mrs." for the French forms,
// French shows "M." / "Mme" for the English forms; anything else as stored.
QString civiliteAffichee(const QString &stockee, int langue);

#endif // AFFICHAGEIDENTITE_H
