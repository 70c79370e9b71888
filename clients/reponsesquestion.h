#ifndef REPONSESQUESTION_H
#define REPONSESQUESTION_H

// The 33 questionnaire answers: their widgets, their codes and their saving
// as the client's single row of table Question.

#include <QString>
#include <QStringList>
#include <QVector>

enum class GenreReponse {
    OuiNon,      // "1" oui, "2" non
    QuatreChoix, // "1" to "4", reading order of the 2 x 2 group
    Case         // "1" ticked, "0" unticked
};

struct ReponseQuestion {
    QString nom;         // session value and column of table Question
    GenreReponse genre;
    QStringList boutons; // answer widgets, in the order of their codes
    QString (*lire)();
    void (*ecrire)(QString);
};

// The answers in the column order of table Question.
const QVector<ReponseQuestion> &reponsesQuestionnaire();

// The answer an answer widget belongs to (index in reponsesQuestionnaire())
// and its position among the answer's widgets; false for another name.
bool trouverBoutonReponse(const QString &objet, int *reponse, int *position);

// The code a tap on the widget at position stores; coche is the state of a
// check box after the tap.
QString codeReponse(GenreReponse genre, int position, bool coche);

// The position of the answer widget that a stored code stands for, or -1
// when the code names none (unanswered, or a value this program never
// writes). A check box is at 0 when its code is "1".
int positionCode(const ReponseQuestion &reponse, const QString &code);

// True for the civilities of a man, which shorten the questionnaire.
bool civiliteMasculine(const QString &civilite);

// The 33 answers of the session state, in column order.
QStringList lireReponses();

// Stores the answers as the client's row: updates it when the client has
// one, inserts it when the lookup finds none. A lookup that fails to run
// writes nothing. False with the database's error text on failure.
bool enregistrerQuestionnaire(const QString &idClient, const QStringList &reponses,
                              QString *erreur);

#endif // REPONSESQUESTION_H
