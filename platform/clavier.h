#ifndef CLAVIER_H
#define CLAVIER_H

// On-screen keyboard. The fields call ouvrirClavier()/fermerClavier(); a
// backend does the platform's part.

#include <QString>

class ClavierVirtuel
{
public:
    virtual ~ClavierVirtuel() = default;
    virtual void ouvrir() = 0;
    virtual void fermer() = 0;
};

// Installs the backend (not owned); nullptr restores the default one, which
// starts the program named by the deployment key "programmeClavier".
void definirClavier(ClavierVirtuel *clavier);

void ouvrirClavier();
void fermerClavier();

#endif // CLAVIER_H
