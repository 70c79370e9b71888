#ifndef AIDECLIENTS_H
#define AIDECLIENTS_H

// What the tests of the client forms and the client list share: a silent
// on-screen keyboard, the message boxes answered as they come, the debug
// lines of a test, the screens open over the root, the English translation,
// and Client rows written and read back directly.

#include "clavier.h"
#include "identiteclient.h"
#include "mybutton.h"
#include "popup.h"
#include "session.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

class ClavierMuet : public ClavierVirtuel
{
public:
    void ouvrir() override {}
    void fermer() override {}
};

// Presses OK in every modal message box while it lives, recording each one.
class BoitesMessages
{
public:
    struct Boite
    {
        QString titre;
        QString texte;
        QMessageBox::Icon icone;
        Qt::TextFormat format;
        int boutons;
    };

    BoitesMessages()
    {
        m_minuterie.setInterval(20);
        QObject::connect(&m_minuterie, &QTimer::timeout, [this] { repondre(); });
        m_minuterie.start();
    }

    QList<Boite> vues;

private:
    void repondre()
    {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible())
            return;
        vues << Boite { boite->windowTitle(), boite->text(), boite->icon(), boite->textFormat(),
                        int(boite->buttons().size()) };
        if (QAbstractButton *ok = boite->button(QMessageBox::Ok))
            ok->click();
        else
            boite->reject();
    }

    QTimer m_minuterie;
};

// The debug and warning lines written while it lives.
class Journal
{
public:
    Journal()
    {
        courant() = this;
        m_precedent = qInstallMessageHandler(&Journal::recevoir);
    }
    ~Journal()
    {
        qInstallMessageHandler(m_precedent);
        courant() = nullptr;
    }
    bool contient(const QString &ligne) const { return m_lignes.contains(ligne); }

private:
    static Journal *&courant()
    {
        static Journal *j = nullptr;
        return j;
    }
    static void recevoir(QtMsgType type, const QMessageLogContext &contexte, const QString &texte)
    {
        if (Journal *j = courant()) {
            j->m_lignes << texte;
            if (j->m_precedent)
                j->m_precedent(type, contexte, texte);
        }
    }

    QStringList m_lignes;
    QtMessageHandler m_precedent = nullptr;
};

// Class names of the visible screens and overlays directly over parent.
inline QStringList fenetresOuvertes(QWidget *parent)
{
    QStringList noms;
    const auto enfants = parent->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    for (QDialog *enfant : enfants) {
        if (enfant->isVisible())
            noms << QString::fromLatin1(enfant->metaObject()->className());
    }
    return noms;
}

// The message of the visible PopUp over ecran, "" when there is none.
inline QString messagePopUp(QWidget *ecran)
{
    const auto popUps = ecran->findChildren<PopUp *>(QString(), Qt::FindDirectChildrenOnly);
    for (PopUp *p : popUps) {
        if (p->isVisible()) {
            if (auto *texte = p->findChild<QTextEdit *>(QStringLiteral("message")))
                return texte->toPlainText();
        }
    }
    return QString();
}

// Presses OK on the visible PopUp over ecran.
inline bool fermerPopUp(QWidget *ecran)
{
    const auto popUps = ecran->findChildren<PopUp *>(QString(), Qt::FindDirectChildrenOnly);
    for (PopUp *p : popUps) {
        if (!p->isVisible())
            continue;
        const auto boutons = p->findChildren<myButton *>();
        if (boutons.size() != 1)
            return false;
        QTest::mouseClick(boutons[0], Qt::LeftButton);
        return !p->isVisible();
    }
    return false;
}

// The save button of a client form: its only touch button.
inline myButton *boutonEnregistrer(QWidget *formulaire)
{
    const auto boutons = formulaire->findChildren<myButton *>(QString(), Qt::FindDirectChildrenOnly);
    return boutons.size() == 1 ? boutons[0] : nullptr;
}

inline myButton *boutonTactile(QWidget *fenetre, const QString &texte)
{
    const auto boutons = fenetre->findChildren<myButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (myButton *bouton : boutons) {
        if (bouton->text() == texte)
            return bouton;
    }
    return nullptr;
}

// The looks of myButton, told apart by their background colour.
inline QString aspect(QWidget *bouton)
{
    const QString style = bouton->styleSheet();
    if (style.contains(QLatin1String("#97d09d")))
        return QStringLiteral("vert");
    if (style.contains(QLatin1String("#d5d6d8")))
        return QStringLiteral("gris");
    return QStringLiteral("autre");
}

// Installs the program's English translation (langue 1) or removes it.
class Langue
{
public:
    explicit Langue(bool anglais)
    {
        if (!anglais)
            return;
        QVERIFY(m_traducteur.load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
        QCoreApplication::installTranslator(&m_traducteur);
        setLangue(1);
        m_installe = true;
    }
    ~Langue()
    {
        if (m_installe)
            QCoreApplication::removeTranslator(&m_traducteur);
        setLangue(0);
    }

private:
    QTranslator m_traducteur;
    bool m_installe = false;
};

inline qlonglong ajouterClient(const IdentiteClient &c)
{
    QString erreur;
    const qlonglong id = insererClient(c, &erreur);
    if (id < 0)
        qWarning() << "ajouterClient:" << erreur;
    return id;
}

inline IdentiteClient client(const QString &nom, const QString &prenom,
                             const QString &email = QString(""),
                             const QString &naissance = QStringLiteral("//"))
{
    return { QStringLiteral("Mme"), nom, prenom, naissance, QString(""), QString(""),
             QString(""), QString(""), email, QString("") };
}

// Every Client row, id first, as the database holds it.
inline QList<QStringList> lignesClient()
{
    QList<QStringList> lignes;
    QSqlQuery q(QStringLiteral("SELECT * FROM Client ORDER BY id"));
    while (q.next()) {
        QStringList ligne;
        for (int i = 0; i < 11; ++i)
            ligne << q.value(i).toString();
        lignes << ligne;
    }
    return lignes;
}

inline QStringList enLigne(const QString &id, const IdentiteClient &c)
{
    return { id, c.civilite, c.nom, c.prenom, c.naissance, c.adresse, c.cp, c.ville,
             c.telephone, c.email, c.connaissanceMarque };
}

inline bool executer(const QString &sql)
{
    QSqlQuery q;
    if (q.exec(sql))
        return true;
    qWarning() << sql << q.lastError().text();
    return false;
}

#endif // AIDECLIENTS_H
