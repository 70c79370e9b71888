#ifndef FICHIERCATALOGUE_H
#define FICHIERCATALOGUE_H

// The catalogue files: one product a line, 17 fields separated by ";", no
// quoting; read, never written.

#include <QString>
#include <QVector>

#include <array>
#include <optional>

class QPixmap;

constexpr int CHAMPS_CATALOGUE = 17;

// One line of the catalogue, fields named as the catalogue's own columns.
struct ProduitCatalogue
{
    QString id;
    QString Gamme;
    QString Nom;
    QString Contenance;
    QString Etape;
    QString Cible;
    QString Actions;
    QString Ingredient;
    std::array<QString, 5> Actif;
    QString Propriete;
    QString Descriptif;
    QString Utilisation;
    QString Image;
};

// "./CatalogueEN.html" when anglais, else "./CatalogueFR.html".
QString cheminCatalogue(bool anglais);

// The file of the interface language now in force (langue 1 is English).
QString cheminCatalogueLangue();

// One line without its end of line, split at every ";": the record, or
// nothing when it holds fewer than 17 fields (an empty line among them).
// Fields after the 17th are ignored.
std::optional<ProduitCatalogue> lireLigneCatalogue(const QString &ligne);

// Every record of the file's bytes, in file order, lines that are not
// records passed over. A byte-order mark decides the encoding; without one
// the locale's codec is used.
QVector<ProduitCatalogue> lireCatalogueOctets(const QByteArray &octets);

// Reads the file afresh; a missing or unreadable file gives no record and
// is logged once.
QVector<ProduitCatalogue> lireCatalogue(const QString &chemin);

// The last record whose Gamme is cle and, unless nom is null, whose Nom is
// nom: whole fields, exact and case-sensitive.
std::optional<ProduitCatalogue> dernierProduit(const QVector<ProduitCatalogue> &produits,
                                               const QString &cle, const QString &nom = QString());

// Rich text of an ingredient box: the active's name in bold, its text on the
// next line. An active without ":" leaves the box empty.
QString texteIngredient(const QString &actif);

// The line key of catalogue line 1 VERADIS ... 5 TALVIK; empty otherwise.
QString cleGamme(int gamme);

// The product number that cell 1 to 8 of a product list sets; 0 otherwise.
int numeroProduitCellule(int cellule);

// The product-type name of product number 1 to 8 in the interface
// language (context FicheProduit); a null string otherwise.
QString nomTypeProduit(int numero);

// The product picture at chemin; a null pixmap, logged once, when it cannot
// be read.
QPixmap imageProduit(const QString &chemin);

#endif // FICHIERCATALOGUE_H
