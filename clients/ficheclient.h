#ifndef FICHECLIENT_H
#define FICHECLIENT_H

#include "ui/mafenetre.h"

class QLabel;
class QPushButton;
class myButton;

namespace Ui {
class FicheClient;
}

// The current client's file: identity, care sessions with their tick boxes,
// the two bilan panels, the before/after photos, and the way to the client's
// other screens. Redrawn from the session state, the database and the client
// folder by refresh().
class FicheClient : public mafenetre
{
    Q_OBJECT

public:
    explicit FicheClient(QWidget *parent = nullptr);
    ~FicheClient() override;

public slots:
    void on_retour_clicked();
    void on_deplier_clicked();
    void refresh();
    void AfficherHistorique();
    void onCommencerClicked();
    void onResetClicked();
    void onSuppFicheClicked();
    void onVoirquestionnaireClicked();
    void onModifierClicked();
    void afficherBilan1();
    void afficherBilan2();
    void on_supp_av_ap_clicked();
    void img1_bilan1();
    void img2_bilan1();
    void img3_bilan1();
    void img4_bilan1();
    void img5_bilan1();
    void img1_bilan2();
    void img2_bilan2();
    void img3_bilan2();
    void img4_bilan2();
    void img5_bilan2();
    void img_Avant();
    void img_Apres();
    void on_bilan_1_send_clicked();
    void on_bilan_1_print_clicked();
    void onAjouterClicked();
    void debloquerQuestion();
    void on_bilan_1_voir_clicked();
    void on_bilan_2_voir_clicked();
    void on_bilan_2_print_clicked();
    void on_bilan_2_send_clicked();

    // Tick box of the session stored in RecoSoin row ligne (its rowid): marks
    // it done now, or back to not done, then refreshes.
    void toggleSessionDone(qlonglong ligne);

private:
    void connecterPhotos();
    void afficherPhotosAvantApres();
    void afficherIdentite();
    // Opens a protected action behind the access code.
    void demanderCode(const QString &action);
    // One bilan panel: its five thumbnails, its three buttons, and whether
    // its placeholder is scaled like a thumbnail.
    struct Panneau
    {
        QLabel *images[5];
        QPushButton *boutons[3];
        bool placeholderAjuste;
        void (*ecrireChemin)(QString);
    };
    // Shows the bilan folder's pictures and enables the buttons, or the
    // placeholders with the buttons disabled when dossier is empty.
    void afficherPanneau(const Panneau &panneau, const QString &dossier);
    void voirBilan(int source);
    void imprimerBilan(int source);
    // Opens the e-mail screen over the client file, attaching that bilan's report.
    void envoyerBilan(int source);

    // Writes the picture of image to fichier, sets the three photo selectors
    // and opens the photo viewer on it.
    void choisirPhoto(QLabel *image, const QString &fichier, int bilan1, int bilan2, int avantApres);

    Ui::FicheClient *ui;
    myButton *boutonQuestionnaire;
    bool photosConnectees;
};

#endif // FICHECLIENT_H
