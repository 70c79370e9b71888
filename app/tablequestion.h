#ifndef TABLEQUESTION_H
#define TABLEQUESTION_H

// Table Question: the client's id (integer), then one text column per
// questionnaire answer. Its creation, its reading and its writing are all
// built from the one list of answers in app/session.h, so that the columns
// stay named and ordered as in existing database files.

#include "app/session.h"

#include <QString>
#include <QVector>

struct ColonneQuestion
{
    QString nom; // column, and answer of the session state
    QString (*lire)();
    void (*ecrire)(QString);
};

// The answer columns after idClient, in the table's order.
const QVector<ColonneQuestion> &colonnesQuestion();

#define VLM_UNE_COLONNE(var, Name) +1
constexpr int NOMBRE_COLONNES_QUESTION = 0 VLM_SESSION_REPONSES(VLM_UNE_COLONNE);
#undef VLM_UNE_COLONNE

// CREATE TABLE IF NOT EXISTS of the table.
QString sqlCreationQuestion();
// The client's answers in column order; binds idClient.
QString sqlLectureQuestion();
// Binds idClient, then the answers in column order.
QString sqlInsertionQuestion();
// Binds the answers in column order, then idClient.
QString sqlMiseAJourQuestion();

#endif // TABLEQUESTION_H
