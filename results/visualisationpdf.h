#ifndef VISUALISATIONPDF_H
#define VISUALISATIONPDF_H

#include "ui/mafenetre.h"

class QLabel;
class QPushButton;
class MyScroll;

// Full-screen overlay showing the first page of the report chosen by
// sourcePdf (1 bilan 1, 2 bilan 2, 3 the running consultation's), scrolled by
// dragging. A report that cannot be read leaves a message in the page area.
class VisualisationPDF : public mafenetre
{
    Q_OBJECT

public:
    explicit VisualisationPDF(QWidget *parent = nullptr);
    ~VisualisationPDF() override;

    // The file shown ("" for an unknown source).
    QString chemin() const { return path; }

public slots:
    void on_deplier_clicked();
    void on_retour_clicked();

private:
    struct Widgets
    {
        QPushButton *retour;
        QPushButton *deplier;
        QLabel *logo;
        MyScroll *scrollArea;
        QWidget *scrollAreaWidgetContents;
        QLabel *pdf;
        QLabel *fond_ecran;
    };

    void construire();

    QString path;
    Widgets *widgets;
};

// Opens the viewer over ecran on the report of source: a wait screen first,
// removed once the viewer is built. The viewer, shown.
VisualisationPDF *ouvrirVisualisation(QWidget *ecran, int source);

#endif // VISUALISATIONPDF_H
