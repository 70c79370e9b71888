#include "app/ressources.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QtGlobal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Every screen is a new window that loads its pictures again, which the
// pixmap cache then finds decoded. A full-screen background is 4,000 KB:
// Qt's default limit (10,240 KB) holds two, so the four screens at the end
// of a consultation decoded theirs at each opening.
constexpr int LIMITE_CACHE_IMAGES_KB = 40 * 1024;

// Above this size a block is mapped on its own and unmapped when freed.
constexpr int SEUIL_BLOC_MAPPE = 256 * 1024;

// The limit only holds once the application object exists.
void agrandirCacheImages()
{
    if (QPixmapCache::cacheLimit() < LIMITE_CACHE_IMAGES_KB)
        QPixmapCache::setCacheLimit(LIMITE_CACHE_IMAGES_KB);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(agrandirCacheImages)

void initialiserRessources()
{
    Q_INIT_RESOURCE(vlm_images);
    Q_INIT_RESOURCE(vlm_lang);
    if (QCoreApplication::instance())
        agrandirCacheImages();
}

void dessinerSansOpenGL()
{
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
}

void rendreImagesAuSysteme()
{
#ifdef __GLIBC__
    // a fixed threshold, which glibc then no longer raises
    mallopt(M_MMAP_THRESHOLD, SEUIL_BLOC_MAPPE);
#endif
}
