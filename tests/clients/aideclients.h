#ifndef AIDECLIENTS_H
#define AIDECLIENTS_H

// What the tests of the client forms and the client list share besides the
// common helpers: the debug lines of a test, the PopUp over a form, the
// English translation, and Client rows written and read back directly.

#include "tests/common/basedonneestest.h"
#include "tests/common/claviertest.h"
#include "tests/common/fenetrestest.h"

#include "clients/identiteclient.h"
#include "ui/mybutton.h"
#include "ui/popup.h"
#include "app/session.h"

#include <QSqlQuery>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <algorithm>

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
    bool contientDebut(const QString &debut) const
    {
        return std::any_of(m_lignes.begin(), m_lignes.end(),
                           [&debut](const QString &l) { return l.startsWith(debut); });
    }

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

#endif // AIDECLIENTS_H
