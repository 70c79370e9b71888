#ifndef CLAVIERPROCESSUS_H
#define CLAVIERPROCESSUS_H

#include "platform/clavier.h"

#include <QObject>
#include <QProcess>
#include <QTimer>

// Runs an on-screen keyboard program (Debian's onboard) as a child process:
// at most one at a time, and only the one it started is closed. A close
// followed at once by an open (a press, or the focus moving between two
// fields) keeps the running keyboard instead of restarting it.
class ClavierProcessus : public QObject, public ClavierVirtuel
{
    Q_OBJECT

public:
    explicit ClavierProcessus(const QString &programme, QObject *parent = nullptr);
    ~ClavierProcessus() override;

    void ouvrir() override;
    void fermer() override;
    bool estOuvert() const;

private:
    void fermerMaintenant();

    QString m_programme;
    QProcess m_processus;
    QTimer m_fermeture;
};

#endif // CLAVIERPROCESSUS_H
