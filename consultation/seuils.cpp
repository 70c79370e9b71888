/*
 * Loads the two analysis thresholds, falling back to defaults instead of failing. The path version
 * creates a missing file, opens it and passes it to the device version, which picks the line to
 * use; valeurSeuil() then checks each field alone, so one bad value does not discard the other.
 */
#include "consultation/seuils.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

constexpr int SEUIL_MIN = 1;
constexpr int SEUIL_MAX = 1000;

void creerFichierSeuils(const QString &chemin)
{
    QFile fichier(chemin);
    // A failure here is only logged; the reading that follows copes with a missing or empty file
    // by using the defaults.
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(SEUILS_DEFAUT) != SEUILS_DEFAUT.size())
        qWarning() << "cannot create" << chemin << ":" << fichier.errorString();
}

// A threshold of 0 would count nearly every pixel: out of range means default.
int valeurSeuil(const QString &champ, int defaut, const char *nom)
{
    bool nombre = false;
    // blanks around the number are allowed
    const int valeur = champ.toInt(&nombre, 10);
    if (nombre && valeur >= SEUIL_MIN && valeur <= SEUIL_MAX)
        return valeur;
    // Only the first 40 characters of the field are quoted, which bounds the message when a field
    // is very long.
    qWarning().noquote() << QStringLiteral("threshold file: %1 threshold \"%2\" refused "
                                           "(a whole number from %3 to %4), %5 used")
                                .arg(QLatin1String(nom), champ.left(40))
                                .arg(SEUIL_MIN)
                                .arg(SEUIL_MAX)
                                .arg(defaut);
    return defaut;
}

} // namespace

Seuils lireSeuil(const QString &chemin)
{
    if (!QFileInfo::exists(chemin))
        creerFichierSeuils(chemin);

    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const Seuils defaut;
        qWarning().noquote() << QStringLiteral("threshold file %1 cannot be read (%2), %3 and %4 used")
                                    .arg(chemin, fichier.errorString())
                                    .arg(defaut.sebum)
                                    .arg(defaut.pellicules);
        return defaut;
    }
    return lireSeuil(fichier);
}

Seuils lireSeuil(QIODevice &fichier)
{
    QStringList derniere;
    QTextStream flux(&fichier);
    while (!flux.atEnd()) {
        const QStringList champs = flux.readLine().split(QLatin1Char(';'));
        // Later lines replace earlier ones, even with bad fields: after "70;90", a line "200;abc"
        // gives 200 and the default 128, not 90, while "100" alone has one field and is skipped.
        if (champs.size() >= 2)
            derniere = champs;
    }
    const Seuils defaut;
    if (derniere.isEmpty()) {
        qWarning().noquote() << QStringLiteral("threshold file: no line \"sebum;dandruff\", %1 and %2 used")
                                    .arg(defaut.sebum)
                                    .arg(defaut.pellicules);
        return defaut;
    }
    return Seuils { valeurSeuil(derniere.at(0), defaut.sebum, "sebum"),
                    valeurSeuil(derniere.at(1), defaut.pellicules, "dandruff") };
}
