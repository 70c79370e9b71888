#ifndef RESSOURCES_H
#define RESSOURCES_H

// Registers the compiled-in resources (":/images/", ":/photos_produits_gris/",
// ":/lang_files/"), which live in the static code library. Once the
// application object exists, the pixmap cache holds ten full-screen pictures,
// so the screens opened in turn find their pictures decoded.
void initialiserRessources();

#endif // RESSOURCES_H
