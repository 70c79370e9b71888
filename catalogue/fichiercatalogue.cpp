/*
 * Reads the product catalogue, a text file with one product per line and fields separated by
 * semicolons, and holds the number tables that the catalogue screens share. A file goes from
 * lireCatalogue to lireCatalogueOctets, which hands each line to lireLigneCatalogue;
 * dernierProduit then searches the rows. The tables turn session numbers into the keys and names
 * that this search compares exactly, so they must match the file's text.
 */
#include "catalogue/fichiercatalogue.h"

#include "app/session.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QSet>
#include <QTextCodec>
#include <QTextStream>

namespace {

// Product-type names by product number, the French names of the catalogue.
const char *const NOMS_TYPES[] = {
    QT_TRANSLATE_NOOP("FicheProduit", "Soin lavant"),
    QT_TRANSLATE_NOOP("FicheProduit", "Lotion stimulante"),
    QT_TRANSLATE_NOOP("FicheProduit", "Booster régénérant"),
    QT_TRANSLATE_NOOP("FicheProduit", "Sérum préparateur"),
    QT_TRANSLATE_NOOP("FicheProduit", "Spray haute tenue et protection"),
    QT_TRANSLATE_NOOP("FicheProduit", "Microfibres de kératine"),
    QT_TRANSLATE_NOOP("FicheProduit", "Complémentaire alimentaire activateur #2"),
    QT_TRANSLATE_NOOP("FicheProduit", "Complémentaire alimentaire activateur #1"),
};

// Writes the warning the first time this file is met in the run, so a
// screen opened again and again does not fill the log.
void signalerUneFois(const char *texte, const QString &chemin, const QString &erreur)
{
    static QSet<QString> dejaSignales;
    // The absolute path is the key, so two relative spellings of one file warn once. Catalogue
    // files and pictures share this set.
    const QString cle = QFileInfo(chemin).absoluteFilePath();
    if (dejaSignales.contains(cle))
        return;
    dejaSignales.insert(cle);
    qWarning().noquote() << texte << chemin << erreur;
}

} // namespace

QString cheminCatalogue(bool anglais)
{
    return anglais ? QStringLiteral("./CatalogueEN.html") : QStringLiteral("./CatalogueFR.html");
}

QString cheminCatalogueLangue()
{
    return cheminCatalogue(estAnglais());
}

std::optional<ProduitCatalogue> lireLigneCatalogue(const QString &ligne)
{
    const QStringList c = ligne.split(QLatin1Char(';'));
    // Short lines, blank ones included, are dropped and extra fields ignored. Index 16 is read
    // below, so CHAMPS_CATALOGUE must not fall under 17.
    if (c.size() < CHAMPS_CATALOGUE)
        return std::nullopt;
    ProduitCatalogue p;
    p.id = c[0];
    p.Gamme = c[1];
    p.Nom = c[2];
    p.Contenance = c[3];
    p.Etape = c[4];
    p.Cible = c[5];
    p.Actions = c[6];
    p.Ingredient = c[7];
    for (int i = 0; i < 5; ++i)
        p.Actif[i] = c[8 + i];
    p.Propriete = c[13];
    p.Descriptif = c[14];
    p.Utilisation = c[15];
    p.Image = c[16];
    return p;
}

QVector<ProduitCatalogue> lireCatalogueOctets(const QByteArray &octets)
{
    QVector<ProduitCatalogue> produits;
    QTextStream flux(octets);
    // Text is decoded with the machine's locale encoding unless a Unicode byte order mark is
    // found, which then takes over.
    flux.setCodec(QTextCodec::codecForLocale());
    flux.setAutoDetectUnicode(true);
    QString ligne;
    while (flux.readLineInto(&ligne)) {
        if (auto p = lireLigneCatalogue(ligne))
            produits << *p;
    }
    return produits;
}

QVector<ProduitCatalogue> lireCatalogue(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened looks to callers like an empty catalogue.
        signalerUneFois("catalogue file error:", chemin, fichier.errorString());
        return {};
    }
    return lireCatalogueOctets(fichier.readAll());
}

std::optional<ProduitCatalogue> dernierProduit(const QVector<ProduitCatalogue> &produits,
                                               const QString &cle, const QString &nom)
{
    // Searching from the end makes the last of several rows with the same line and name win.
    for (auto it = produits.crbegin(); it != produits.crend(); ++it) {
        if (it->Gamme == cle && (nom.isNull() || it->Nom == nom))
            return *it;
    }
    return std::nullopt;
}

QString texteIngredient(const QString &actif)
{
    // "A:b" becomes a bold A with b on the next line. Anything after a second colon is lost, and
    // text without a colon gives an empty box.
    const QStringList parties = actif.split(QLatin1Char(':'));
    if (parties.size() < 2)
        return QStringLiteral("<b></b><br>");
    return QStringLiteral("<b>") + parties[0] + QStringLiteral("</b><br>") + parties[1];
}

QString cleGamme(int gamme)
{
    static const char *const CLES[] = { "VERADIS", "SOLVANE", "MIRELLE", "OSTARA", "TALVIK" };
    return gamme >= 1 && gamme <= 5 ? QLatin1String(CLES[gamme - 1]) : QString();
}

int numeroProduitCellule(int cellule)
{
    // The first four cells map to numbers 1 to 4 only, so the same table also serves the
    // four-product lines. Any other cell gives 0, which the sheet's loaders for several products
    // refuse.
    static const int NUMEROS[] = { 3, 4, 1, 2, 8, 7, 6, 5 };
    return cellule >= 1 && cellule <= 8 ? NUMEROS[cellule - 1] : 0;
}

QString nomTypeProduit(int numero)
{
    // A null name would match any product in dernierProduit, so callers check the range before
    // searching.
    if (numero < 1 || numero > 8)
        return QString();
    // The context must stay the same as in NOMS_TYPES, or the translation is not found and the
    // French name is searched for in the English file.
    return QCoreApplication::translate("FicheProduit", NOMS_TYPES[numero - 1]);
}

QPixmap imageProduit(const QString &chemin)
{
    // A picture that fails to load is still returned, as a null pixmap, after one warning per
    // file.
    QPixmap image(chemin);
    if (image.isNull())
        signalerUneFois("product picture error:", chemin,
                        QFileInfo::exists(chemin) ? QStringLiteral("unreadable")
                                                  : QStringLiteral("missing"));
    return image;
}
