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

#endif // FICHIERSTEST_H
