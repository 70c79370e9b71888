#ifndef FICHIERSTEST_H
#define FICHIERSTEST_H

// File and folder fixtures.

#include <QString>
#include <QStringList>

// Every entry under dossier, hidden ones included, as sorted relative paths.
QStringList inventaire(const QString &dossier);

// Creates the entries under racine (a trailing "/" makes a folder; a file holds its own path).
void creerArborescence(const QString &racine, const QStringList &entrees);

// Makes one file undeletable while it lives: immutable flag, else a read-only parent.
class EntreeBloquee
{
public:
    explicit EntreeBloquee(const QString &chemin);
    ~EntreeBloquee();
    EntreeBloquee(const EntreeBloquee &) = delete;
    EntreeBloquee &operator=(const EntreeBloquee &) = delete;

    bool actif() const { return m_mode != Aucun; }

private:
    bool marquerImmuable(bool immuable);

    enum Mode { Aucun, Immuable, ParentEnLecture };
    QString m_chemin;
    QString m_parent;
    Mode m_mode = Aucun;
};

// Makes a folder read-only while it lives: nothing can be created in it or
// removed from it, while its files stay writable. Immutable flag (which holds
// for root too), else, not as root, mode 0500.
class DossierEnLecture
{
public:
    explicit DossierEnLecture(const QString &chemin);
    ~DossierEnLecture();
    DossierEnLecture(const DossierEnLecture &) = delete;
    DossierEnLecture &operator=(const DossierEnLecture &) = delete;

    bool actif() const { return m_mode != Aucun; }

private:
    enum Mode { Aucun, Immuable, Permissions };
    QString m_chemin;
    Mode m_mode = Aucun;
};

#endif // FICHIERSTEST_H
