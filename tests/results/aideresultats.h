#ifndef AIDERESULTATS_H
#define AIDERESULTATS_H

// What the tests of the result, analysis, recommendation and care plan
// screens share besides the common helpers.

#include "../clients/aideclients.h"
#include "tests/common/environnementtest.h"

#include "app/session.h"

#include "app/fichiers.h"
#include "ui/menuderoulant.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

// Every message logged while it lives.
class MessagesCaptures
{
public:
    MessagesCaptures()
    {
        liste().clear();
        m_avant = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &m) { liste() << m; });
    }
    ~MessagesCaptures() { qInstallMessageHandler(m_avant); }
    QStringList lignes() const { return liste(); }

private:
    static QStringList &liste()
    {
        static QStringList l;
        return l;
    }
    QtMessageHandler m_avant;
};

// One consultation as the measurement screens leave it in the session state.
struct Consultation5
{
    QStringList libelles;   // display words, density first
    QList<int> notes;       // grades 1 to 3
    QStringList niveaux;    // level words of the rules file
    QList<double> valeurs;  // density, thickness, sebum, dandruff
};

inline void ecrireConsultation(const Consultation5 &c)
{
    setLibelleDensite(c.libelles.value(0));
    setLibelleEpaisseur(c.libelles.value(1));
    setLibelleSensibilite(c.libelles.value(2));
    setLibelleSebum(c.libelles.value(3));
    setLibellePellicules(c.libelles.value(4));
    setNoteDensite(c.notes.value(0));
    setNoteEpaisseur(c.notes.value(1));
    setNoteSensibilite(c.notes.value(2));
    setNoteSebum(c.notes.value(3));
    setNotePellicules(c.notes.value(4));
    setNiveauDensite(c.niveaux.value(0));
    setNiveauEpaisseur(c.niveaux.value(1));
    setNiveauSensibilite(c.niveaux.value(2));
    setNiveauSebum(c.niveaux.value(3));
    setNiveauPellicules(c.niveaux.value(4));
    setValeurDensite(c.valeurs.value(0));
    setValeurEpaisseur(c.valeurs.value(1));
    setValeurSebum(c.valeurs.value(2));
    setValeurPellicules(c.valeurs.value(3));
}

// An average consultation: average density, normal hair, redness, slightly
// oily, flakey.
inline Consultation5 consultationMoyenne()
{
    return { { "MOYENNE", "NORMAUX", "ROUGEURS", "TENDANCE GRASSE", "PELLICULEUX" },
             { 2, 2, 2, 2, 2 },
             { "moyenne", "normaux", "sensible", "tendance grasse", "pelliculeux" },
             { 124.5, 82, 37.9, 12 } };
}

// The rules file shipped with the program, copied into the working folder.
inline bool copierReglesLivrees()
{
    QDir().mkpath(QStringLiteral("Algo"));
    QFile::remove(QStringLiteral("Algo/AlgoVelmora.html"));
    return QFile::copy(QStringLiteral(VLM_SOURCE_DIR "/data/Algo/AlgoVelmora.html"),
                       QStringLiteral("Algo/AlgoVelmora.html"));
}

// Writes a rules file of the given lines into the working folder.
inline bool ecrireRegles(const QByteArray &contenu)
{
    QDir().mkpath(QStringLiteral("Algo"));
    return ecrireFichier(QStringLiteral("Algo/AlgoVelmora.html"), contenu);
}

// The step flags of one side, VM 0 first, as "110111".
inline QString drapeauxCote(int cote)
{
    const bool v[2][6] = {
        { getProduit1Vm0(), getProduit1Vm1(), getProduit1Vm2(), getProduit1Vm3(), getProduit1Vm41(),
          getProduit1Vm42() },
        { getProduit2Vm0(), getProduit2Vm1(), getProduit2Vm2(), getProduit2Vm3(), getProduit2Vm41(),
          getProduit2Vm42() },
    };
    QString s;
    for (bool b : v[cote])
        s += b ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// Whether a picture is the one of a resource path.
inline bool memeImage(const QImage &a, const QString &ressource)
{
    const QImage b(ressource);
    return !a.isNull() && !b.isNull()
        && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The fixture of a screen test: a working folder, a root window standing for
// the splash, and the screen under test built over it. Alice Martin is the
// client.
template <class Ecran>
class BancEcran : public QObject
{
protected:
    void preparerBanc()
    {
        m_env = std::make_unique<EnvironnementTest>();
        initialiserDossiers();
        m_racine = std::make_unique<QWidget>();
        setPrenom(QStringLiteral("Alice"));
        setNom(QStringLiteral("Martin"));
        ecrireConsultation(consultationMoyenne());
    }
    void libererBanc()
    {
        m_racine.reset();
        m_env.reset();
    }
    // Builds the screen as its opener does: modal, then shown.
    Ecran *ouvrir()
    {
        m_ecran = new Ecran(m_racine.get());
        m_ecran->setModal(true);
        m_ecran->show();
        return m_ecran;
    }
    template <class T>
    T *trouver(const char *nom)
    {
        return m_ecran->template findChild<T *>(QLatin1String(nom));
    }
    // The side menu opens over the screen, which stays open past the hand-over delay.
    void verifierMenu()
    {
        ouvrir();
        QTest::mouseClick(trouver<QPushButton>("deplier"), Qt::LeftButton);
        auto *menu = m_ecran->template findChild<MenuDeroulant *>();
        QVERIFY(menu && menu->isVisible());
        QSignalSpy fin(menu, &mafenetre::OkToclose);
        QVERIFY(fin.wait(2000));
        QCoreApplication::processEvents();
        QVERIFY(!m_ecran.isNull());
        QVERIFY(m_ecran->isVisible());
    }

    std::unique_ptr<EnvironnementTest> m_env;
    std::unique_ptr<QWidget> m_racine;
    QPointer<Ecran> m_ecran;
};

#endif // AIDERESULTATS_H
