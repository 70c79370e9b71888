/*
 * Binds the shared analysis screen to sebum: the constants in MESURE go to the base constructor,
 * and the widgets follow through preparer() once they exist.
 */
#include "consultation/sebometrie.h"
#include "ui_sebometrie.h"

#include "app/cheminstravail.h"
#include "app/session.h"

namespace {

const MesureAnalyse MESURE {
    4,
    cheminAnalyse(NOM_SORTIE_SEBUM),
    cheminAnalyse(NOM_SEBUM),
    QStringLiteral(":/images/fond_sebum.jpg"),
    QStringLiteral("QProgressBar::chunk{background-color: #e6695c;}"),
    getValeurSebum,
    setValeurSebum,
    setSebumFait,
    setLibelleSebum,
    setNiveauSebum,
    setNoteSebum,
    niveauSebum,
};

} // namespace

sebometrie::sebometrie(QWidget *parent)
    : EcranAnalyse(parent, MESURE)
    , ui(new Ui::sebometrie)
{
    ui->setupUi(this);
    // The widget pointers are filled in by setupUi(), so this call must stay after it.
    preparer({ ui->fond_ecran, ui->nom_client, ui->img_sebum, ui->bar_sebum, ui->pourcentage,
               { ui->sebum_0, ui->sebum_1, ui->sebum_2 }, ui->comparatif, ui->valider });
}

sebometrie::~sebometrie()
{
    delete ui;
}
