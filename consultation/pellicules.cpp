/*
 * Fills the shared analysis screen with the dandruff data: MESURE bundles paths, bar style and
 * session accessors for the base class, and the constructor then hands over the widgets.
 */
#include "consultation/pellicules.h"
#include "ui_pellicules.h"

#include "app/cheminstravail.h"
#include "app/session.h"

namespace {

// Filled by position: swapping two entries of the same type, such as the two paths, still
// compiles.
const MesureAnalyse MESURE {
    5,
    cheminAnalyse(NOM_SORTIE_PELLICULE),
    cheminAnalyse(NOM_PELLICULE),
    QStringLiteral(":/images/fond_pellicules.jpg"),
    QStringLiteral("QProgressBar::chunk{background-color: #3d5eab;}"),
    getValeurPellicules,
    setValeurPellicules,
    setPelliculesFait,
    setLibellePellicules,
    setNiveauPellicules,
    setNotePellicules,
    niveauPellicules,
};

} // namespace

Pellicules::Pellicules(QWidget *parent)
    : EcranAnalyse(parent, MESURE)
    , ui(new Ui::Pellicules)
{
    ui->setupUi(this);
    preparer({ ui->fond_ecran, ui->nom_client, ui->img_pellicules, ui->bar_pellicules, ui->pourcentage,
               { ui->pellicules_0, ui->pellicules_1, ui->pellicules_2 }, ui->comparatif, ui->valider });
}

Pellicules::~Pellicules()
{
    delete ui;
}
