#ifndef ACCUEILCLIENT_H
#define ACCUEILCLIENT_H

#include "ui/mafenetre.h"

class QTranslator;

namespace Ui {
class AccueilClient;
}

// Home screen: new client, client list, side menu and the two language flags.
class AccueilClient : public mafenetre
{
    Q_OBJECT

public:
    explicit AccueilClient(QWidget *parent = nullptr);
    ~AccueilClient() override;

public slots:
    void on_nouveau_client_clicked();
    void on_liste_client_clicked();
    void on_menu_clicked();
    void on_drapeau_fr_clicked();
    void on_drapeau_en_clicked();

protected:
    // Re-translates the captions when a translator is installed or removed.
    void changeEvent(QEvent *event) override;

private:
    // Makes t the screen's translator, dropping the unused one it replaces.
    void adopterTraducteur(QTranslator *t);

    Ui::AccueilClient *ui;
    // Not owned once installed: the session records it and it outlives the screen.
    QTranslator *m_traducteur;
};

#endif // ACCUEILCLIENT_H
