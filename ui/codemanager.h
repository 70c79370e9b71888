#ifndef CODEMANAGER_H
#define CODEMANAGER_H

#include "ui/mafenetre.h"

class myButton;

namespace Ui {
class CodeManager;
}

// Access-code overlay: a dimmed full-window dialog with a masked code field.
// On the right code it acts on actionEnCours: "parametres" opens the settings
// screen, "reset" and "fiche" ask for confirmation of the deletion. After
// three wrong codes in a row every overlay of the run refuses tries for a
// while (EssaisCode), a right code included.
class CodeManager : public mafenetre
{
    Q_OBJECT

public:
    explicit CodeManager(QWidget *parent = nullptr);
    ~CodeManager() override;

    // Replaces the prompt, shown centred.
    void setMessage(const QString &texte);

public slots:
    void debloquerBoutons();
    void onValiderClicked();
    void on_text_code_textChanged(const QString &arg1);
    void onAnnulerClicked();

private:
    bool codeAccepte(const QString &saisi) const;
    // "Too many wrong codes" with the time left.
    QString messageBlocage(int secondes) const;
    // The message over the covered screen; the overlay closes.
    void refuser(const QString &message);

    Ui::CodeManager *ui;
    myButton *m_annuler;
    myButton *m_valider;
};

#endif // CODEMANAGER_H
