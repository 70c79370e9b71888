/*
 * Shows the current client's identity, two consultation panels, the before and after photos and
 * the list of care sessions, each with a box that marks it done. The constructor, a toggled
 * session and the package overlay all go through refresh, which reads the session, the database
 * and the client's files again, so it has to stay repeatable. Other screens and overlays are told
 * what to work on through session values, such as the report source, the photo numbers or the
 * pending action, which are set before the screen or overlay is opened.
 */
#include "clients/ficheclient.h"
#include "ui_ficheclient.h"

#include "clients/ajoutersoin.h"
#include "clients/bilansclient.h"
#include "ui/codemanager.h"
#include "results/creerpdf.h"
#include "clients/dossierclient.h"
#include "results/ecranemail.h"
#include "clients/editclient.h"
#include "app/fichiers.h"
#include "clients/homepage.h"
#include "results/impression.h"
#include "clients/affichageidentite.h"
#include "clients/liste.h"
#include "clients/messagesclient.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "ui/mypopup.h"
#include "clients/photobilan.h"
#include "clients/question.h"
#include "clients/requetesclient.h"
#include "clients/seancessoin.h"
#include "app/session.h"
#include "ui/textesurligne.h"
#include "ui/transition.h"
#include "results/visualisationpdf.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QSqlError>

namespace {

const QString PLACEHOLDER = QStringLiteral(":/images/img_compare.jpg");

const char *const STYLE_DEFILEMENT =
    "QScrollArea {background-color: transparent}"
    "QScrollBar:vertical { width: 25px;background-color: #d4d6d8;margin: 0 0 25px 0;}"
    "QScrollBar::sub-page:vertical{background: #1954a5;}"
    "QScrollBar::add-page:vertical{background: #1954a5;}";

const char *const STYLE_LISTE =
    "QTableView {gridline-color: white;}"
    "QTableView::item {font: 18pt Helvetica Neue;border: 0px; padding-left: 20px;"
    "padding-right: 30px;color: white;}"
    "QScrollBar:vertical { width: 25px;background-color: #d4d6d8;margin: 0 0 0 0;}"
    "QScrollBar::sub-page:vertical{background: #1954a5;}"
    "QScrollBar::add-page:vertical{background: #1954a5;}";

const char *const STYLE_BOITE =
    "QCheckBox { color : #515356; font: 14pt Helvetica Neue;}"
    "QCheckBox::indicator::unchecked{ image: url(:/images/btn_radiobutton_uncheck.png);}"
    "QCheckBox::indicator::checked{ image: url(:/images/btn_radiobutton_check.png);}";

const int COTE_VIGNETTE = 136;

// Scaled to cover the thumbnail square, keeping its proportions.
QPixmap vignette(const QPixmap &image)
{
    // The shorter side becomes 136 and the longer one may exceed it: a picture of 640 by 480
    // becomes 181 by 136, and the label has to deal with the excess.
    return image.scaled(COTE_VIGNETTE, COTE_VIGNETTE, Qt::KeepAspectRatioByExpanding,
                        Qt::FastTransformation);
}

// The folder of a history row when the saving could have written its name
// and it holds the density picture; "" otherwise.
QString dossierUtilisable(const QString &id, const Bilan &bilan)
{
    // The date and hour come from the database and become part of a path, so a name of any other
    // shape is refused before a path is built from it.
    if (!nomBilanValide(bilan.date, bilan.heure)) {
        qWarning() << "bilan folder name refused:" << bilan.date << bilan.heure;
        return QString();
    }
    const QString dossier = dossierBilan(id, bilan.date, bilan.heure);
    // The density picture stands for the whole set: without it the panel falls back to its
    // placeholder, even if other pictures are in the folder.
    return QFileInfo::exists(dossier + QLatin1Char('/') + QLatin1String(NOM_DENSITE)) ? dossier : QString();
}

// Builds an overlay over ecran that shows message, modal.
template <class Overlay>
void ouvrirAvecMessage(QWidget *ecran, const QString &message)
{
    // The screen is the overlay's parent and show() returns at once, so the caller cannot learn
    // the user's answer here.
    auto *overlay = new Overlay(ecran);
    overlay->setMessage(message);
    overlay->setModal(true);
    overlay->show();
}

} // namespace

FicheClient::FicheClient(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::FicheClient)
    , boutonQuestionnaire(nullptr)
    , photosConnectees(false)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    // A failure does not stop the screen from opening: the panels and photos fall back to
    // placeholders when their files are not found.
    creerDossierClient(getIdClient());
    ajusterTitre(ui->titre_historique);
    ajusterTitre(ui->titre_marque);

    // Created before the call to refresh, because debloquerQuestion works on this pointer and
    // would otherwise find it null.
    boutonQuestionnaire = new myButton(ui->horizontalLayoutWidget, tr("VOIR LE QUESTIONNAIRE"),
                                       QRect(200, 10, 367, 50));
    boutonQuestionnaire->show();
    boutonQuestionnaire->setActifBleu();

    refresh();

    ui->logo->setPixmap(QPixmap(QStringLiteral(":/images/petit_logo.png")));
    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_fiche_client.jpg")));
    const QPixmap bar(QStringLiteral(":/images/bar.png"));
    ui->bar->setPixmap(bar);
    ui->bar_2->setPixmap(bar);
    const QPixmap trait(QStringLiteral(":/images/trait.png"));
    for (QLabel *l : { ui->trait_1, ui->trait_2, ui->trait_3 })
        l->setPixmap(trait);
    const QPixmap tuile(QStringLiteral(":/images/btn_bilan.png"));
    for (QLabel *l : { ui->titre_bilan1, ui->titre_bilan2, ui->titre_av_ap })
        l->setPixmap(tuile);
    const QIcon imprimer(QStringLiteral(":/images/btn_imprimer.png"));
    ui->bilan_1_print->setIcon(imprimer);
    ui->bilan_2_print->setIcon(imprimer);
    const QIcon email(QStringLiteral(":/images/btn_email.png"));
    ui->bilan_1_send->setIcon(email);
    ui->bilan_2_send->setIcon(email);
    const QIcon voir(QStringLiteral(":/images/btn_voir.png"));
    ui->bilan_1_voir->setIcon(voir);
    ui->bilan_2_voir->setIcon(voir);
    ui->supp_av_ap->setIcon(QIcon(QStringLiteral(":/images/btn_supprimer.png")));
    ui->filet->setPixmap(QPixmap(QStringLiteral(":/images/fond_filet.png")));

    // Buttons given this parent scroll with the page, and their coordinates count from the top of
    // the page, not of the window.
    QWidget *page = ui->scrollAreaWidgetContents;
    auto *commencer = new myButton(page, tr("COMMENCER"), QRect(810, 2300, 210, 50));
    auto *reset = new myButton(page, tr("RESET"), QRect(80, 2300, 210, 50));
    auto *suppFiche = new myButton(page, tr("SUPP. FICHE"), QRect(445, 2300, 210, 50));
    auto *modifier = new myButton(ui->horizontalLayoutWidget, tr("MODIFIER"), QRect(0, 10, 153, 50));
    auto *ajouter = new myButton(page, tr("NOUVEAU FORFAIT"), QRect(245, 1020, 279, 50));
    for (myButton *b : { commencer, reset, suppFiche, modifier, ajouter }) {
        b->show();
        b->setActifBleu();
    }

    connect(boutonQuestionnaire, &QPushButton::released, this, &FicheClient::onVoirquestionnaireClicked);
    connect(commencer, &QPushButton::released, this, &FicheClient::onCommencerClicked);
    connect(reset, &QPushButton::released, this, &FicheClient::onResetClicked);
    connect(suppFiche, &QPushButton::released, this, &FicheClient::onSuppFicheClicked);
    connect(modifier, &QPushButton::released, this, &FicheClient::onModifierClicked);
    connect(ajouter, &QPushButton::released, this, &FicheClient::onAjouterClicked);
}

FicheClient::~FicheClient()
{
    delete ui;
}

void FicheClient::refresh()
{
    afficherBilan1();
    afficherBilan2();
    // The picture labels live as long as the screen, whereas refresh runs many times, so their
    // signals are connected on the first pass only.
    if (!photosConnectees) {
        connecterPhotos();
        photosConnectees = true;
    }
    afficherPhotosAvantApres();
    ui->historique->horizontalHeader()->setDefaultSectionSize(50);
    ui->historique->verticalHeader()->setDefaultSectionSize(50);
    ui->scrollArea->setStyleSheet(QLatin1String(STYLE_DEFILEMENT));
    AfficherHistorique();
    debloquerQuestion();
    afficherIdentite();
}

void FicheClient::connecterPhotos()
{
    // One entry for each clickable picture: five for each consultation panel, then before and
    // after. A new picture needs an entry here and a slot of its own, since the slot carries the
    // picture's number.
    const struct {
        LabelClick *image;
        void (FicheClient::*slot)();
    } photos[] = {
        { ui->img1_bilan, &FicheClient::img1_bilan1 }, { ui->img2_bilan, &FicheClient::img2_bilan1 },
        { ui->img3_bilan, &FicheClient::img3_bilan1 }, { ui->img4_bilan, &FicheClient::img4_bilan1 },
        { ui->img5_bilan, &FicheClient::img5_bilan1 }, { ui->img1_bilan2, &FicheClient::img1_bilan2 },
        { ui->img2_bilan2, &FicheClient::img2_bilan2 }, { ui->img3_bilan2, &FicheClient::img3_bilan2 },
        { ui->img4_bilan2, &FicheClient::img4_bilan2 }, { ui->img5_bilan2, &FicheClient::img5_bilan2 },
        { ui->avant, &FicheClient::img_Avant }, { ui->apres, &FicheClient::img_Apres },
    };
    // UniqueConnection refuses a second connection of the same signal to the same slot. It works
    // because the slots are member functions; Qt cannot compare lambdas this way.
    for (const auto &p : photos)
        connect(p.image, &LabelClick::Mouse_Pressed, this, p.slot, Qt::UniqueConnection);
}

void FicheClient::afficherPhotosAvantApres()
{
    const QString id = getIdClient();
    const struct {
        QLabel *image;
        QString fichier;
    } photos[] = { { ui->avant, photoAvant(id) }, { ui->apres, photoApres(id) } };
    // Existence is tested at each refresh, so a photo deleted since the last one gives way to the
    // placeholder.
    for (const auto &p : photos)
        p.image->setPixmap(lireImageSansCache(QFileInfo::exists(p.fichier) ? p.fichier : PLACEHOLDER));
}

void FicheClient::afficherIdentite()
{
    // The civility is converted for display only; the session keeps the stored form, which the
    // edit form then reads.
    ui->civilite->setText(civiliteAffichee(getCivilite(), langue));
    ajusterTitre(ui->civilite);
    afficherSurUneLigne(ui->res_nom, getNom());
    afficherSurUneLigne(ui->res_prenom, getPrenom());
    // the form stores an empty birth date as its bare mask
    ui->res_dateNaissance->setText(getNaissance() == QLatin1String("//") ? QString()
                                                                         : getNaissance());
    afficherSurUneLigne(ui->res_email, getEmail());
    afficherSurUneLigne(ui->res_adresse, getAdresse());
    ui->res_cp->setText(getCp());
    ui->res_ville->setText(getVille());
    ui->res_tel->setText(getTelephone());
    ui->res_marque->setText(getConnaissanceMarque());
}

void FicheClient::debloquerQuestion()
{
    // The answer Pb_1 alone decides: when it is empty the questionnaire counts as not filled in.
    // Enabling and colour are separate calls on the button, so both have to change together.
    const bool rempli = !getPb_1().isEmpty();
    boutonQuestionnaire->setEnabled(rempli);
    if (rempli)
        boutonQuestionnaire->setActifBleu();
    else
        boutonQuestionnaire->setInactif();
}

void FicheClient::AfficherHistorique()
{
    auto *modele = new ModeleSeances(this);
    const bool lu = modele->charger(getIdClient());

    // the old boxes and model may be running the handler that got us here
    if (QAbstractItemModel *ancien = ui->historique->model())
        ancien->deleteLater();
    // setModel creates a new selection model without deleting the old one, so the old one has to
    // be fetched and released before that call, or one would pile up at each refresh.
    if (QItemSelectionModel *ancienneSelection = ui->historique->selectionModel())
        ancienneSelection->deleteLater();
    ui->historique->setModel(modele);
    // The columns from Ligne to the last serve the code and are hidden from the user, so a column
    // meant to be seen must come before Ligne in the enumeration.
    for (int colonne = ModeleSeances::Ligne; colonne < modele->columnCount(); ++colonne)
        ui->historique->setColumnHidden(colonne, true);

    QHeaderView *entete = ui->historique->horizontalHeader();
    entete->hide();
    ui->historique->verticalHeader()->hide();
    entete->setAttribute(Qt::WA_TransparentForMouseEvents);
    entete->setSectionResizeMode(QHeaderView::Stretch);
    ui->historique->setStyleSheet(QLatin1String(STYLE_LISTE));

    // Tested only after the new model is in place, so a failed read also replaces the old list and
    // leaves no boxes that act on outdated rows.
    if (!lu) {
        QMessageBox::critical(nullptr, tr("Erreur sur albums"), texteErreur(modele->lastError()));
        return;
    }

    // Used only for the trace below; whether a box is ticked is decided by seanceFaite.
    const QString nonFaite = momentSeance(dateSeanceNonFaite(), heureSeanceNonFaite());
    for (int r = 0; r < modele->rowCount(); ++r) {
        auto *boite = new QCheckBox(this);
        boite->setStyleSheet(QLatin1String(STYLE_BOITE));

        const QString moment = modele->moment(r);
        qDebug().noquote() << "affichage historique datetime : " << moment;
        qDebug().noquote() << (moment == nonFaite ? "true" : "false");
        const bool faite = seanceFaite(moment);
        boite->setChecked(faite);
        boite->setDown(faite);

        const QModelIndex cellule = modele->index(r, ModeleSeances::Supprimer);
        if (QWidget *ancienne = ui->historique->indexWidget(cellule))
            ancienne->deleteLater();
        // The view takes over the box from here and owns it, so the screen keeps no list of boxes.
        ui->historique->setIndexWidget(cellule, boite);

        // The click needs the session's own key, not its position r, which may point to another
        // session once the list has been read again. It is copied into the lambda because modele
        // may be replaced meanwhile.
        const qlonglong ligne = modele->ligne(r);
        connect(boite, &QCheckBox::clicked, boite, [this, ligne] { toggleSessionDone(ligne); },
                Qt::DirectConnection);
    }
}

// On success the whole list is rebuilt, so the clicked box is replaced by a new one that shows the
// stored state. As the connection is direct, this happens while that box is still emitting its
// signal, which is why AfficherHistorique releases old objects with deleteLater. Introuvable
// changes nothing on screen.
void FicheClient::toggleSessionDone(qlonglong ligne)
{
    QString erreur;
    switch (basculerSeance(ligne, getIdClient(), QDateTime::currentDateTime(), &erreur)) {
    case ResultatBascule::Basculee:
        qDebug() << "affichage date 3 : ";
        refresh();
        break;
    case ResultatBascule::EchecLecture:
    case ResultatBascule::EchecEcriture:
        qDebug() << "affichage date 2 : ";
        QMessageBox::critical(this, tr("erreur"), erreur);
        break;
    case ResultatBascule::Introuvable:
        break;
    }
}

void FicheClient::afficherBilan1()
{
    const QString id = getIdClient();
    Bilan bilan;
    // The tests stop at the first failure, so an id without a client row runs no history query,
    // and bilan is used only once it has been filled.
    const bool trouve = idClientValide(id) && premierBilan(id, &bilan);
    // The braces fill a Panneau in order: the five pictures, the three buttons, whether the
    // placeholder is scaled to the thumbnail size, and the session setter that receives the report
    // path.
    afficherPanneau({ { ui->img1_bilan, ui->img2_bilan, ui->img3_bilan, ui->img4_bilan, ui->img5_bilan },
                      { ui->bilan_1_print, ui->bilan_1_send, ui->bilan_1_voir },
                      false,
                      setCheminPdfBilan1 },
                    trouve ? dossierUtilisable(id, bilan) : QString());
}

void FicheClient::afficherBilan2()
{
    const QString id = getIdClient();
    Bilan bilan;
    // Needs at least two rows, since with one the latest is also the first and would appear in
    // both panels. With consultations A, B and C, the first panel shows A and this one C; B is not
    // shown.
    const bool trouve = idClientValide(id) && nombreBilans(id) > 1 && dernierBilan(id, &bilan);
    afficherPanneau({ { ui->img1_bilan2, ui->img2_bilan2, ui->img3_bilan2, ui->img4_bilan2,
                        ui->img5_bilan2 },
                      { ui->bilan_2_print, ui->bilan_2_send, ui->bilan_2_voir },
                      true,
                      setCheminPdfBilan2 },
                    trouve ? dossierUtilisable(id, bilan) : QString());
}

void FicheClient::afficherPanneau(const Panneau &panneau, const QString &dossier)
{
    const bool utilisable = !dossier.isEmpty();
    if (utilisable) {
        // Label i receives file i of NOMS_MESURES, so the order of the labels in the callers'
        // lists must follow that array.
        for (int i = 0; i < 5; ++i)
            panneau.images[i]->setPixmap(
                vignette(QPixmap(dossier + QLatin1Char('/') + QLatin1String(NOMS_MESURES[i]))));
        // The path is recorded without looking for the report itself; voirBilan checks for it when
        // the user asks to see it.
        panneau.ecrireChemin(dossier + QLatin1Char('/') + QLatin1String(NOM_RAPPORT));
    } else {
        const QPixmap image(PLACEHOLDER);
        const QPixmap montree = panneau.placeholderAjuste ? vignette(image) : image;
        for (QLabel *l : panneau.images)
            l->setPixmap(montree);
    }
    // The buttons follow the folder: without a usable one they are disabled, which matters because
    // the report path in the session is then left as it was.
    for (QPushButton *b : panneau.boutons)
        b->setEnabled(utilisable);
}

void FicheClient::voirBilan(int source)
{
    // A panel is enabled on the strength of its density picture, so its report may still be
    // absent; the user is told so instead of getting an empty viewer.
    if (!QFileInfo::exists(cheminPdfSource(source))) {
        montrerPopUp(this, tr("Le rapport de ce bilan est introuvable."));
        return;
    }
    ouvrirVisualisation(this, source);
}

void FicheClient::imprimerBilan(int source)
{
    imprimerRapport(this, cheminPdfSource(source));
}

void FicheClient::envoyerBilan(int source)
{
    // The e-mail screen is opened without arguments, so the chosen source has to be in the session
    // beforehand.
    setSourceEmail(source);
    ouvrirEcranDessus<EcranEmail>(this);
}

void FicheClient::on_bilan_1_voir_clicked() { voirBilan(1); }
void FicheClient::on_bilan_2_voir_clicked() { voirBilan(2); }
void FicheClient::on_bilan_1_print_clicked() { imprimerBilan(1); }
void FicheClient::on_bilan_2_print_clicked() { imprimerBilan(2); }
void FicheClient::on_bilan_1_send_clicked() { envoyerBilan(1); }
void FicheClient::on_bilan_2_send_clicked() { envoyerBilan(2); }

// Writes the displayed picture to fichier, then records in the session which one was picked. Just
// one of the three numbers is non-zero: the third picture of the second panel gives 0, 3, 0 and
// the after photo 0, 0, 2. Setting all three each time clears the previous choice.
void FicheClient::choisirPhoto(QLabel *image, const QString &fichier, int bilan1, int bilan2,
                               int avantApres)
{
    // What is saved is the label's own picture, so for a consultation it is the reduced thumbnail,
    // or the placeholder when there is none. A label without a picture writes nothing.
    if (const QPixmap *photo = image->pixmap())
        photo->save(fichier);
    setPhotoBilan1(bilan1);
    setPhotoBilan2(bilan2);
    setPhotoAvantApres(avantApres);
    ouvrirOverlay<PhotoBilan>(this);
}

// Both panels write to the same five files, so a click in one replaces the copy left by the other;
// the session numbers tell the panels apart.
void FicheClient::img1_bilan1() { choisirPhoto(ui->img1_bilan, fichierPhotoBilan(1), 1, 0, 0); }
void FicheClient::img2_bilan1() { choisirPhoto(ui->img2_bilan, fichierPhotoBilan(2), 2, 0, 0); }
void FicheClient::img3_bilan1() { choisirPhoto(ui->img3_bilan, fichierPhotoBilan(3), 3, 0, 0); }
void FicheClient::img4_bilan1() { choisirPhoto(ui->img4_bilan, fichierPhotoBilan(4), 4, 0, 0); }
void FicheClient::img5_bilan1() { choisirPhoto(ui->img5_bilan, fichierPhotoBilan(5), 5, 0, 0); }
void FicheClient::img1_bilan2() { choisirPhoto(ui->img1_bilan2, fichierPhotoBilan(1), 0, 1, 0); }
void FicheClient::img2_bilan2() { choisirPhoto(ui->img2_bilan2, fichierPhotoBilan(2), 0, 2, 0); }
void FicheClient::img3_bilan2() { choisirPhoto(ui->img3_bilan2, fichierPhotoBilan(3), 0, 3, 0); }
void FicheClient::img4_bilan2() { choisirPhoto(ui->img4_bilan2, fichierPhotoBilan(4), 0, 4, 0); }
void FicheClient::img5_bilan2() { choisirPhoto(ui->img5_bilan2, fichierPhotoBilan(5), 0, 5, 0); }
void FicheClient::img_Avant() { choisirPhoto(ui->avant, fichierPhotoAvantApres(1), 0, 0, 1); }
void FicheClient::img_Apres() { choisirPhoto(ui->apres, fichierPhotoAvantApres(2), 0, 0, 2); }

void FicheClient::on_retour_clicked()
{
    ouvrirEcran<Liste>(this);
}

void FicheClient::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}

void FicheClient::onCommencerClicked()
{
    ouvrirEcran<HomePage>(this);
}

void FicheClient::onModifierClicked()
{
    ouvrirEcran<EditClient>(this);
}

void FicheClient::onVoirquestionnaireClicked()
{
    // Set before the questionnaire opens, so that the screen can already read it while it is being
    // built.
    setParcours(QStringLiteral("question"));
    ouvrirEcran<Question>(this);
}

// Carries out nothing itself: the action's name goes into the session and the overlay then asks
// for the machine code. This screen passes "reset" or "fiche", and the name must be stored before
// the overlay appears.
void FicheClient::demanderCode(const QString &action)
{
    setActionEnCours(action);
    ouvrirAvecMessage<CodeManager>(this, tr("Saisir le code machine s'il vous plaît"));
}

void FicheClient::onResetClicked()
{
    demanderCode(QStringLiteral("reset"));
}

void FicheClient::onSuppFicheClicked()
{
    demanderCode(QStringLiteral("fiche"));
}

void FicheClient::on_supp_av_ap_clicked()
{
    const QString id = getIdClient();
    // One photo of the two is enough to go on to the question.
    if (!QFileInfo::exists(photoAvant(id)) && !QFileInfo::exists(photoApres(id))) {
        ui->supp_av_ap->setEnabled(false);
        return;
    }
    ui->supp_av_ap->setEnabled(true);
    // Unlike "reset" and "fiche", this action asks for a plain confirmation and not for the
    // machine code.
    setActionEnCours(QStringLiteral("avap"));
    ouvrirAvecMessage<MyPopUp>(this, tr("Êtes-vous sûr de vouloir supprimer ces photos ?"));
}

void FicheClient::onAjouterClicked()
{
    auto *ajout = new AjouterSoin(this);
    ajout->setModal(true);
    // The list is read again after a failed insertion as well as after a success. The overlay
    // frees itself when closed and the connection goes with it, so nothing has to be undone here.
    connect(ajout, &AjouterSoin::update, this, &FicheClient::refresh);
    ajout->show();
}
