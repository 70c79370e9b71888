/*
 * Puts the client's image beside three reference images and, on leaving forward, completes the
 * sebum and dandruff measurements. The session's compared measurement code selects one row of a
 * constant table, and that row drives the images, the words and the final step. The constructor
 * fills the view from the row; terminerMesure looks the row up again to write the result image,
 * set the done flag and remove the analysis output. The code in the session must therefore stay
 * the same while the dialog is open.
 */
#include "consultation/comparatif.h"
#include "ui_comparatif.h"

#include "app/cheminstravail.h"
#include "consultation/consultation.h"
#include "consultation/ecranmesure.h"
#include "app/fichiers.h"
#include "ui/menuderoulant.h"
#include "clients/messagesclient.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QFile>
#include <QIcon>
#include <QImage>

namespace {

// What the screen shows for one measurement code.
struct Comparaison
{
    // For sebum and dandruff this is the same file as sortie, since their result image is not
    // written until terminerMesure runs.
    QString imageClient;
    const char *mot;               // file word of the references, "" for none
    const char *niveaux[3];        // words under references 1 to 3, empty: hidden
    QString sortie;                // analysis output image, sebum and dandruff only
    QString resultat;              // result image written by the next step
    // Null when there is nothing left to complete; terminerMesure tests this pointer before it
    // uses resultat or sortie.
    void (*ecrireFaite)(QString);
};

// The position is the measurement code minus one, so rows must stay in the order density,
// thickness, sensitivity, sebum, dandruff. The words are only marked for translation here; the
// constructor passes them to tr() when the dialog is built, because this table is initialised
// before main() can install a translator.
const Comparaison COMPARAISONS[] = {
    { cheminAnalyse(NOM_DENSITE), "densite",
      { QT_TRANSLATE_NOOP("Comparatif", "FAIBLE"), QT_TRANSLATE_NOOP("Comparatif", "MOYENNE"),
        QT_TRANSLATE_NOOP("Comparatif", "ÉLEVÉE") },
      QString(), QString(), nullptr },
    { cheminAnalyse(NOM_EPAISSEUR), "epaisseur",
      { QT_TRANSLATE_NOOP("Comparatif", "FINS"), QT_TRANSLATE_NOOP("Comparatif", "NORMAUX"),
        QT_TRANSLATE_NOOP("Comparatif", "ÉPAIS") },
      QString(), QString(), nullptr },
    { cheminAnalyse(NOM_SENSIBILITE), "sensibilite", { nullptr, nullptr, nullptr },
      QString(), QString(), nullptr },
    { cheminAnalyse(NOM_SORTIE_SEBUM), "sebum",
      { QT_TRANSLATE_NOOP("Comparatif", "SAIN"), QT_TRANSLATE_NOOP("Comparatif", "TENDANCE GRASSE"),
        QT_TRANSLATE_NOOP("Comparatif", "GRAS") },
      cheminAnalyse(NOM_SORTIE_SEBUM), cheminAnalyse(NOM_SEBUM), setSebumFait },
    { cheminAnalyse(NOM_SORTIE_PELLICULE), "pellicule",
      { QT_TRANSLATE_NOOP("Comparatif", "SAIN"), QT_TRANSLATE_NOOP("Comparatif", "PELLICULEUX"),
        QT_TRANSLATE_NOOP("Comparatif", "TRÈS PELLICULEUX") },
      cheminAnalyse(NOM_SORTIE_PELLICULE), cheminAnalyse(NOM_PELLICULE), setPelliculesFait },
};

// Any other code: the placeholder everywhere, no words.
const Comparaison AUCUNE = { QStringLiteral(":/images/img_resultat.jpg"), "", { nullptr, nullptr, nullptr },
                             QString(), QString(), nullptr };

const Comparaison &comparaison(int code)
{
    // Code 4 gives row 3, sebum; 0 or 6 gives AUCUNE, so the array is never read out of bounds.
    return code >= 1 && code <= 5 ? COMPARAISONS[code - 1] : AUCUNE;
}

QString reference(const Comparaison &c, int numero)
{
    // An empty word marks the AUCUNE row, whose placeholder then serves as reference too. With a
    // word, code 4 and numero 2 ask the bank for image 2 of "sebum".
    if (!*c.mot)
        return c.imageClient;
    return imageBanque(QLatin1String(c.mot), numero);
}

} // namespace

Comparatif::Comparatif(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Comparatif)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_comparatif.jpg")));
    ui->nom_client->setText(tr("Client : ") + getPrenom() + QLatin1Char(' ') + getNom());

    const Comparaison &c = comparaison(getMesureComparee());
    ui->img_mesure->setPixmap(lireImageSansCache(c.imageClient));
    QPushButton *miniatures[] = { ui->compare_1, ui->compare_2, ui->compare_3 };
    QLabel *mots[] = { ui->comparatif_1, ui->comparatif_2, ui->comparatif_3 };
    for (int i = 0; i < 3; ++i) {
        // The icon is also the source of the large view: afficherReference takes its pixmap from
        // here and does not read the file again.
        miniatures[i]->setIcon(QIcon(lireImageSansCache(reference(c, i + 1))));
        if (c.niveaux[i])
            mots[i]->setText(tr(c.niveaux[i]));
        else
            mots[i]->hide();
    }
    // The first reference fills the large view until another thumbnail is touched.
    afficherReference(ui->compare_1);
}

Comparatif::~Comparatif()
{
    delete ui;
}

void Comparatif::afficherReference(QPushButton *miniature)
{
    // at most the view's size, proportions kept, never enlarged
    ui->img_comparatif->setPixmap(miniature->icon().pixmap(QSize(541, 407)));
}

void Comparatif::on_compare_1_clicked()
{
    afficherReference(ui->compare_1);
}

void Comparatif::on_compare_2_clicked()
{
    afficherReference(ui->compare_2);
}

void Comparatif::on_compare_3_clicked()
{
    afficherReference(ui->compare_3);
}

bool Comparatif::terminerMesure()
{
    const Comparaison &c = comparaison(getMesureComparee());
    if (!c.ecrireFaite)
        return true; // density, thickness and sensitivity were completed by their screen
    // The image is written before anything else changes. If that fails, the done flag stays unset
    // and the output file stays in place, so the user can press the button again. The pixmap comes
    // from the label, not from the file that is removed below.
    if (!ecrireImageResultat(ui->img_mesure->pixmap(Qt::ReturnByValue),
                             c.resultat)) {
        montrerPopUp(this, tr("L'image du résultat n'a pas pu être enregistrée : "
                              "la mesure n'est pas validée."));
        return false;
    }
    c.ecrireFaite(QStringLiteral("true"));
    QFile::remove(c.sortie);
    return true;
}

void Comparatif::on_suivant_clicked()
{
    setRecoProduitValide(0);
    // This must finish before the hub is built, because the hub reads the done flags and looks for
    // the result images in its constructor.
    if (!terminerMesure())
        return;
    // the hub replaces the measurement screen, which takes this screen with it
    QWidget *ecranMesure = parentWidget();
    // With no measurement screen beneath, the dialog itself is what the hub replaces.
    if (!ecranMesure) {
        ouvrirEcran<Consultation>(this);
        close();
        return;
    }
    ouvrirEcran<Consultation>(ecranMesure);
    ecranMesure->close();
}

void Comparatif::on_retour_clicked()
{
    // Going back completes nothing: the done flag and result image are not written and the
    // analysis output stays, so the comparison can be opened again from the measurement screen.
    setRecoProduitValide(0);
    close();
}

void Comparatif::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}
