/*
 * Carries the slots that the client forms have in common and leaves the way back and the save
 * itself to the subclass, through retourner and enregistrer. A subclass constructor registers its
 * fields first and installs the button after that, because the enabling rule works on both.
 */
#include "clients/ecranformulaireclient.h"

#include "clients/messagesclient.h"
#include "ui/menuderoulant.h"
#include "ui/mybutton.h"
#include "ui/transition.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

EcranFormulaireClient::EcranFormulaireClient(QWidget *parent)
    : mafenetre(parent)
{
}

void EcranFormulaireClient::initialiserChamps(const ChampsClient &champs)
{
    m_champs = champs;
}

void EcranFormulaireClient::installerBoutonEnregistrer(const QString &texte)
{
    m_boutonEnregistrer = creerBoutonEnregistrer(this, texte);
    connect(m_boutonEnregistrer, &QPushButton::released, this,
            &EcranFormulaireClient::on_suivant_clicked);
    debloquerSuivant();
}

// metaObject() is virtual, so className() names the subclass, EditClient for example, and the
// message is looked up among that screen's translations.
bool EcranFormulaireClient::naissanceAcceptee()
{
    if (dateNaissanceValide(m_champs.naissance->text()))
        return true;
    // the text is translated in the screen's own context
    montrerInformation(this, QCoreApplication::translate(metaObject()->className(), TEXTE_DATE_INVALIDE));
    return false;
}

void EcranFormulaireClient::on_retour_clicked()
{
    retourner();
}

void EcranFormulaireClient::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}

void EcranFormulaireClient::on_fleche_clicked()
{
    m_champs.marque->showPopup();
}

void EcranFormulaireClient::on_marque_currentTextChanged(const QString &arg1)
{
    m_champs.champMarque->setText(arg1);
}

void EcranFormulaireClient::on_nom_textChanged(const QString &arg1)
{
    // Emptying one name is enough to block the button. Filling one only asks for unblocking, and
    // all the fields are passed along so that the other name can count as well.
    if (arg1.isEmpty())
        bloquerSuivant();
    else
        debloquerSuivant();
}

void EcranFormulaireClient::on_prenom_textChanged(const QString &arg1)
{
    on_nom_textChanged(arg1);
}

void EcranFormulaireClient::debloquerSuivant()
{
    debloquerBouton(m_boutonEnregistrer, m_champs);
}

void EcranFormulaireClient::bloquerSuivant()
{
    bloquerBouton(m_boutonEnregistrer, m_champs);
}

void EcranFormulaireClient::on_suivant_clicked()
{
    enregistrer();
}
