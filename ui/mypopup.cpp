/*
 * Asks a yes/no question and, on yes, runs the deletion named by getActionEnCours on the client
 * named by getIdClient. on_btn_oui_clicked checks the action, then the id, then that the folder is
 * not a link, and only then passes the id to one of three private methods. Two of them pair
 * database rows with the client's folder: it is set aside from a callback, then put back on
 * failure or removed on success. After a success a new screen replaces the covered one.
 */
#include "ui/mypopup.h"
#include "ui_mypopup.h"

#include "ui/cadrepopup.h"
#include "clients/dossierclient.h"
#include "clients/ficheclient.h"
#include "app/fichiers.h"
#include "clients/liste.h"
#include "ui/ouinon.h"
#include "ui/popup.h"
#include "clients/requetesclient.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QShowEvent>

MyPopUp::MyPopUp(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::MyPopUp)
{
    ui->setupUi(this);
    appliquerCadrePopUp(this);
    ajouterOuiNon(this, &MyPopUp::on_btn_oui_clicked, &MyPopUp::on_btn_non_clicked);
}

MyPopUp::~MyPopUp()
{
    delete ui;
}

void MyPopUp::setMessage(const QString &texte)
{
    ui->message->setText(QStringLiteral("<center>") + texte + QStringLiteral("</center>"));
}

void MyPopUp::showEvent(QShowEvent *event)
{
    // the base window skips the dialog's own placement
    if (!event->spontaneous())
        centrerSurParent(this);
    mafenetre::showEvent(event);
}

void MyPopUp::on_btn_non_clicked()
{
    close();
}

void MyPopUp::on_btn_oui_clicked()
{
    // An action other than these three ends here silently, with the pop-up still open.
    const QString action = getActionEnCours();
    if (action != QLatin1String("fiche") && action != QLatin1String("reset")
        && action != QLatin1String("avap"))
        return;

    // an empty or unknown id would name the wrong folder, or all of them
    const QString id = getIdClient();
    if (!idClientValide(id)) {
        qWarning() << "deletion refused, client id:" << id;
        avertir(this, tr("Aucun client valide n'est sélectionné : rien n'a été supprimé."));
        return;
    }

    // deleting through a link would delete what it points to: nothing goes,
    // the rows neither, so that the client and the folder stay together
    if (dossierClientEstUnLien(id)) {
        qWarning() << "deletion refused, the client folder is a symbolic link:" << dossierClient(id)
                   << "->" << QFileInfo(dossierClient(id)).symLinkTarget();
        avertir(this, tr("Le dossier de ce client est un lien : rien n'a été supprimé."));
        return;
    }

    if (action == QLatin1String("fiche"))
        supprimerFiche(id);
    else if (action == QLatin1String("reset"))
        reinitialiserHistorique(id);
    else
        supprimerAvantApres(id);
}

void MyPopUp::supprimerFiche(const QString &id)
{
    // the rows and the folder go together: the folder is moved aside inside
    // the transaction and comes back if anything fails
    bool dossierDeCote = false;
    QString erreur;
    // The callback records its result in dossierDeCote as well as returning it, so the failure
    // branch knows whether there is a folder to bring back: false covers both a callback that
    // never ran and a move that failed.
    const bool supprime = supprimerClientEnBase(
        id, [&] { return dossierDeCote = mettreDossierClientDeCote(id); }, &erreur);
    if (!supprime) {
        if (dossierDeCote)
            remettreDossierClient(id);
        QMessageBox::critical(this, tr("erreur"),
                              erreur.isEmpty()
                                  ? tr("Le dossier du client n'a pas pu être supprimé : rien "
                                       "n'a été supprimé.")
                                  : erreur);
        return;
    }
    // Reached only once the database step has succeeded, so a folder that resists is reported over
    // the new screen and nothing is rolled back.
    const bool dossierSupprime = supprimerDossierMisDeCote(id);

    auto *liste = new Liste(parentSuivant());
    remplacerEcran(liste);
    if (!dossierSupprime)
        avertir(liste, tr("Le dossier du client n'a pas pu être entièrement supprimé."));
}

void MyPopUp::reinitialiserHistorique(const QString &id)
{
    // The texts are only marked for translation here, because a static table is filled once; tr
    // looks them up when one is displayed.
    static const struct {
        DonneesClient donnees;
        const char *message;
    } messages[] = {
        { DonneesClient::Historique, QT_TR_NOOP("erreur de réinitialisation de l'historique") },
        { DonneesClient::Mesures, QT_TR_NOOP("erreur de réinitialisation des mesures") },
        { DonneesClient::Pdf, QT_TR_NOOP("erreur de réinitialisation des pdf") },
        { DonneesClient::Questionnaire, QT_TR_NOOP("erreur de réinitialisation du questionnaire") },
        { DonneesClient::Forfaits, QT_TR_NOOP("erreur de réinitialisation des forfaits soin") },
    };

    // the rows and the folder go together, as for the deletion of the file
    bool dossierDeCote = false;
    std::optional<DonneesClient> echec;
    QString erreur;
    const bool reinitialise = reinitialiserClientEnBase(
        id, [&] { return dossierDeCote = mettreDossierClientDeCote(id); }, &echec, &erreur);
    if (!reinitialise) {
        if (dossierDeCote)
            remettreDossierClient(id);
        QString texte = erreur;
        // An empty echec equals no entry of the table, so texte then stays as erreur. With echec
        // at Mesures, it becomes the "mesures" message, a line break, then erreur.
        for (const auto &m : messages) {
            if (echec == m.donnees)
                texte = tr(m.message) + QLatin1Char('\n') + erreur;
        }
        if (texte.isEmpty())
            texte = tr("Le dossier du client n'a pas pu être supprimé : rien n'a été supprimé.");
        // The message box runs its own event loop, during which this pop-up may be destroyed;
        // garde is then null and close() is not called on a dead object.
        QPointer<MyPopUp> garde(this);
        QMessageBox::critical(this, tr("erreur"), texte);
        if (garde)
            close();
        return;
    }

    const bool dossierSupprime = supprimerDossierMisDeCote(id);
    close();
    auto *fiche = new FicheClient(parentSuivant());
    remplacerEcran(fiche);
    if (!dossierSupprime)
        avertir(fiche, tr("Le dossier du client n'a pas pu être entièrement supprimé."));
}

void MyPopUp::supprimerAvantApres(const QString &id)
{
    // A missing photo is no obstacle: remove just returns false and the next screen still opens.
    QFile::remove(photoAvant(id));
    QFile::remove(photoApres(id));
    remplacerEcran(new FicheClient(parentSuivant()));
}

// Two levels up: the pop-up's parent is the covered screen, and that screen's parent becomes the
// next one's, so destroying the covered screen does not destroy its successor. A null result makes
// the next screen a window without parent.
QWidget *MyPopUp::parentSuivant() const
{
    return parentWidget() ? parentWidget()->parentWidget() : nullptr;
}

void MyPopUp::remplacerEcran(mafenetre *suivant)
{
    // the covered screen takes the pop-up with it
    remplacerEcranCouvert(this, parentWidget(), suivant);
}

void MyPopUp::avertir(QWidget *parent, const QString &texte)
{
    montrerPopUp(parent, texte);
}
