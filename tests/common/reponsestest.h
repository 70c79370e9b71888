#ifndef REPONSESTEST_H
#define REPONSESTEST_H

// The questionnaire answers of the session state, read and written in bulk.

#include <QString>
#include <QStringList>
#include <QVector>

// One answer: its column name in table Question and its session accessors.
struct AccesReponse
{
    QString nom;
    QString (*lire)();
    void (*ecrire)(QString);
};

// The 33 answers in table Question's column order, kept apart from the program's list.
const QVector<AccesReponse> &accesReponses();

// The 33 session answers in that order.
QStringList reponsesSession();

// Writes valeur into all 33 session answers.
void ecrireToutesLesReponses(const QString &valeur);

#endif // REPONSESTEST_H
