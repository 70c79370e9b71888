#ifndef ECRANFORMULAIRECLIENT_H
#define ECRANFORMULAIRECLIENT_H

// What the new-client and edit-client screens share: their fields, the
// "ENREG." button and its enabling rule, the side menu, the list of answers,
// and the ways out behind retour and ENREG.

#include "clients/formulaireclient.h"
#include "ui/mafenetre.h"

class EcranFormulaireClient : public mafenetre
{
    Q_OBJECT

public slots:
    void on_retour_clicked();
    void on_deplier_clicked();
    void on_fleche_clicked();
    void on_marque_currentTextChanged(const QString &arg1);
    void on_nom_textChanged(const QString &arg1);
    void on_prenom_textChanged(const QString &arg1);
    void on_suivant_clicked();

protected slots:
    void debloquerSuivant();
    void bloquerSuivant();

protected:
    explicit EcranFormulaireClient(QWidget *parent);

    // The form's fields; called right after setupUi, before anything that
    // can change a field.
    void initialiserChamps(const ChampsClient &champs);
    // Shows "ENREG." (texte, translated by the screen), pressed by
    // on_suivant_clicked, and applies the enabling rule once.
    void installerBoutonEnregistrer(const QString &texte);

    // Where retour leads.
    virtual void retourner() = 0;
    // What ENREG. does.
    virtual void enregistrer() = 0;

    // False, after telling the user, when the birth date is not valid.
    bool naissanceAcceptee();

    const ChampsClient &champs() const { return m_champs; }
    myButton *boutonEnregistrer() const { return m_boutonEnregistrer; }

private:
    ChampsClient m_champs {};
    myButton *m_boutonEnregistrer = nullptr;
};

#endif // ECRANFORMULAIRECLIENT_H
