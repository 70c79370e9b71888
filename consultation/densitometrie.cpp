/*
 * Counts hairs from touches on the photo and turns the count into a graded density. The three
 * kinds of mark share one code path through the marques table, whose rows point to the buttons,
 * counters and label lists of their kind. A mode button selects a row, Mouse_Pressed adds a digit
 * and its hairs, and a clear button takes back all marks of one kind; both then recompute the
 * density and its highlighted line. The session receives the result in enregistrer, once the image
 * has been written.
 */
#include "consultation/densitometrie.h"
#include "ui_densitometrie.h"

#include "app/cheminstravail.h"
#include "app/session.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

const QString PHOTO = cheminPhoto(1);
const QString IMAGE_RESULTAT = cheminAnalyse(NOM_DENSITE);
const QString STYLE_LIGNE_CHOISIE = QStringLiteral(
    "QLabel { font:20pt Helvetica Neue; background-color: #98d09e; color: white;}");
const QString STYLE_LIGNE = QStringLiteral(
    "QLabel { font:20pt Helvetica Neue; background-color: transparent; color: white;}");

// Used as indexes into marques and as loop bounds, so the values must stay 0, 1 and 2.
enum { SIMPLE, DOUBLE, TRIPLE };

} // namespace

Densitometrie::Densitometrie(QWidget *parent)
    : EcranMesure(parent, 1)
    , ui(new Ui::Densitometrie)
{
    ui->setupUi(this);

    // The rows hold pointers into the form, so they are filled after setupUi, and pointers to this
    // object's own counters and lists, so a change made through a row changes the members
    // themselves.
    marques[SIMPLE] = { ui->btn_simple, ui->raz_simple, "1", "QLabel { color : #57D53B; }", 1,
                        ":/images/btn_simple_check.png", ":/images/btn_simple_uncheck.png",
                        &nbSimple, &indexSimple, &marquesSimples };
    marques[DOUBLE] = { ui->btn_double, ui->raz_double, "2", "QLabel { color : red; }", 2,
                        ":/images/btn_double_check.png", ":/images/btn_double_uncheck.png",
                        &nbDouble, &indexDouble, &marquesDoubles };
    // raz_double_2 is the clear button of the triple marks, despite its name.
    marques[TRIPLE] = { ui->btn_triple, ui->raz_double_2, "3", "QLabel { color : blue; }", 3,
                        ":/images/btn_triple_check.png", ":/images/btn_triple_uncheck.png",
                        &nbTriple, &indexTriple, &marquesTriples };

    // Opening the screen already withdraws the done flag; it comes back only when the measurement
    // is recorded.
    setDensiteFaite(QString());
    ui->nom_client->setText(ligneClient());
    connect(ui->img_densite, &mQLabel::Mouse_Pressed, this, &Densitometrie::Mouse_Pressed);
    ui->densite_0->setText(QStringLiteral("0"));
    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/fond_densite.jpg")));
    ui->img_densite->setPixmap(chargerPhoto(PHOTO));

    for (const Marque &marque : marques) {
        marque.effacer->setEnabled(false);
        marque.effacer->setIcon(QIcon(QStringLiteral(":/images/fermer.png")));
        marque.mode->setIcon(QIcon(QString::fromLatin1(marque.iconeNonChoisie)));
    }
    preparerBoutons(ui->comparatif, ui->valider);
    // With no marks yet, this highlights the level that a density of 0 falls into.
    Resultat_Densite();
}

Densitometrie::~Densitometrie()
{
    delete ui;
}

void Densitometrie::choisirMode(int kind)
{
    for (int k = SIMPLE; k <= TRIPLE; ++k) {
        const Marque &marque = marques[k];
        // The pressed look of the button is the only record of the current mode: Mouse_Pressed
        // reads it with isDown. It holds because clicked is emitted after Qt has released the
        // button. Setting it for all three buttons keeps at most one mode in force.
        const bool choisi = k == kind;
        marque.mode->setDown(choisi);
        marque.effacer->setEnabled(choisi);
        marque.mode->setIcon(
            QIcon(QString::fromLatin1(choisi ? marque.iconeChoisie : marque.iconeNonChoisie)));
    }
}

void Densitometrie::on_btn_simple_clicked()
{
    choisirMode(SIMPLE);
}

void Densitometrie::on_btn_double_clicked()
{
    choisirMode(DOUBLE);
}

void Densitometrie::on_btn_triple_clicked()
{
    choisirMode(TRIPLE);
}

void Densitometrie::Mouse_Pressed()
{
    // one hidden label more in every list, so the one at each index exists
    for (const Marque &marque : marques) {
        // Each list grows by one label per touch while an index grows only when its own kind is
        // used, so an index stays below the length of its list. After two single marks and one
        // double, each list has three labels and the indexes are 2, 1 and 0. The labels are
        // children of the screen and are deleted with it.
        auto *label = new QLabel(QString::fromLatin1(marque.texte), this);
        label->hide();
        marque.labels->append(label);
    }

    QFont police(QStringLiteral("Helvetica Neue"), 18, 50, false);
    for (const Marque &marque : marques) {
        // With no mode chosen the loop changes nothing, so the touch adds no hairs.
        if (!marque.mode->isDown())
            continue;
        nbCheveux += marque.cheveux;
        *marque.compte += marque.cheveux;
        // After a clear the index starts again at 0 and old labels are used again, which is why
        // text, position and style are set at each touch.
        QLabel *label = marque.labels->at(*marque.index);
        label->setFont(police);
        label->setText(QString::fromLatin1(marque.texte));
        // the photo label lies at 122, 162: the digit is about centred on the touch
        label->move(ui->img_densite->posX + 115, ui->img_densite->posY + 150);
        label->show();
        label->setStyleSheet(QString::fromLatin1(marque.style));
        marque.effacer->setEnabled(true);
        ++*marque.index;
    }
    // afficherDensite must come first: it updates densite, which Resultat_Densite grades.
    afficherDensite();
    Resultat_Densite();
}

void Densitometrie::effacerMarques(int kind)
{
    const Marque &marque = marques[kind];
    // The labels stay in the list with empty text, ready to be used again.
    for (QLabel *label : *marque.labels)
        label->setText(QString());
    // Has to happen before the counter is reset below. With 4 single marks and 3 double ones the
    // total is 10; clearing the doubles takes off 6 and leaves 4.
    nbCheveux -= *marque.compte;
    afficherDensite();
    Resultat_Densite();
    marque.effacer->setEnabled(false);
    marque.mode->setIcon(QIcon(QString::fromLatin1(marque.iconeNonChoisie)));
    // touching a clear button ends the mode in force, whatever the focus does
    for (const Marque &autre : marques)
        autre.mode->setDown(false);
    *marque.compte = 0;
    *marque.index = 0;
}

void Densitometrie::on_raz_simple_clicked()
{
    effacerMarques(SIMPLE);
}

void Densitometrie::on_raz_double_clicked()
{
    effacerMarques(DOUBLE);
}

void Densitometrie::on_raz_double_2_clicked()
{
    effacerMarques(TRIPLE);
}

void Densitometrie::afficherDensite()
{
    // The full value is kept for grading and only the display is rounded down: 18 hairs at 8.3
    // give 149.4, shown as 149.
    densite = nbCheveux * facteur;
    ui->densite_0->setText(QString::number(std::floor(densite), 'g', 6));
}

void Densitometrie::Resultat_Densite()
{
    const Niveau niveau = niveauDensite(densite);
    // Grade 1 belongs to densite_3 and grade 3 to densite_1, the reverse of the widget numbers.
    QLabel *lignes[] = { ui->densite_3, ui->densite_2, ui->densite_1 };
    for (int note = 1; note <= 3; ++note)
        lignes[note - 1]->setStyleSheet(note == niveau.note ? STYLE_LIGNE_CHOISIE : STYLE_LIGNE);
}

bool Densitometrie::enregistrer()
{
    // the marks are labels of their own: the result image is the bare photo
    if (!enregistrerImage(ui->img_densite->pixmap(Qt::ReturnByValue), IMAGE_RESULTAT))
        return false;
    setRecoProduitValide(0);
    Resultat_Densite();
    const Niveau niveau = niveauDensite(densite);
    setLibelleDensite(niveau.libelle);
    setNiveauDensite(niveau.niveau);
    setNoteDensite(niveau.note);
    setDensiteFaite(QStringLiteral("true"));
    // The stored value is the whole number on display, while the level above comes from the
    // unrounded density.
    setValeurDensite(ui->densite_0->text().toDouble());
    return true;
}
