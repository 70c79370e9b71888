#include "fuzz/cibles.h"

#include "platform/analyse.h"
#include "app/basededonnees.h"
#include "platform/cameradecodage.h"
#include "catalogue/fichiercatalogue.h"
#include "app/reglages.h"
#include "results/reglesreco.h"
#include "clients/reponsesquestion.h"
#include "clients/requetesclient.h"
#include "app/ressources.h"
#include "app/tablequestion.h"
#include "consultation/seuils.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <cstdlib>

namespace {

QByteArray octets(const uint8_t *donnees, size_t taille)
{
    return QByteArray(reinterpret_cast<const char *>(donnees), int(taille));
}

QTemporaryDir &dossierTravail()
{
    static QTemporaryDir dossier;
    return dossier;
}

QString cheminTravail(const QString &nom)
{
    return dossierTravail().filePath(nom);
}

void ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile fichier(chemin);
    if (fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fichier.write(contenu);
}

// The threshold file, as the hub reads it.
void seuils(const uint8_t *donnees, size_t taille)
{
    QByteArray contenu = octets(donnees, taille);
    QBuffer tampon(&contenu);
    tampon.open(QIODevice::ReadOnly | QIODevice::Text);
    lireSeuil(tampon);
}

// The deployment file's "key=value" lines.
void deploiement(const uint8_t *donnees, size_t taille)
{
    lireDeploiement(octets(donnees, taille));
}

// The rules file, against the level words that open its first line, so that
// lines can match.
void regles(const uint8_t *donnees, size_t taille)
{
    QByteArray contenu = octets(donnees, taille);
    const QStringList mots = QString::fromUtf8(contenu.left(contenu.indexOf('\n'))).split(QLatin1Char(';'));
    const auto mot = [&mots](int i) { return i < mots.size() ? mots.at(i) : QString(); };
    const NiveauxMesures niveaux { mot(0), mot(1), mot(2), mot(3), mot(4) };
    QBuffer tampon(&contenu);
    tampon.open(QIODevice::ReadOnly | QIODevice::Text);
    if (const std::optional<Eligibilite> eligibilite = lireRegles(tampon, niveaux))
        choisirPaire(*eligibilite);
}

// A catalogue file, and what the screens take from its records.
void catalogue(const uint8_t *donnees, size_t taille)
{
    const QVector<ProduitCatalogue> produits = lireCatalogueOctets(octets(donnees, taille));
    for (const ProduitCatalogue &p : produits) {
        for (const QString &actif : p.Actif)
            texteIngredient(actif);
    }
    for (int gamme = 1; gamme <= 5; ++gamme)
        dernierProduit(produits, cleGamme(gamme), nomTypeProduit(gamme));
}

// One Motion-JPEG frame.
void mjpeg(const uint8_t *donnees, size_t taille)
{
    decoderMjpeg(donnees, taille);
}

// One YUYV frame: width, height and line length as three 16-bit little-endian
// numbers, then the frame's bytes.
void yuyv(const uint8_t *donnees, size_t taille)
{
    if (taille < 6)
        return;
    const auto nombre = [donnees](int i) { return int(donnees[i]) | int(donnees[i + 1]) << 8; };
    decoderYuyv(donnees + 6, taille - 6, nombre(0), nombre(2), nombre(4));
}

// A field of the stored answers: "NULL" is SQL NULL, "i:" an integer, "r:" a
// real, "b:" a blob, anything else text.
QVariant valeurStockee(const QByteArray &champ)
{
    if (champ == "NULL")
        return QVariant(QVariant::String);
    const QByteArray reste = champ.mid(2);
    if (champ.startsWith("i:"))
        return reste.toLongLong();
    if (champ.startsWith("r:"))
        return reste.toDouble();
    if (champ.startsWith("b:"))
        return reste;
    return QString::fromUtf8(champ);
}

// An in-memory database with the program's table, and the statement that
// stores one row of answers.
QSqlQuery *insertionQuestionnaire()
{
    if (!QSqlDatabase::database().isOpen()) {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        base.setDatabaseName(QStringLiteral(":memory:"));
        if (!base.open())
            return nullptr;
    }
    if (!createQuestionTable())
        return nullptr;
    auto *q = new QSqlQuery;
    if (!q->prepare(sqlInsertionQuestion()))
        return nullptr;
    return q;
}

// The answer codes of one stored row (one field a line, in column order;
// missing fields are NULL) read back into the session, and the answer widget
// each code checks.
void questionnaire(const uint8_t *donnees, size_t taille)
{
    static QSqlQuery *const insertion = insertionQuestionnaire();
    if (!insertion)
        return;
    QSqlQuery().exec(QStringLiteral("DELETE FROM Question"));
    const QList<QByteArray> champs = octets(donnees, taille).split('\n');
    const int nombre = reponsesQuestionnaire().size();
    insertion->addBindValue(1);
    for (int i = 0; i < nombre; ++i)
        insertion->addBindValue(i < champs.size() ? valeurStockee(champs.at(i)) : QVariant(QVariant::String));
    insertion->exec();

    chargerQuestionnaire(QStringLiteral("1"));
    for (const ReponseQuestion &r : reponsesQuestionnaire()) {
        const int choisi = positionCode(r, r.lire());
        if (choisi < -1 || choisi >= r.boutons.size())
            abort();
    }
}

// The analysis on any bytes given as the photo.
void analyse(const uint8_t *donnees, size_t taille)
{
    const QByteArray photo = QFile::encodeName(cheminTravail(QStringLiteral("photo.bmp")));
    const QByteArray sortie = QFile::encodeName(cheminTravail(QStringLiteral("sortie.bmp")));
    ecrire(QString::fromLocal8Bit(photo), octets(donnees, taille));
    Sebum(photo.constData(), 90, sortie.constData());
    Squame(photo.constData(), 128, sortie.constData());
}

const QHash<QString, CibleFuzz> &cibles()
{
    static const QHash<QString, CibleFuzz> toutes {
        { QStringLiteral("seuils"), seuils },
        { QStringLiteral("deploiement"), deploiement },
        { QStringLiteral("questionnaire"), questionnaire },
        { QStringLiteral("analyse"), analyse },
        { QStringLiteral("regles"), regles },
        { QStringLiteral("catalogue"), catalogue },
        { QStringLiteral("mjpeg"), mjpeg },
        { QStringLiteral("yuyv"), yuyv },
    };
    return toutes;
}

} // namespace

CibleFuzz cibleFuzz(const QString &nom)
{
    return cibles().value(nom, nullptr);
}

QStringList nomsCiblesFuzz()
{
    QStringList noms = cibles().keys();
    noms.sort();
    return noms;
}

void preparerCiblesFuzz()
{
    initialiserRessources();
    dossierTravail();
}
