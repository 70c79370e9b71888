// The language journey from the splash: the English and French flags, and
// the texts of the screens they reach.
// VLM_TEST_XVFB: a real 1280x800 screen; every step is grabbed into the
// folder named by VLM_CAPTURES when it is set.

#include "tests/common/parcoursaccueiltest.h"

#include "ui/accueil.h"
#include "ui/accueilclient.h"
#include "consultation/avantapres.h"
#include "platform/clavier.h"
#include "consultation/comparatif.h"
#include "consultation/consultation.h"
#include "consultation/densitometrie.h"
#include "consultation/ecranpdv.h"
#include "consultation/epaisseur.h"
#include "clients/ficheclient.h"
#include "app/fichiers.h"
#include "consultation/grades.h"
#include "clients/homepage.h"
#include "clients/identiteclient.h"
#include "clients/liste.h"
#include "ui/mybutton.h"
#include "clients/nouveauclient.h"
#include "consultation/pellicules.h"
#include "ui/popup.h"
#include "ui/progresswidget.h"
#include "clients/question.h"
#include "consultation/sebometrie.h"
#include "consultation/sensibilite.h"
#include "app/session.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

namespace {

// A text the language journey checks: a label, a touch button or a header.
struct Texte
{
    // Genre decides how verifierTexte() finds the text: a label or a header by object name, a
    // button by the words it shows.
    enum Genre { Label, Bouton, Entete };
    Genre genre;
    // Null for a Bouton, which has no name to look up: its expected text is the search key.
    const char *objet; // label name, or the view of the header
    // Compared to the letter, trailing space included: "NOM* " in French but "LAST NAME*" in
    // English.
    const char *francais;
    const char *anglais;
};

} // namespace

// One slot walks home screen, new client form and client list twice, once per flag, and
// verifierTexte() checks each text against the screen then open. The walk stores no client: it
// leaves both the form and the list by "retour".
class TestParcoursLangue : public ParcoursAccueilTest
{
    Q_OBJECT

private slots:
    void langue();

private:
    void verifierTexte(const Texte &texte, bool anglais);
};

// A failed check returns from this helper only, so the loops in langue() go on to their next text
// with the test already marked as failed.
void TestParcoursLangue::verifierTexte(const Texte &texte, bool anglais)
{
    // Exactly one screen must be open, or the text could be read from the wrong one. The size is
    // checked before first(), which needs a list that is not empty.
    const QList<QDialog *> ouverts = ecrans();
    QVERIFY(ouverts.size() == 1);
    QWidget *ecran = ouverts.first();
    const QString attendu = QString::fromUtf8(anglais ? texte.anglais : texte.francais);
    switch (texte.genre) {
    case Texte::Label: {
        auto *label = enfant<QLabel>(ecran, texte.objet);
        QVERIFY2(label, texte.objet);
        QCOMPARE(label->text(), attendu);
        break;
    }
    case Texte::Bouton:
        // A button still in the other language is reported as missing, with the expected words in
        // the message.
        QVERIFY2(boutonTactile(ecran, attendu), qPrintable(QStringLiteral("no button %1").arg(attendu)));
        break;
    case Texte::Entete: {
        auto *vue = enfant<QTableView>(ecran, texte.objet);
        QVERIFY2(vue, texte.objet);
        // Only the header of column 0 is compared.
        QCOMPARE(vue->model()->headerData(0, Qt::Horizontal).toString(), attendu);
        break;
    }
    }
}

void TestParcoursLangue::langue()
{
    const Texte accueil[] = {
        { Texte::Label, "txt_nouveau_client", "NOUVEAU CLIENT", "NEW GUEST" },
        { Texte::Label, "txt_liste_client", "LISTE CLIENT", "GUEST LIST" },
    };
    const Texte formulaire[] = {
        { Texte::Label, "txt_civilite", "CIVILITÉ*", "PREFIX*" },
        { Texte::Label, "txt_nom", "NOM* ", "LAST NAME*" },
        { Texte::Label, "txt_connu", "COMMENT AVEZ-VOUS CONNU LA MARQUE ?", "HOW HAVE YOU HEARD ABOUT US ?" },
        { Texte::Bouton, nullptr, "ENREG.", "SAVE" },
    };
    const Texte liste[] = {
        { Texte::Label, "label_3", "RECHERCHER UN(E) CLIENT(E)", "FIND A GUEST" },
        { Texte::Entete, "listeClient", "NOM", "LAST NAME" },
        { Texte::Bouton, nullptr, "TOUT AFFICHER", "SHOW ALL" },
    };

    // The splash must lead to a French home screen before any flag is touched.
    AccueilClient *ecran = demarrer();
    EXIGER(ecran);
    for (const Texte &t : accueil)
        verifierTexte(t, false);

    // English comes first because the application starts in French: touching the French flag first
    // would change nothing and prove nothing.
    for (const bool anglais : { true, false }) {
        const QString suffixe = anglais ? QStringLiteral("en") : QStringLiteral("fr");
        EXIGER(toucherNomme(ecran, anglais ? "drapeau_en" : "drapeau_fr"));
        // The :: is needed, as the slot langue() hides the global of the same name inside this
        // class.
        QCOMPARE(::langue, anglais ? 1 : 0);
        for (const Texte &t : accueil)
            verifierTexte(t, anglais);
        capturer(QStringLiteral("langue-accueil-") + suffixe);

        EXIGER(toucherNomme(ecran, "nouveau_client"));
        ATTENDRE(NouveauClient, nouveau);
        for (const Texte &t : formulaire)
            verifierTexte(t, anglais);
        capturer(QStringLiteral("langue-nouveau-client-") + suffixe);
        EXIGER(toucherNomme(nouveau, "retour"));

        // The home screen is looked up again after each return, so that the next touch goes to the
        // one now shown.
        ecran = attendre<AccueilClient>();
        EXIGER(ecran);
        // The language chosen must survive the trip to the form and back.
        for (const Texte &t : accueil)
            verifierTexte(t, anglais);
        EXIGER(toucherNomme(ecran, "liste_client"));
        ATTENDRE(Liste, listeClients);
        for (const Texte &t : liste)
            verifierTexte(t, anglais);
        capturer(QStringLiteral("langue-liste-") + suffixe);
        EXIGER(toucherNomme(listeClients, "retour"));
        // This pointer also serves the next round, which starts by touching the other flag on it.
        ecran = attendre<AccueilClient>();
        EXIGER(ecran);
    }
}

PARCOURS_MAIN(TestParcoursLangue)

#include "tst_parcours_langue.moc"
