#ifndef TEXTESURLIGNE_H
#define TEXTESURLIGNE_H

// Texts fitted to boxes drawn for another font: the substitute fonts are a
// little taller and wider than the ones the forms were drawn with.

class QLabel;
class QString;
class QTextEdit;

// Shows texte on one line in the box, ended by "…" when too long (the whole
// text then as tooltip); the box neither wraps nor scrolls, and cuts the text
// again when it is resized.
void afficherSurUneLigne(QTextEdit *boite, const QString &texte);

// A one-line title whose box is lower than its font's line: the capitals are
// placed at the top of the box, so that none is cut; a text a little wider
// than the box is set slightly smaller, a much wider one ends with "…" (the
// whole text as tooltip). Called after each setText.
void ajusterTitre(QLabel *titre);

#endif // TEXTESURLIGNE_H
