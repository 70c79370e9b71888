#ifndef ECRANEMAIL_H
#define ECRANEMAIL_H

#include "ui/mafenetre.h"

#include <QPointer>

class Email;
class ProgressWidget;

namespace Ui {
class EcranEmail;
}

// The e-mail overlay: recipient, subject and a letter prefilled from the
// current client; ENVOYER checks the server, the network and the fields,
// sends the report chosen by the session's e-mail source under a wait screen
// and shows the outcome, whose OK closes the screen.
class EcranEmail : public mafenetre
{
    Q_OBJECT

public:
    explicit EcranEmail(QWidget *parent = nullptr);
    ~EcranEmail() override;

public slots:
    void on_deplier_clicked();
    void on_retour_clicked();
    void on_envoyer_clicked();
    void envoyerMail();
    void onMailSent(bool success, QString lastError);
    // Takes the focus from the field that holds it (closing the on-screen
    // keyboard), then ends the screen.
    bool close();

private:
    // Logs texte and shows it; its OK closes the screen.
    void afficherMessage(const QString &texte);
    // A refusal: the wait screen goes, a pop-up says why, the fields stay.
    void refuser(const QString &texte);
    void finirAttente();

    Ui::EcranEmail *ui;
    Email *envoiEmail;
    QPointer<ProgressWidget> ecranAttente;
};

#endif // ECRANEMAIL_H
