#ifndef DISPOSITIONFICHE_H
#define DISPOSITIONFICHE_H

// How a product sheet lays out its ingredient boxes, its natural-origin
// gauge and the patch over the emblem, by care line and product number.

#include <QRect>
#include <QString>
#include <QVector>

#include <optional>

struct DispositionFiche
{
    int jauge = -1;              // natural-origin share; -1 leaves the gauge as it is
    QVector<int> hauteurs;       // heights of the first boxes, placed down the column
    int actifsVisibles = 5;      // boxes from this index on are hidden
    bool jaugeMasquee = false;   // gauge and its caption hidden
    bool fgaVisible = false;     // the patch over the emblem
};

// The layout for product number produit of the line with key cle; nothing
// for VERADIS with a number outside 1 to 8 (the sheet then keeps its form).
// The other lines always hide the fifth box; TALVIK ignores the number.
std::optional<DispositionFiche> dispositionFiche(const QString &cle, int produit);

// Where box index (0 to 4) goes when the boxes above have the given heights:
// x 930, width 314, from y 102, each 28 pixels below the one before.
QRect placeIngredient(const QVector<int> &hauteurs, int index);

#endif // DISPOSITIONFICHE_H
