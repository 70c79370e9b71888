#ifndef INSTANTANE_H
#define INSTANTANE_H

// Snapshots of the gauges and the radar for the report.

#include <QString>

class QWidget;

// Gives the widget a white background, renders it whole at its own size,
// children included, and saves it under chemin (format from the suffix) in
// place of the file there. True when this picture is now the file; the
// caller records it, since the saving of the care plan relies on it.
bool enregistrerInstantane(QWidget *widget, const QString &chemin);

#endif // INSTANTANE_H
