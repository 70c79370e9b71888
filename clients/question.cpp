/*
 * Shows the client questionnaire and carries answers between its buttons and the session. The
 * parcours value read in the constructor picks the mode: "questionRempli" and "question" show the
 * answers as text, and other values style the buttons for entry and preset them. The table from
 * reponsesQuestionnaire ties each answer to its button names, reader and writer, so both modes and
 * the shared tap handler work from it. A tap changes the session at once, while saving waits for
 * onCommencerClicked, which then opens the consultation.
 */
#include "clients/question.h"
#include "ui_question.h"

#include "consultation/consultation.h"
#include "clients/ficheclient.h"
#include "clients/homepage.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "clients/reponsesquestion.h"
#include "clients/requetesclient.h"
#include "app/session.h"
#include "ui/textesurligne.h"
#include "ui/transition.h"

#include <QDebug>
#include <QMessageBox>

namespace {

const QString STYLE_RADIO_EDITION = QStringLiteral(
    "QRadioButton { color : #515356; font: 14pt Helvetica Neue;}"
    "QRadioButton::indicator::unchecked{ image: url(:/images/btn_radiobutton_uncheck.png);}"
    "QRadioButton::indicator::checked{ image: url(:/images/btn_radiobutton_check.png);}");
const QString STYLE_CASE_EDITION = QStringLiteral(
    "QCheckBox { color : #515356; font: 14pt Helvetica Neue;}"
    "QCheckBox::indicator::unchecked{ image: url(:/images/btn_radiobutton_uncheck.png);}"
    "QCheckBox::indicator::checked{ image: url(:/images/btn_radiobutton_check.png);}");
// Zero-sized indicators leave only the label visible, and visualisationQuestionnaire uses that
// label to show the answer.
const QString STYLE_RADIO_VUE = QStringLiteral(
    "QRadioButton { color : #515356; font: 14pt Helvetica Neue;}"
    "QRadioButton::indicator{ height:0px; width:0px;}");
const QString STYLE_CASE_VUE = QStringLiteral(
    "QCheckBox { color : #515356; font: 14pt Helvetica Neue;}"
    "QCheckBox::indicator{ height:0px; width:0px;}");
const QString STYLE_DEFILEMENT = QStringLiteral(
    "QScrollArea {background-color: transparent}"
    "QScrollBar:vertical { width: 25px;background-color: #d4d6d8;margin: 0 0 0 0;}"
    "QScrollBar::sub-page:vertical{background: #1954a5;}"
    "QScrollBar::add-page:vertical{background: #1954a5;}");

// Unchecks a radio button even when it is the chosen one of its group.
void decocher(QAbstractButton *bouton)
{
    const bool exclusif = bouton->autoExclusive();
    // Qt refuses to uncheck the chosen button of an auto-exclusive group, so exclusivity is lifted
    // for the change and restored afterwards.
    bouton->setAutoExclusive(false);
    bouton->setChecked(false);
    bouton->setAutoExclusive(exclusif);
}

void appliquerStyles(QWidget *page, const QString &radio, const QString &caseACocher)
{
    for (QRadioButton *b : page->findChildren<QRadioButton *>())
        b->setStyleSheet(radio);
    for (QCheckBox *b : page->findChildren<QCheckBox *>())
        b->setStyleSheet(caseACocher);
}

} // namespace

Question::Question(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::Question)
    , boutonCommencer(nullptr)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ajusterTitre(ui->titre_questionnaire);

    // Created before the mode is chosen, because visualisationQuestionnaire hides it.
    boutonCommencer = new myButton(this, tr("COMMENCER"), QRect(1030, 680, 210, 50));
    boutonCommencer->show();
    boutonCommencer->setActifBleu();
    connect(boutonCommencer, &QPushButton::released, this, &Question::onCommencerClicked);

    // the last section is for women only
    if (civiliteMasculine(getCivilite())) {
        // The section is put out of reach by size alone: the panel ends at a height of 2801 inside
        // contents 2850 high, and anything lower is clipped.
        ui->widget->setGeometry(20, 40, 1129, 2801);
        ui->scrollAreaWidgetContents->resize(1150, 2850);
    }

    const QString parcours = getParcours();
    if (parcours == QLatin1String("questionRempli") || parcours == QLatin1String("question")) {
        initQuestion1();
        visualisationQuestionnaire();
    } else {
        initQuestion();
        resultatQuestion();
    }

    ui->scrollArea->setStyleSheet(STYLE_DEFILEMENT);

    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_fiche_client.jpg")));
    ui->bar->setPixmap(QPixmap(QStringLiteral(":/images/bar.png")));
    const QPixmap trait(QStringLiteral(":/images/trait.png"));
    for (QLabel *l : { ui->trait_1, ui->trait_2, ui->trait_3, ui->trait_4, ui->trait_5 })
        l->setPixmap(trait);
}

Question::~Question()
{
    delete ui;
}

// Searches the questionnaire panel by object name and gives null when nothing matches. Callers use
// the result directly, so the names in the answer table must match those in the form.
QAbstractButton *Question::bouton(const QString &objet) const
{
    return ui->widget->findChild<QAbstractButton *>(objet);
}

void Question::initQuestion()
{
    appliquerStyles(ui->widget, STYLE_RADIO_EDITION, STYLE_CASE_EDITION);
}

void Question::initQuestion1()
{
    appliquerStyles(ui->widget, STYLE_RADIO_VUE, STYLE_CASE_VUE);
}

void Question::resultatQuestion()
{
    for (const ReponseQuestion &r : reponsesQuestionnaire()) {
        // positionCode gives the index of the button that matches the stored code, or a negative
        // number when none does. A Case has one box, ticked at position 0. For the other kinds,
        // position 2 checks the third button and a negative one leaves the group unset.
        const int choisi = positionCode(r, r.lire());
        if (r.genre == GenreReponse::Case)
            bouton(r.boutons.first())->setChecked(choisi == 0);
        else if (choisi >= 0)
            bouton(r.boutons[choisi])->setChecked(true);
    }
    // The dependent answers are open only while their parent question holds code 1, so an
    // unanswered parent keeps them disabled.
    activerCasesTraitement(getPb_3() == QLatin1String("1"));
    activerReponseStress(getSoin_7() == QLatin1String("1"));
}

void Question::visualisationQuestionnaire()
{
    boutonCommencer->hide();
    ui->scrollArea->setGeometry(90, 20, 1171, 765);

    // Each answer is reduced to its first button, which stands in for the whole group.
    for (const ReponseQuestion &r : reponsesQuestionnaire()) {
        const QString code = r.lire();
        QAbstractButton *premier = bouton(r.boutons.first());
        switch (r.genre) {
        case GenreReponse::OuiNon:
            premier->setChecked(true);
            bouton(r.boutons[1])->hide();
            // Code 1 reads as yes and any other code as no.
            premier->setText(code == QLatin1String("1") ? tr("oui") : tr("non"));
            break;
        case GenreReponse::QuatreChoix: {
            const int choisi = positionCode(r, code);
            for (int p = 1; p < r.boutons.size(); ++p)
                bouton(r.boutons[p])->hide();
            // Without a matching code there is no answer to show, so the first button goes too and
            // the line stays blank.
            if (choisi < 0) {
                premier->hide();
                break;
            }
            premier->setChecked(true);
            // A hidden button keeps its text: with choisi at 2, the first button takes the label
            // of the third.
            premier->setText(bouton(r.boutons[choisi])->text());
            break;
        }
        case GenreReponse::Case:
            // A ticked box keeps its own label as the answer; an unticked one disappears.
            if (positionCode(r, code) == 0)
                premier->setChecked(true);
            else
                premier->hide();
            break;
        }
    }
}

void Question::activerCasesTraitement(bool actives)
{
    for (QCheckBox *c : { ui->res_pb_7, ui->res_pb_8, ui->res_pb_9, ui->res_pb_10, ui->res_pb_11 })
        c->setEnabled(actives);
}

void Question::activerReponseStress(bool active)
{
    ui->res_soin_15->setEnabled(active);
    ui->res_soin_16->setEnabled(active);
}

// Finds the answer and the button's place in it from the object name, then writes the matching
// code to the session. A name outside the table changes nothing. The click arrives after the state
// has changed, so isChecked tells whether a box was just ticked or unticked.
void Question::repondre(QAbstractButton *b)
{
    int reponse = 0;
    int position = 0;
    if (!trouverBoutonReponse(b->objectName(), &reponse, &position))
        return;
    const ReponseQuestion &r = reponsesQuestionnaire()[reponse];
    r.ecrire(codeReponse(r.genre, position, b->isChecked()));
}

// Each use defines one slot: REPONSE(res_pb_1) becomes on_res_pb_1_clicked(), which calls
// repondre(ui->res_pb_1).
#define REPONSE(objet) \
    void Question::on_##objet##_clicked() { repondre(ui->objet); }

// res_pb_5, res_pb_6, res_soin_13 and res_soin_14 are left out because they also open or close
// other answers; their slots are written out below.
REPONSE(res_pb_1) REPONSE(res_pb_2) REPONSE(res_pb_3) REPONSE(res_pb_4)
REPONSE(res_pb_7) REPONSE(res_pb_8) REPONSE(res_pb_9) REPONSE(res_pb_10)
REPONSE(res_pb_11) REPONSE(res_pb_12) REPONSE(res_pb_13) REPONSE(res_pb_14)
REPONSE(res_pb_15) REPONSE(res_mode_1) REPONSE(res_mode_2) REPONSE(res_mode_3)
REPONSE(res_mode_4) REPONSE(res_mode_5) REPONSE(res_mode_6) REPONSE(res_mode_7)
REPONSE(res_mode_8) REPONSE(res_mode_9) REPONSE(res_mode_10) REPONSE(res_mode_11)
REPONSE(res_mode_12) REPONSE(res_soin_1) REPONSE(res_soin_2) REPONSE(res_soin_3)
REPONSE(res_soin_4) REPONSE(res_soin_5) REPONSE(res_soin_6) REPONSE(res_soin_7)
REPONSE(res_soin_8) REPONSE(res_soin_9) REPONSE(res_soin_10) REPONSE(res_soin_11)
REPONSE(res_soin_12) REPONSE(res_soin_15) REPONSE(res_soin_16) REPONSE(res_etat_1)
REPONSE(res_etat_2) REPONSE(res_etat_3) REPONSE(res_etat_4) REPONSE(res_etat_5)
REPONSE(res_etat_6) REPONSE(res_etat_7) REPONSE(res_etat_8) REPONSE(res_divers_1)
REPONSE(res_divers_2) REPONSE(res_divers_3) REPONSE(res_divers_4) REPONSE(res_divers_5)
REPONSE(res_divers_6) REPONSE(res_divers_7) REPONSE(res_divers_8) REPONSE(res_divers_9)
REPONSE(res_divers_10) REPONSE(res_divers_11) REPONSE(res_divers_12)

#undef REPONSE

void Question::on_res_pb_5_clicked()
{
    activerCasesTraitement(true);
    // This is the code resultatQuestion tests to reopen the five boxes when the screen is built
    // again.
    setPb_3(QStringLiteral("1"));
}

void Question::on_res_pb_6_clicked()
{
    activerCasesTraitement(false);
    for (QCheckBox *c : { ui->res_pb_7, ui->res_pb_8, ui->res_pb_9, ui->res_pb_10, ui->res_pb_11 })
        c->setChecked(false);
    setPb_3(QStringLiteral("2"));
    // Unticking by code emits no clicked signal, so repondre does not run and the five stored
    // answers have to be emptied here.
    for (auto ecrire : { setPb_4, setPb_5, setPb_6, setPb_7, setPb_8 })
        ecrire(QString(""));
}

void Question::on_res_soin_13_clicked()
{
    activerReponseStress(true);
    setSoin_7(QStringLiteral("1"));
}

void Question::on_res_soin_14_clicked()
{
    activerReponseStress(false);
    decocher(ui->res_soin_15);
    decocher(ui->res_soin_16);
    setSoin_7(QStringLiteral("2"));
    // Emptied along with the two buttons, so that no stress answer remains in the session once its
    // parent is answered with code 2.
    setSoin_8(QString(""));
}

void Question::onCommencerClicked()
{
    const QString id = getIdClient();
    // Checked before the save, since the answers are stored under this id. Both failures below
    // leave the screen open and the session answers unchanged.
    if (!idClientValide(id)) {
        qWarning() << "Question: no client row for idClient" << id;
        QMessageBox::critical(this, tr("Error::"),
                              tr("Ce client est introuvable : le questionnaire n'est pas enregistré."));
        return;
    }
    QString erreur;
    if (!enregistrerQuestionnaire(id, lireReponses(), &erreur)) {
        qWarning() << "Question save error:" << erreur;
        QMessageBox::critical(this, tr("Error::"), erreur);
        return;
    }
    // Set only once the save has worked; from then on this screen opens in view mode.
    setParcours(QStringLiteral("questionRempli"));
    ouvrirEcran<Consultation>(this);
}

void Question::on_retour_clicked()
{
    // Both view-mode values reach this test, but only "question" returns to the client file;
    // "questionRempli" goes to the home page, as edit mode does.
    if (getParcours() == QLatin1String("question"))
        ouvrirEcran<FicheClient>(this);
    else
        ouvrirEcran<HomePage>(this);
}

void Question::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}
