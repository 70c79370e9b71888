#ifndef FORMULAIRECLIENT_H
#define FORMULAIRECLIENT_H

// What the new-client and edit-client forms share: their widgets, their
// dressing, the reading and filling of the fields and the enabling rule of
// "ENREG.". Both Designer forms have the same objects.

#include "clients/identiteclient.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class myButton;

struct ChampsClient
{
    QLabel *fondEcran;
    QPushButton *retour;
    QPushButton *fleche;
    QRadioButton *femme;
    QRadioButton *homme;
    QLabel *txtFemme;
    QLabel *txtHomme;
    QLabel *txtCivilite;
    QLineEdit *nom;
    QLineEdit *prenom;
    QLineEdit *email;
    QLineEdit *naissance;
    QLineEdit *adresse;
    QLineEdit *ville;
    QLineEdit *codepostal;
    QLineEdit *telephone;
    QComboBox *marque;
    QLineEdit *champMarque;
    QLabel *logo;
};

template <class Ui>
ChampsClient champsClient(Ui *ui)
{
    return { ui->fond_ecran, ui->retour, ui->fleche, ui->femme, ui->homme,
             ui->txt_femme, ui->txt_homme, ui->txt_civilite, ui->nom, ui->prenom, ui->email, ui->naissance, ui->adresse,
             ui->ville, ui->codepostal, ui->telephone, ui->marque, ui->champMarque,
             ui->logo };
}

// The birth-date and postcode masks.
void appliquerMasques(const ChampsClient &champs);

// Radio-button looks (a touch on a civility's caption chooses it), the list of answers (translated in contexte, with the
// combo box's style sheet styleMarque), the pictures and the background.
void habillerFormulaire(const ChampsClient &champs, const char *contexte,
                        const QString &styleMarque);

// "ENREG." at 1070, 663, 156 x 50 on fenetre: shown, grey and disabled.
myButton *creerBoutonEnregistrer(QWidget *fenetre, const QString &texte);

// The enabling rule: green and enabled when a civility is checked and both
// names are typed; grey and disabled when one of them is missing. Each
// changes nothing otherwise, and nothing before the button exists.
void debloquerBouton(myButton *bouton, const ChampsClient &champs);
void bloquerBouton(myButton *bouton, const ChampsClient &champs);

// The ten values as typed; the civility translated in contexte, untranslated
// when it is nullptr.
IdentiteClient lireFormulaire(const ChampsClient &champs, const char *contexte);

#endif // FORMULAIRECLIENT_H
