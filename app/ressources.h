#ifndef RESSOURCES_H
#define RESSOURCES_H

// Registers the compiled-in resources (":/images/", ":/photos_produits_gris/",
// ":/lang_files/"), which live in the static code library. Once the
// application object exists, the pixmap cache holds ten full-screen pictures,
// so the screens opened in turn find their pictures decoded.
void initialiserRessources();

// Before the application object exists: windows are drawn by the raster
// engine alone. No screen uses OpenGL, and a window that may hold an OpenGL
// widget makes the window system load its OpenGL driver (with Mesa, LLVM:
// about 50 MB resident) when the first screen opens.
void dessinerSansOpenGL();

// At start: a freed picture (a full-screen one is 4 MB) goes back to the
// system. glibc otherwise raises its mmap threshold at the first one freed
// and serves the next ones from the heap, which kept about 40 MB free but
// held after each consultation.
void rendreImagesAuSysteme();

#endif // RESSOURCES_H
