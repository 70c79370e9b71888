/*
 * Builds the SQL of table Question from one vector of columns, which pairs each column name with
 * the session getter and setter of that answer. Since the four statements walk the same vector,
 * their column lists and placeholders stay in step.
 */
#include "app/tablequestion.h"

#include <QStringList>

namespace {

QStringList nomsColonnes(const QString &suffixe = QString())
{
    QStringList noms;
    for (const ColonneQuestion &c : colonnesQuestion())
        noms << c.nom + suffixe;
    return noms;
}

} // namespace

// The variable's name becomes the column's name: pb_1 gives "pb_1", getPb_1, setPb_1. Renaming a
// session variable therefore renames its column.
#define VLM_COLONNE(var, Name) { QStringLiteral(#var), get##Name, set##Name },

const QVector<ColonneQuestion> &colonnesQuestion()
{
    static const QVector<ColonneQuestion> colonnes { VLM_SESSION_REPONSES(VLM_COLONNE) };
    return colonnes;
}

#undef VLM_COLONNE

QString sqlCreationQuestion()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS Question (idClient integer, %1)")
        .arg(nomsColonnes(QStringLiteral(" text")).join(QStringLiteral(", ")));
}

QString sqlLectureQuestion()
{
    return QStringLiteral("SELECT %1 FROM Question WHERE idClient = ?")
        .arg(nomsColonnes().join(QStringLiteral(", ")));
}

QString sqlInsertionQuestion()
{
    // Starts with the mark for idClient; the 33 answers bring it to 34.
    QStringList marques(QStringLiteral("?"));
    for (int i = 0; i < colonnesQuestion().size(); ++i)
        marques << QStringLiteral("?");
    return QStringLiteral("INSERT INTO Question (idClient, %1) VALUES (%2)")
        .arg(nomsColonnes().join(QStringLiteral(", ")), marques.join(QStringLiteral(", ")));
}

QString sqlMiseAJourQuestion()
{
    return QStringLiteral("UPDATE Question SET %1 WHERE idClient = ?")
        .arg(nomsColonnes(QStringLiteral(" = ?")).join(QStringLiteral(", ")));
}
