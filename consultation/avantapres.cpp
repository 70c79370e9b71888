/*
 * Shows the client's before and after photos, lets either be taken again, and stores the after
 * photo in the client's folder. The constructor builds three buttons in code and calls refresh,
 * which picks a file for each photo and enables the buttons that depend on it. prendrePhoto notes
 * the mode in the session and the client in clientDuCliche before handing over to the photo
 * screen; a later instance reads both back to decide whether the new still may be shown.
 * on_terminer_clicked works from m_photoApres and the displayed pixmap, so it relies on refresh
 * having run.
 */
#include "consultation/avantapres.h"
#include "ui_avantapres.h"

#include "app/cheminstravail.h"
#include "clients/dossierclient.h"
#include "consultation/ecranpdv.h"
#include "clients/ficheclient.h"
#include "app/fichiers.h"
#include "clients/homepage.h"
#include "ui/menuderoulant.h"
#include "clients/messagesclient.h"
#include "ui/mybutton.h"
#include "consultation/photoavantapres.h"
#include "clients/requetesclient.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QFileInfo>
#include <QImage>
#include <QLabel>

namespace {

// Client for whom the photo screen was last opened from here: the still of
// slot 1 is never shown, nor saved, as another client's photo.
QString clientDuCliche;

const QString PHOTO_APRES_AFFICHEE = cheminAnalyse(NOM_APRES);

} // namespace

AvantApres::AvantApres(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::AvantApres)
{
    ui->setupUi(this);
    // Closing deletes the object, so an instance has to be created with new and not touched after
    // it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    ui->nom_client->setText(tr("Client : ") + getPrenom() + QLatin1Char(' ') + getNom());
    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_accueil_av_ap.jpg")));

    // setupUi connects slots by name for the form's own widgets only; these buttons are created
    // after it, so released is connected here by hand.
    const auto creer = [this](const char *nom, const QString &texte, QRect geometrie,
                              void (AvantApres::*slot)()) {
        auto *bouton = new myButton(this, texte, geometrie);
        bouton->setObjectName(QLatin1String(nom));
        bouton->show();
        bouton->setInactif();
        connect(bouton, &QPushButton::released, this, slot);
        return bouton;
    };
    boutonEnregAvant = creer("boutonEnregAvant", tr("ENREG."), QRect(190, 300, 153, 50),
                             &AvantApres::on_save_avant_clicked);
    boutonEnregApres = creer("boutonEnregApres", tr("ENREG."), QRect(1020, 490, 153, 50),
                             &AvantApres::on_save_apres_clicked);
    boutonTerminer = creer("boutonTerminer", tr("TERMINER"), QRect(1010, 680, 178, 50),
                           &AvantApres::on_terminer_clicked);
    // Has to come last: it uses the three button pointers, which are unset until creer has
    // returned them.
    refresh();
}

AvantApres::~AvantApres()
{
    delete ui;
}

// The stored photo wins over the still at emplacementPhoto1. That one file serves both modes and
// all clients, so it is accepted only if the session mode and clientDuCliche both match. A still
// taken with mode 2 therefore appears in the after area, while the call for mode 1 falls through
// to the placeholder. An empty path from photoClientAvantApres rules out the still as well.
QString AvantApres::afficherPhoto(QLabel *vue, int mode, std::initializer_list<myButton *> boutons)
{
    const QString id = getIdClient();
    const QString photo = photoClientAvantApres(id, mode);
    QString montree;
    if (!photo.isEmpty() && QFileInfo::exists(photo))
        montree = photo;
    else if (!photo.isEmpty() && getModeAvantApres() == mode && clientDuCliche == id
             && QFileInfo::exists(emplacementPhoto1))
        montree = emplacementPhoto1; // taken for this client but not stored
    vue->setPixmap(lireImageSansCache(
        montree.isEmpty() ? QStringLiteral(":/images/img_compare.jpg") : montree));
    for (myButton *bouton : boutons) {
        bouton->setEnabled(!montree.isEmpty());
        if (montree.isEmpty())
            bouton->setInactif();
        else
            bouton->setActifBleu();
    }
    return montree;
}

void AvantApres::refresh()
{
    afficherPhoto(ui->img_avant, 1, { boutonEnregAvant });
    // The path is kept because on_terminer_clicked has to tell a stored photo from a still that
    // has not been stored yet.
    m_photoApres = afficherPhoto(ui->img_apres, 2, { boutonEnregApres, boutonTerminer });
}

void AvantApres::signalerClientIntrouvable()
{
    montrerPopUp(this, tr("Ce client est introuvable : les photos avant/après ne peuvent "
                          "pas être enregistrées."));
}

void AvantApres::prendrePhoto(int mode)
{
    const QString id = getIdClient();
    if (!idClientValide(id)) {
        signalerClientIntrouvable();
        return;
    }
    // the stored photo stays until the photo screen replaces it with a new still
    setModeAvantApres(mode);
    // Set before the hand-over, and kept outside the object, because the instance that will show
    // the still is not this one.
    clientDuCliche = id;
    passerLaMain(this, new ecranPDV(parentWidget(), false, true));
}

void AvantApres::on_click_avant_clicked()
{
    prendrePhoto(1);
}

void AvantApres::on_click_apres_clicked()
{
    prendrePhoto(2);
}

void AvantApres::on_save_avant_clicked()
{
    ouvrirEcran<FicheClient>(this);
}

void AvantApres::on_save_apres_clicked()
{
    ouvrirEcran<FicheClient>(this);
}

void AvantApres::on_terminer_clicked()
{
    const QString id = getIdClient();
    const QString cible = photoClientAvantApres(id, 2);
    if (cible.isEmpty()) {
        signalerClientIntrouvable();
        return;
    }
    // The label may hold the placeholder, which is a valid pixmap, hence the test on m_photoApres
    // as well. The conditions run left to right: if the client's folder cannot be created, the
    // working file is not written either.
    const QPixmap photo = ui->img_apres->pixmap(Qt::ReturnByValue);
    if (!m_photoApres.isEmpty() && !photo.isNull() && creerDossierClient(id)
        && photo.save(PHOTO_APRES_AFFICHEE)) {
        copierFichier(PHOTO_APRES_AFFICHEE, cible); // an after photo already stored stays
    }
    // Success is judged by the target file being there, not by the result of the copy. If the
    // stored photo was on display, nothing can be lost and the screen moves on; if an unstored
    // still was on display and no target exists, the screen stays open so that the user can try
    // again.
    if (m_photoApres == emplacementPhoto1 && !QFileInfo::exists(cible)) {
        montrerPopUp(this, tr("La photo après n'a pas pu être enregistrée."));
        return;
    }
    ouvrirEcran<FicheClient>(this);
}

void AvantApres::on_retour_clicked()
{
    ouvrirEcran<HomePage>(this);
}

void AvantApres::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}
