/*
 * Scales a label's picture ahead of painting and keeps the result in the application-wide pixmap
 * cache. poserImage() asks tailleImageFixe() for the painted size; an empty answer sends the
 * picture to the label as read. Otherwise imageALaTaille() looks it up by size, file date, file
 * length and path, and calls the reader only on a miss.
 */
#include "ui/imageetiquette.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPixmapCache>

QPixmap imageALaTaille(const QString &cle, const QSize &taille, const std::function<QPixmap()> &source)
{
    const QString cleTaille = QStringLiteral("vlm_taille:%1x%2:").arg(taille.width()).arg(taille.height()) + cle;
    QPixmap image;
    if (QPixmapCache::find(cleTaille, &image))
        return image;
    const QPixmap entiere = source();
    // Neither case is cached here, so a picture that could not be read is tried again at the next
    // call.
    if (entiere.isNull() || entiere.size() == taille)
        return entiere;
    // as QLabel does for scaled contents, so the label finds it at its size
    image = QPixmap::fromImage(entiere.toImage().scaled(taille, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QPixmapCache::insert(cleTaille, image);
    return image;
}

QSize tailleImageFixe(const QLabel *etiquette)
{
    const QWidget *parent = etiquette->parentWidget();
    const bool fixe = etiquette->minimumSize() == etiquette->maximumSize() || (parent && !parent->layout());
    if (!etiquette->hasScaledContents() || !fixe || etiquette->devicePixelRatioF() != 1.0)
        return QSize();
    const int marge = etiquette->margin();
    // The margin counts on both sides: a 100 x 50 contents rectangle with a margin of 5 gives 90 x
    // 40.
    return etiquette->contentsRect().adjusted(marge, marge, -marge, -marge).size();
}

void poserImage(QLabel *etiquette, const QString &chemin, const std::function<QPixmap(const QString &)> &charger)
{
    const auto lire = [&] { return charger ? charger(chemin) : QPixmap(chemin); };
    const QSize taille = tailleImageFixe(etiquette);
    if (taille.isEmpty()) {
        etiquette->setPixmap(lire());
        return;
    }
    // a file replaced on disk is another picture, as for QPixmap's own cache
    const QFileInfo fichier(chemin);
    const QString cle = QStringLiteral("%1:%2:").arg(fichier.lastModified().toMSecsSinceEpoch()).arg(fichier.size()) + chemin;
    etiquette->setPixmap(imageALaTaille(cle, taille, lire));
}
