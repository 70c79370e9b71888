/*
 * Renders a widget into an off-screen pixmap, then removes the old file and writes the new one; a
 * failed removal is only logged, and the result is that of the write.
 */
#include "results/instantane.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QWidget>

bool enregistrerInstantane(QWidget *widget, const QString &chemin)
{
    // Replaces the widget's own style sheet and stays in force afterwards.
    widget->setStyleSheet(QStringLiteral("background-color: white;"));
    QPixmap image(widget->size());
    widget->render(&image, QPoint(0, 0), QRegion(widget->rect()),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // an earlier picture must not outlive a failed save
    QFile::remove(chemin);
    if (QFileInfo::exists(chemin))
        qWarning() << "old snapshot not removed:" << chemin;
    const bool ecrit = image.save(chemin);
    if (!ecrit)
        qWarning() << "snapshot not written:" << chemin;
    return ecrit;
}
