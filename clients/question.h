/*
 * Declares the questionnaire screen, whose answer slots are linked to the form's buttons by name.
 * Four of those slots also open or close dependent answers; the others share one body, repondre.
 * The private methods form one pair for each mode, first styling the buttons and then filling in
 * the answers, and the constructor runs just one pair.
 */
#ifndef QUESTION_H
#define QUESTION_H

#include "ui/mafenetre.h"

class QAbstractButton;
class myButton;

namespace Ui {
class Question;
}

// The client's hair questionnaire: edit mode with answer buttons and
// COMMENCER, or view mode showing the answers as text. Every tap changes the
// session-state answers; COMMENCER stores them as the client's row.
class Question : public mafenetre
{
    Q_OBJECT

public:
    explicit Question(QWidget *parent = nullptr);
    ~Question() override;

public slots:
    // Connected by hand, because its button is created in the constructor and is not part of the
    // form.
    void onCommencerClicked();

private slots:
    void on_retour_clicked();
    void on_deplier_clicked();
    // In these slots the part between on_ and _clicked must equal the button's object name, or Qt
    // makes no connection.
    void on_res_pb_1_clicked();
    void on_res_pb_2_clicked();
    void on_res_pb_3_clicked();
    void on_res_pb_4_clicked();
    // This slot opens the boxes res_pb_7 to res_pb_11, and the next one closes them and clears
    // their answers.
    void on_res_pb_5_clicked();
    void on_res_pb_6_clicked();
    void on_res_pb_7_clicked();
    void on_res_pb_8_clicked();
    void on_res_pb_9_clicked();
    void on_res_pb_10_clicked();
    void on_res_pb_11_clicked();
    void on_res_pb_12_clicked();
    void on_res_pb_13_clicked();
    void on_res_pb_14_clicked();
    void on_res_pb_15_clicked();
    void on_res_mode_1_clicked();
    void on_res_mode_2_clicked();
    void on_res_mode_3_clicked();
    void on_res_mode_4_clicked();
    void on_res_mode_5_clicked();
    void on_res_mode_6_clicked();
    void on_res_mode_7_clicked();
    void on_res_mode_8_clicked();
    void on_res_mode_9_clicked();
    void on_res_mode_10_clicked();
    void on_res_mode_11_clicked();
    void on_res_mode_12_clicked();
    void on_res_soin_1_clicked();
    void on_res_soin_2_clicked();
    void on_res_soin_3_clicked();
    void on_res_soin_4_clicked();
    void on_res_soin_5_clicked();
    void on_res_soin_6_clicked();
    void on_res_soin_7_clicked();
    void on_res_soin_8_clicked();
    void on_res_soin_9_clicked();
    void on_res_soin_10_clicked();
    void on_res_soin_11_clicked();
    void on_res_soin_12_clicked();
    // Works with the next slot in the same way, for res_soin_15 and res_soin_16.
    void on_res_soin_13_clicked();
    void on_res_soin_14_clicked();
    void on_res_soin_15_clicked();
    void on_res_soin_16_clicked();
    void on_res_etat_1_clicked();
    void on_res_etat_2_clicked();
    void on_res_etat_3_clicked();
    void on_res_etat_4_clicked();
    void on_res_etat_5_clicked();
    void on_res_etat_6_clicked();
    void on_res_etat_7_clicked();
    void on_res_etat_8_clicked();
    void on_res_divers_1_clicked();
    void on_res_divers_2_clicked();
    void on_res_divers_3_clicked();
    void on_res_divers_4_clicked();
    void on_res_divers_5_clicked();
    void on_res_divers_6_clicked();
    void on_res_divers_7_clicked();
    void on_res_divers_8_clicked();
    void on_res_divers_9_clicked();
    void on_res_divers_10_clicked();
    void on_res_divers_11_clicked();
    void on_res_divers_12_clicked();

private:
    // Edit mode: this styles the buttons, then resultatQuestion checks those that match the
    // session.
    void initQuestion();
    void resultatQuestion();
    // View mode: this hides the indicators, then visualisationQuestionnaire turns the buttons into
    // text.
    void initQuestion1();
    void visualisationQuestionnaire();

    // Stores the code of the answer widget that was tapped.
    void repondre(QAbstractButton *bouton);
    QAbstractButton *bouton(const QString &objet) const;
    void activerCasesTraitement(bool actives);
    void activerReponseStress(bool active);

    // Owned by the screen: created in the constructor and deleted in the destructor.
    Ui::Question *ui;
    myButton *boutonCommencer;
};

#endif // QUESTION_H
