/*
 * Keeps two care lines on screen, each with up to six product steps to tick, in agreement with the
 * session. When the session's validation flag is 0, the constructor reads the rules and shows the
 * recommended pair with all steps selected; otherwise it restores the validated lines and steps.
 * Both paths draw a side through montrerGamme, which works from the index in gammeGauche or
 * gammeDroite, so that index must be set first.
 */
#include "results/recoproduit.h"
#include "ui_recoproduit.h"

#include "results/analyse.h"
#include "ui/popup.h"
#include "app/cheminstravail.h"
#include "results/etapesproduits.h"
#include "ui/menuderoulant.h"
#include "results/recosoin.h"
#include "results/reglesreco.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QLineEdit>
#include <QTimer>

namespace {

const QString STYLE_BOITE = QStringLiteral(
    "QComboBox::drop-down {border-width: 0px;}QComboBox::down-arrow {image: url(noimg); border-width: 0px;}"
    "QComboBox {background-color: #edf0f2; color: #2365ac;}");

} // namespace

RecoProduit::RecoProduit(QWidget *parent)
    : mafenetre(parent)
    , gammeGauche(0)
    , gammeDroite(0)
    , ui(new Ui::RecoProduit)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    // Rows follow Cote (Gauche 0, Droite 1) and columns the step index. Both tables need the same
    // order, since a box and its image are found by the same two indexes.
    QLabel *images[2][NB_ETAPES] = {
        { ui->produit_0, ui->produit_1, ui->produit_2, ui->produit_3, ui->produit_4, ui->produit_5 },
        { ui->produit_6, ui->produit_7, ui->produit_8, ui->produit_9, ui->produit_10, ui->produit_11 },
    };
    QCheckBox *cases[2][NB_ETAPES] = {
        { ui->scroll_1vm_0, ui->scroll_1vm_1, ui->scroll_1vm_2, ui->scroll_1vm_3, ui->scroll_1vm_4_1,
          ui->scroll_1vm_4_2 },
        { ui->scroll_2vm_0, ui->scroll_2vm_1, ui->scroll_2vm_2, ui->scroll_2vm_3, ui->scroll_2vm_4_1,
          ui->scroll_2vm_4_2 },
    };
    std::copy(&images[0][0], &images[0][0] + 2 * NB_ETAPES, &m_images[0][0]);
    std::copy(&cases[0][0], &cases[0][0] + 2 * NB_ETAPES, &m_cases[0][0]);

    const QIcon droite(QStringLiteral(":/images/slide_droit.png"));
    const QIcon gauche(QStringLiteral(":/images/slide_gauche.png"));
    ui->slide_droit->setIcon(droite);
    ui->slide_droit_2->setIcon(droite);
    ui->slide_gauche->setIcon(gauche);
    ui->slide_gauche_2->setIcon(gauche);
    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_reco_produit.jpg")));

    ui->nom_client->setText(tr("Client : ") + getPrenom() + QLatin1Char(' ') + getNom());

    for (QComboBox *boite : { ui->Nom_Produit_1, ui->Nom_Produit_2 }) {
        // A combo box that is not editable has no line edit, so this must come before the
        // alignment call.
        boite->setEditable(true);
        boite->lineEdit()->setAlignment(Qt::AlignCenter);
        boite->setStyleSheet(STYLE_BOITE);
        for (int g = 0; g < NbGammes; ++g)
            boite->addItem(tr(nomGamme(g)));
    }

    EtatProduit();

    if (getRecoProduitValide() == 0) {
        const LectureRegles lecture = loadRecommendationRules(FICHIER_REGLES);
        // Also runs after a failed read: the flags were cleared before the file was opened, so no
        // pair is found and both sides are emptied.
        applyRecommendation();
        if (lecture == LectureRegles::Illisible || gammeGauche == AUCUNE_GAMME) {
            const QString texte = lecture == LectureRegles::Illisible
                ? tr("Aucune recommandation n'a pu être faite : le fichier des règles est introuvable ou illisible.")
                : tr("Aucune gamme n'a été recommandée pour ces résultats. Choisissez les gammes avec les flèches.");
            // over the screen once its opener has made it modal
            QTimer::singleShot(0, this, [this, texte] { montrerPopUp(this, texte); });
        }
    } else {
        // The validation flag stays non-zero until both sides are restored: montrerGamme then
        // stops before selecting all steps, which would overwrite the saved step flags that the
        // two restore calls read.
        gammeGauche = getGammeChoisie1();
        afficherNom(Gauche);
        changementProduit();
        gammeDroite = getGammeChoisie2();
        afficherNom(Droite);
        changementProduitDroit();
        restoreRightChecks();
        restoreLeftChecks();
        setRecoProduitValide(0);
    }

    verifierSelection();
}

RecoProduit::~RecoProduit()
{
    delete ui;
}

int &RecoProduit::gammeDu(int cote)
{
    return cote == Gauche ? gammeGauche : gammeDroite;
}

QComboBox *RecoProduit::boiteDu(int cote) const
{
    return cote == Gauche ? ui->Nom_Produit_1 : ui->Nom_Produit_2;
}

void RecoProduit::afficherNom(int cote)
{
    QComboBox *boite = boiteDu(cote);
    boite->lineEdit()->setText(boite->itemText(gammeDu(cote)));
}

void RecoProduit::applyRecommendation()
{
    const std::optional<PaireGammes> paire = choisirPaire(eligibiliteSession());
    if (!paire) {
        // nothing recommended: no line on either side, no stale line numbers
        gammeGauche = AUCUNE_GAMME;
        gammeDroite = AUCUNE_GAMME;
        for (int cote : { Gauche, Droite }) {
            afficherNom(cote);
            montrerGamme(cote);
        }
        setGammeReco1(0);
        setGammeReco2(0);
        return;
    }
    gammeGauche = paire->gauche;
    changementProduit();
    afficherNom(Gauche);
    gammeDroite = paire->droite;
    changementProduitDroit();
    afficherNom(Droite);
    // The session numbers lines from 1 and keeps 0 for no recommendation, while the members hold
    // indexes from 0: Mirelle and Talvik (0 and 4) are stored as 1 and 5.
    setGammeReco1(paire->gauche + 1);
    setGammeReco2(paire->droite + 1);
}

// Steps the line lacks are hidden with their boxes; the others get the selected image. Outside a
// restore it also resets the side's six step flags, so a change of line drops earlier unticking.
void RecoProduit::montrerGamme(int cote)
{
    const int gamme = gammeDu(cote);
    for (int etape = 0; etape < NB_ETAPES; ++etape) {
        const bool presente = gammeAEtape(gamme, etape);
        if (presente)
            m_images[cote][etape]->setPixmap(QPixmap(imageProduit(gamme, etape, true)));
        m_images[cote][etape]->setVisible(presente);
        m_cases[cote][etape]->setVisible(presente);
    }
    if (getRecoProduitValide() != 0)
        return;
    if (gamme == AUCUNE_GAMME) {
        for (int etape = 0; etape < NB_ETAPES; ++etape) {
            m_cases[cote][etape]->setChecked(false);
            ecrireDrapeauEtape(cote, etape, false);
        }
    } else {
        cote == Gauche ? scroll_gauche_uncheck() : scroll_droit_uncheck();
    }
}

void RecoProduit::changementProduit()
{
    montrerGamme(Gauche);
}

void RecoProduit::changementProduitDroit()
{
    montrerGamme(Droite);
}

// Writes the flags itself, since setChecked does not emit clicked and basculerEtape therefore does
// not run. Steps the line lacks get a true flag as well, so code reading the flags must also ask
// gammeAEtape, as verifierSelection does.
void RecoProduit::selectionnerTout(int cote)
{
    for (QCheckBox *c : m_cases[cote])
        c->setChecked(true);
    for (int etape = 0; etape < NB_ETAPES; ++etape)
        ecrireDrapeauEtape(cote, etape, true);
}

void RecoProduit::scroll_gauche_uncheck()
{
    selectionnerTout(Gauche);
}

void RecoProduit::scroll_droit_uncheck()
{
    selectionnerTout(Droite);
}

void RecoProduit::EtatProduit()
{
    for (auto &cote : m_cases) {
        for (int etape = 0; etape < NB_ETAPES; ++etape)
            cote[etape]->setStyleSheet(styleIndicateur(etape));
    }
}

// Runs from the clicked slots, when the box already has its new state; that state goes to the
// session and picks the selected or unselected image.
void RecoProduit::basculerEtape(int cote, int etape)
{
    const bool coche = m_cases[cote][etape]->isChecked();
    ecrireDrapeauEtape(cote, etape, coche);
    m_images[cote][etape]->setPixmap(QPixmap(imageProduit(gammeDu(cote), etape, coche)));
}

// setupUi connects these slots to their widgets by name, so renaming one side alone breaks the
// link without a compile error.
void RecoProduit::on_scroll_1vm_0_clicked() { basculerEtape(Gauche, 0); }
void RecoProduit::on_scroll_1vm_1_clicked() { basculerEtape(Gauche, 1); }
void RecoProduit::on_scroll_1vm_2_clicked() { basculerEtape(Gauche, 2); }
void RecoProduit::on_scroll_1vm_3_clicked() { basculerEtape(Gauche, 3); }
void RecoProduit::on_scroll_1vm_4_1_clicked() { basculerEtape(Gauche, 4); }
void RecoProduit::on_scroll_1vm_4_2_clicked() { basculerEtape(Gauche, 5); }
void RecoProduit::on_scroll_2vm_0_clicked() { basculerEtape(Droite, 0); }
void RecoProduit::on_scroll_2vm_1_clicked() { basculerEtape(Droite, 1); }
void RecoProduit::on_scroll_2vm_2_clicked() { basculerEtape(Droite, 2); }
void RecoProduit::on_scroll_2vm_3_clicked() { basculerEtape(Droite, 3); }
void RecoProduit::on_scroll_2vm_4_1_clicked() { basculerEtape(Droite, 4); }
void RecoProduit::on_scroll_2vm_4_2_clicked() { basculerEtape(Droite, 5); }

// The new line starts with all its steps selected, through montrerGamme, and its number replaces
// the recommended one in the session: index 2 is stored as 3.
void RecoProduit::changerGamme(int cote, int pas)
{
    int &gamme = gammeDu(cote);
    gamme = gammeVoisine(gamme, pas);
    afficherNom(cote);
    (cote == Gauche ? setGammeReco1 : setGammeReco2)(gamme + 1);
    montrerGamme(cote);
    EtatProduit();
}

void RecoProduit::on_slide_droit_clicked() { changerGamme(Gauche, 1); }
void RecoProduit::on_slide_gauche_clicked() { changerGamme(Gauche, -1); }
void RecoProduit::on_slide_gauche_2_clicked() { changerGamme(Droite, -1); }
void RecoProduit::on_slide_droit_2_clicked() { changerGamme(Droite, 1); }

void RecoProduit::restaurerCases(int cote)
{
    for (int etape = 0; etape < NB_ETAPES; ++etape)
        m_cases[cote][etape]->setChecked(drapeauEtape(cote, etape));
}

void RecoProduit::restoreLeftChecks()
{
    restaurerCases(Gauche);
}

void RecoProduit::restoreRightChecks()
{
    restaurerCases(Droite);
}

// Needed after a restore, because montrerGamme loaded the selected image for each step present and
// restoring the boxes does not touch the images.
void RecoProduit::verifierSelection()
{
    for (int cote : { Gauche, Droite }) {
        const int gamme = gammeDu(cote);
        for (int etape = 0; etape < NB_ETAPES; ++etape) {
            if (gammeAEtape(gamme, etape) && !drapeauEtape(cote, etape))
                m_images[cote][etape]->setPixmap(QPixmap(imageProduit(gamme, etape, false)));
        }
    }
}

void RecoProduit::on_btn_produit_clicked()
{
    // Stored as indexes from 0, unlike the numbers given to setGammeReco1 and setGammeReco2; the
    // constructor reads them back without conversion. The flag set to 1 makes the next RecoProduit
    // take its restore path.
    setGammeChoisie2(gammeDroite);
    setGammeChoisie1(gammeGauche);
    setRecoProduitValide(1);
    ouvrirEcran<RecoSoin>(this);
}

void RecoProduit::on_btn_analyse_clicked()
{
    ouvrirEcran<Analyse>(this);
}

void RecoProduit::on_retour_clicked()
{
    on_btn_analyse_clicked();
}

void RecoProduit::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}
