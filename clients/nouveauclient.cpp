/*
 * Runs the new-client form, from an emptied session to a stored client. Construction prepares the
 * fields and clears the previous client's identity and questionnaire. Saving passes through the
 * birth date, the required values and the duplicate search, and each of them can stop it with the
 * form left open. Only after the insert succeeds does the session receive the identity and the new
 * id, which happens before the home page opens.
 */
#include "clients/nouveauclient.h"
#include "ui_nouveauclient.h"

#include "ui/accueilclient.h"
#include "clients/dossierclient.h"
#include "clients/formulaireclient.h"
#include "clients/homepage.h"
#include "clients/messagesclient.h"
#include "ui/mybutton.h"
#include "clients/requetesclient.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDateTime>
#include <QDebug>

namespace {

const char CONTEXTE[] = "NouveauClient";

const char STYLE_MARQUE[] = "QListView {color: #525558;}"
                            "QComboBox::drop-down {height: 50 px; border-width: 5px;}"
                            "QComboBox::down-arrow {image: url(noimg); height: 50 px; "
                            "border-width: 5px;}";

} // namespace

NouveauClient::NouveauClient(QWidget *parent)
    : EcranFormulaireClient(parent)
    , ui(new Ui::NouveauClient)
{
    ui->setupUi(this);
    // The field list needs the widgets made by setupUi, and the masks and styling below read it
    // through champs().
    initialiserChamps(champsClient(ui));
    appliquerMasques(champs());
    resize(1280, 800);
    setAttribute(Qt::WA_DeleteOnClose);

    QuestionnaireVide();
    ui->codepostal->clear();

    habillerFormulaire(champs(), CONTEXTE, QString::fromLatin1(STYLE_MARQUE));
    connect(ui->homme, &QRadioButton::toggled, this, &NouveauClient::itwasclicked);
    connect(ui->femme, &QRadioButton::toggled, this, &NouveauClient::itwasclicked);
    // a picked answer shows even when the combo box's text does not change
    connect(ui->marque, &QComboBox::textActivated, ui->champMarque, &QLineEdit::setText);

    // Setting the text by code does not emit textActivated, so champMarque has to be cleared
    // separately.
    ui->marque->setCurrentText(QString(""));
    ui->champMarque->clear();

    installerBoutonEnregistrer(tr("ENREG."));
}

NouveauClient::~NouveauClient()
{
    delete ui;
}

void NouveauClient::QuestionnaireVide()
{
    // a new form has no current client yet
    setIdClient(QString(""));
    ecrireIdentiteSession(IdentiteClient { "", "", "", "", "", "", "", "", "", "" });
    viderQuestionnaire();
}

void NouveauClient::retourner()
{
    ouvrirEcran<AccueilClient>(this);
}

void NouveauClient::itwasclicked()
{
    debloquerSuivant();
}

void NouveauClient::enregistrer()
{
    if (!naissanceAcceptee())
        return;
    // Switched off before the checks and the insert, so a second touch cannot start another save.
    boutonEnregistrer()->setEnabled(false);

    const IdentiteClient client = lireFormulaire(champs(), CONTEXTE);
    // A null result means nothing is missing; otherwise it is the message to translate and show.
    if (const char *manque = valeurManquante(true, ui->femme->isChecked() || ui->homme->isChecked(),
                                             client.nom, client.prenom)) {
        montrerPopUp(this, tr(manque));
        return;
    }

    bool existe = false;
    QString erreur;
    // False means the search itself failed. A duplicate that was found comes back as true with
    // existe set.
    if (!chercherDoublon(client, &existe, &erreur)) {
        qWarning() << "duplicate test error:" << erreur;
        montrerErreurBase(this, tr("Error::"), erreur);
        return;
    }
    if (existe) {
        qDebug() << "Clients existants";
        montrerPopUp(this, tr("Ce client existe déjà"));
        return;
    }

    // the row stays only once its folder name is free of an earlier client's
    const QDateTime maintenant = QDateTime::currentDateTime();
    // The callback receives the new row's id, and its result decides whether the row stays. A
    // negative id with an empty erreur therefore means the folder could not be moved aside, while
    // a negative id with a text means the statement failed.
    const qlonglong id = insererClient(client, &erreur, [&maintenant](qlonglong nouveau) {
        return ecarterDossierOrphelin(QString::number(nouveau), maintenant);
    });
    if (id < 0 && erreur.isEmpty()) {
        montrerPopUp(this, tr("Le dossier laissé par un ancien client n'a pas pu être mis de "
                              "côté : le client n'est pas enregistré."));
        return;
    }
    if (id < 0) {
        qWarning() << "insert client error:" << erreur;
        montrerErreurBase(this, tr("Error::"), erreur);
        return;
    }
    qDebug() << "Clients saved";
    ecrireIdentiteSession(client);
    setIdClient(QString::number(id));
    ouvrirEcran<HomePage>(this);
}
