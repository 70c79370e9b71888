#ifndef IMAGEETIQUETTE_H
#define IMAGEETIQUETTE_H

// Pictures of labels that scale their contents. Every screen is a new
// window, so a label scaled its picture again at each opening; a label whose
// size nothing can change gets it already scaled, kept in the pixmap cache.

#include <QPixmap>
#include <QSize>

#include <functional>

class QLabel;

// The picture source scaled to taille the way a label with scaled contents
// scales it when painting; kept under cle for the next call.
QPixmap imageALaTaille(const QString &cle, const QSize &taille, const std::function<QPixmap()> &source);

// Where etiquette paints a scaled picture, when nothing can change it: a
// fixed size, or a geometry no layout manages. Empty otherwise.
QSize tailleImageFixe(const QLabel *etiquette);

// etiquette shows the picture of chemin, read by charger (QPixmap's own
// reading by default) when it is not kept yet.
void poserImage(QLabel *etiquette, const QString &chemin,
                const std::function<QPixmap(const QString &)> &charger = {});

#endif // IMAGEETIQUETTE_H
