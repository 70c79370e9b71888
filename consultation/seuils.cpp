#include "consultation/seuils.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

void creerFichierSeuils(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) || fichier.write(SEUILS_DEFAUT) != SEUILS_DEFAUT.size())
        qWarning() << "cannot create" << chemin << ":" << fichier.errorString();
}

} // namespace

std::optional<Seuils> lireSeuil(const QString &chemin)
{
    if (!QFileInfo::exists(chemin))
        creerFichierSeuils(chemin);

    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    return lireSeuil(fichier);
}

std::optional<Seuils> lireSeuil(QIODevice &fichier)
{
    std::optional<Seuils> seuils;
    QTextStream flux(&fichier);
    while (!flux.atEnd()) {
        const QStringList champs = flux.readLine().split(QLatin1Char(';'));
        if (champs.size() < 2)
            continue;
        // toInt gives 0 for a field that is not a number; blanks around it are allowed
        seuils = Seuils { champs.at(0).toInt(nullptr, 10), champs.at(1).toInt(nullptr, 10) };
    }
    return seuils;
}
