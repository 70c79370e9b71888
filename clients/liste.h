#ifndef LISTE_H
#define LISTE_H

#include "ui/mafenetre.h"

#include <QModelIndex>

namespace Ui {
class Liste;
}

class QAbstractItemModel;

// Client list and search: touching a row loads that client and opens the
// client file.
class Liste : public mafenetre
{
    Q_OBJECT

public:
    explicit Liste(QWidget *parent = nullptr);
    ~Liste() override;

private slots:
    void AfficherClient();
    void on_retour_clicked();
    void on_listeClient_clicked(const QModelIndex &index);
    void onToutClicked();
    void on_lineEdit_textChanged(const QString &arg1);
    void on_deplier_clicked();
    void QuestionnaireVide();

private:
    // Logs and shows a failed list statement (once the screen is up when
    // differerErreur).
    void signalerErreurListe(const QString &erreur, bool differerErreur);
    // Puts modele in listeClient, releasing the previous one.
    void montrerModele(QAbstractItemModel *modele);
    // listeClient's vertical bar, shown in the strip of listeClient_2.
    void preterBarreDefilement();

    Ui::Liste *ui;
};

#endif // LISTE_H
