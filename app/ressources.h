#ifndef RESSOURCES_H
#define RESSOURCES_H

// Registers the compiled-in resources (":/images/", ":/photos_produits_gris/",
// ":/lang_files/"), which live in the static code library.
void initialiserRessources();

#endif // RESSOURCES_H
