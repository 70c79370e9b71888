#ifndef PARCOURSACCUEILTEST_H
#define PARCOURSACCUEILTEST_H

// The fixture of the journeys that start from the splash: a working folder
// with the delivered data, the program itself on the 1280x800 screen, touches
// that go through the window system (a covered or blocked widget does not
// receive them), and any message box that shows recorded as a failure.

#include "tests/common/environnementtest.h"
#include "tests/common/parcourstest.h"

#include "ui/accueil.h"
#include "clients/identiteclient.h"
#include "platform/clavier.h"

#include <QDialog>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>

class AccueilClient;
class ecranPDV;
class myButton;

// The program's keyboard backend starts an external program; this one only
// counts the requests of the text fields.
class ClavierTemoin : public ClavierVirtuel
{
public:
    void ouvrir() override { ++ouvertures; }
    void fermer() override {}
    int ouvertures = 0;
};

inline bool memeImage(const QImage &a, const QImage &b)
{
    return !a.isNull() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// Class and name of w, and the text of a button, for the failure messages.
QString nomDe(const QWidget *w);

// One measurement of the hub, in the fixed order.
struct Mesure
{
    const char *bouton;  // its hub button
    int code;            // measurement under way
    int photos;          // stills the photo screen asks for
    const char *nom;     // step name
    const char *image;   // result image
    const char *ligne;   // its result line on the hub
    const char *attendu; // that line's text, nullptr when the analysis decides it
};

const IdentiteClient HELENE { "Mme", "Durand", "Hélène", "12/03/1985", "12 rue des Lilas",
                              "75011", "Paris", "0102030405", "helene.durand@example.com",
                              "MAGAZINE" };

// Waits until a screen of class Type alone is open over the splash.
#define ATTENDRE(Type, variable)                                                               \
    Type *variable = attendre<Type>();                                                         \
    EXIGER(variable)

#define TOUCHER(...) EXIGER(toucher(__VA_ARGS__))

class ParcoursAccueilTest : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

protected:
    AccueilClient *demarrer();
    QList<QDialog *> ecrans() const;
    template <class Ecran>
    Ecran *attendre(int delai = 5000);
    template <class Overlay>
    Overlay *attendreOverlay(QWidget *sous, int delai = 3000);
    QString messages() const;
    bool toucher(QWidget *w, QPoint point = QPoint());
    template <class T>
    T *enfant(QWidget *ecran, const char *nom) const
    {
        return ecran ? ecran->findChild<T *>(QLatin1String(nom)) : nullptr;
    }
    bool toucherNomme(QWidget *ecran, const char *nom);
    bool saisir(QWidget *ecran, const char *champ, const QString &ascii, const QString &accents = QString());
    void capturer(const QString &nom);
    // The stills of one measurement taken in turn, then validated.
    void prendrePhotos(ecranPDV *photo, const Mesure &mesure, QImage *cliche);
    // The touch button anywhere over parent whose text is texte, or nullptr.
    static myButton *boutonTactile(QWidget *parent, const QString &texte);

    std::unique_ptr<EnvironnementTest> m_env;
    QPointer<Accueil> m_accueil;
    ClavierTemoin m_clavier;
    QTimer m_veille;
    QStringList m_boites;
    QString m_echec;
    QString m_dossierCaptures;
    int m_etape = 0;
    // the wait screen of the next photo screen: its step name, its sentence
    QString m_etapeAttente;
    QString m_phraseAttente;
    bool m_attenteVue = false;
};

template <class Ecran>
Ecran *ParcoursAccueilTest::attendre(int delai)
{
    auto *trouve = attendreEcran<Ecran>(m_accueil, &m_echec, delai, [this] { return messages(); });
    if (trouve)
        QCoreApplication::processEvents();
    return trouve;
}

template <class Overlay>
Overlay *ParcoursAccueilTest::attendreOverlay(QWidget *sous, int delai)
{
    Overlay *trouve = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            trouve = nullptr;
            for (Overlay *o : sous->findChildren<Overlay *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (o->isVisible() && o->windowHandle() && o->windowHandle()->isExposed())
                    trouve = o;
            }
            return trouve || !messages().isEmpty();
        },
        delai);
    if (!messages().isEmpty()) {
        m_echec = QStringLiteral("unexpected message: ") + messages();
        return nullptr;
    }
    if (!trouve)
        m_echec = QStringLiteral("%1 did not open over %2")
                      .arg(QLatin1String(Overlay::staticMetaObject.className()), nomDe(sous));
    return trouve;
}

#endif // PARCOURSACCUEILTEST_H
