#ifndef INSTANTANE_H
#define INSTANTANE_H

// Snapshots of the gauges and the radar for the report.

#include <QString>

class QWidget;

// Gives the widget a white background, renders it whole at its own size,
// children included, and saves it under chemin (format from the suffix).
// The save's outcome is returned; the screens go on either way.
bool enregistrerInstantane(QWidget *widget, const QString &chemin);

#endif // INSTANTANE_H
