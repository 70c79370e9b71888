#ifndef CLAVIERTEST_H
#define CLAVIERTEST_H

// On-screen keyboards for the tests: one that does nothing, one that records.

#include "platform/clavier.h"

#include <QStringList>

// A keyboard that neither opens nor closes anything.
class ClavierMuet : public ClavierVirtuel
{
public:
    void ouvrir() override {}
    void fermer() override {}
};

// Records the keyboard calls in order: "ouvrir", "fermer".
class ClavierEnregistreur : public ClavierVirtuel
{
public:
    void ouvrir() override { appels << QStringLiteral("ouvrir"); }
    void fermer() override { appels << QStringLiteral("fermer"); }
    QStringList appels;
};

#endif // CLAVIERTEST_H
