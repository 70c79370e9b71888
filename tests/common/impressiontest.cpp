/*
 * Answers the print dialog from a repeating timer, which still fires in the dialog's own event
 * loop while the opening call is blocked.
 */
#include "tests/common/impressiontest.h"

#include <QApplication>
#include <QPrintDialog>
#include <QTimer>

void surDialogueImpression(const std::function<void(QPrintDialog *)> &action)
{
    auto *minuterie = new QTimer(qApp);
    QObject::connect(minuterie, &QTimer::timeout, [=] {
        auto *dialogue = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialogue)
            return;
        minuterie->deleteLater();
        action(dialogue);
    });
    minuterie->start(20);
}
