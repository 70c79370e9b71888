/*
 * Gives the client forms one implementation of their look, their save-button rule and their
 * reading, working through the widget pointers gathered in ChampsClient. No form state is kept
 * here: each call reads the widgets as they are. habillerFormulaire prepares the widgets and
 * creerBoutonEnregistrer supplies a button that starts disabled. debloquerBouton and bloquerBouton
 * then switch that button, one direction each. lireFormulaire finally copies the fields into an
 * IdentiteClient.
 */
#include "clients/formulaireclient.h"

#include "clients/fondclient.h"
#include "ui/legendes.h"
#include "ui/mybutton.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

const char STYLE_RADIO[] =
    "QRadioButton { color : #ffffff; font: 18pt Helvetica Neue;}"
    "QRadioButton::indicator::unchecked{ image: url(:/images/btn_radiobutton_uncheck.png);}"
    "QRadioButton::indicator::checked{ image: url(:/images/btn_radiobutton_check.png);}";

const char STYLE_LISTE[] = "QListView::item {border-bottom : 1px solid #525558;color: #525558;}"
                           "QListView::item:selected {order-bottom: 1px solid #525558;"
                           "color: #525558;}";

// A touch released on a caption chooses its radio button, as a touch on the
// button itself does.
class LegendeCliquable : public QObject
{
public:
    // The caption is the parent, so the filter is deleted with it and the caller need not keep the
    // pointer. The radio button is not owned and must live as long as the caption can receive
    // touches.
    LegendeCliquable(QLabel *legende, QRadioButton *bouton)
        : QObject(legende)
        , m_bouton(bouton)
    {
        legende->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::MouseButtonRelease) {
            auto *souris = static_cast<QMouseEvent *>(evenement);
            auto *legende = static_cast<QWidget *>(objet);
            // The position is relative to the caption, so a finger that slides off before lifting
            // chooses nothing: on a caption 100 wide, a release at x = 120 is passed on.
            if (souris->button() == Qt::LeftButton && legende->rect().contains(souris->pos())
                && m_bouton->isEnabled()) {
                // click() also emits the button's clicked() signal, which setChecked() would not
                // do.
                m_bouton->click();
                return true;
            }
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    QRadioButton *m_bouton;
};

bool civiliteChoisie(const ChampsClient &c)
{
    return c.femme->isChecked() || c.homme->isChecked();
}

} // namespace

void appliquerMasques(const ChampsClient &champs)
{
    // text() drops the mask's blanks but keeps its slashes: an untouched field gives "//", and a
    // lone 5 in the first place gives "5//", which dateNaissanceValide refuses.
    champs.naissance->setInputMask(QString::fromLatin1(MASQUE_NAISSANCE));
    champs.codepostal->setInputMask(QString::fromLatin1(MASQUE_CODE_POSTAL));
}

void habillerFormulaire(const ChampsClient &champs, const char *contexte,
                        const QString &styleMarque)
{
    champs.femme->setStyleSheet(QString::fromLatin1(STYLE_RADIO));
    champs.homme->setStyleSheet(QString::fromLatin1(STYLE_RADIO));
    new LegendeCliquable(champs.txtFemme, champs.femme);
    new LegendeCliquable(champs.txtHomme, champs.homme);
    // the civility heading runs over the corner of the menu button
    laisserPasserLesTouches({ champs.txtCivilite });

    QComboBox *marque = champs.marque;
    auto *vue = new QListView(marque);
    marque->setView(vue);
    const QFont police(QStringLiteral("Helvetica Neue"), 18);
    marque->setFont(police);
    vue->setFont(police);
    marque->setStyleSheet(styleMarque);
    vue->setStyleSheet(QString::fromLatin1(STYLE_LISTE));
    // lineEdit() is null unless the combo box is editable. Read-only, it still shows the chosen
    // answer but takes no typing.
    if (QLineEdit *champ = marque->lineEdit()) {
        champ->setAlignment(Qt::AlignRight);
        champ->setReadOnly(true);
    }
    marque->setLayoutDirection(Qt::RightToLeft);
    // addItems appends, so dressing the same form twice would list each answer twice.
    marque->addItems(reponsesConnaissance(contexte));

    champs.retour->setIcon(QIcon(QStringLiteral(":/images/icone_fleche_back.jpg")));
    champs.retour->setIconSize(QSize(72, 72));
    champs.fleche->setIcon(QIcon(QStringLiteral(":/images/icone_fleche.jpg")));
    champs.fleche->setIconSize(QSize(47, 29));
    champs.logo->setPixmap(QPixmap(QStringLiteral(":/images/petit_logo.png")));
    champs.fondEcran->setPixmap(dessinerFondClient(true));
}

myButton *creerBoutonEnregistrer(QWidget *fenetre, const QString &texte)
{
    auto *bouton = new myButton(fenetre, texte, QRect(1070, 663, 156, 50));
    // A child created after its parent is on screen stays hidden until shown.
    bouton->show();
    bouton->setEnabled(false);
    bouton->setInactif();
    return bouton;
}

void debloquerBouton(myButton *bouton, const ChampsClient &champs)
{
    // This test and the one in bloquerBouton are opposites, so after an edit both can be called in
    // either order. With a civility and nom but an empty prenom, this one returns and
    // bloquerBouton disables.
    if (!bouton
        || !identiteComplete(civiliteChoisie(champs), champs.nom->text(), champs.prenom->text()))
        return;
    bouton->setActifVert();
    bouton->setEnabled(true);
}

void bloquerBouton(myButton *bouton, const ChampsClient &champs)
{
    if (!bouton
        || identiteComplete(civiliteChoisie(champs), champs.nom->text(), champs.prenom->text()))
        return;
    bouton->setInactif();
    bouton->setEnabled(false);
}

IdentiteClient lireFormulaire(const ChampsClient &champs, const char *contexte)
{
    // Values are matched to IdentiteClient by position, and all are QString: reordering its fields
    // would swap columns without a compile error.
    return { civiliteStockee(champs.femme->isChecked(), champs.homme->isChecked(), contexte),
             champs.nom->text(),
             champs.prenom->text(),
             champs.naissance->text(),
             champs.adresse->text(),
             champs.codepostal->text(),
             champs.ville->text(),
             champs.telephone->text(),
             champs.email->text(),
             champs.champMarque->text() };
}
