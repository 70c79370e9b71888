#include "app/ressources.h"

#include <QtGlobal>

void initialiserRessources()
{
    Q_INIT_RESOURCE(vlm_images);
    Q_INIT_RESOURCE(vlm_lang);
}
