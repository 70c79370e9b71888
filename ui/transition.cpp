/*
 * Hands over from one window to the next through OkToclose: what is being replaced stays until the
 * new window has been up for 300 ms, except a covered screen in remplacerEcranCouvert, which
 * closes at once. Where a function both connects and shows, it connects first, since the show
 * starts the timer.
 */
#include "ui/transition.h"

#include "ui/progresswidget.h"

#include <QCoreApplication>

void afficherEcran(QWidget *ecran)
{
    ecran->setWindowModality(Qt::ApplicationModal);
    ecran->showFullScreen();
}

void passerLaMain(QWidget *courant, mafenetre *suivant)
{
    QObject::connect(suivant, &mafenetre::OkToclose, courant, &QWidget::close, connexionRelais);
    afficherEcran(suivant);
}

ProgressWidget *afficherAttente(QWidget *courant, const QString &phrase)
{
    auto *attente = new ProgressWidget(courant);
    attente->setModal(true);
    attente->set_label(phrase);
    attente->wait_screen();
    attente->raise();
    // Lets the wait screen paint now, because the caller's long work will keep the event loop from
    // running; other pending events are handled here too.
    QCoreApplication::processEvents();
    return attente;
}

void finirAttente(mafenetre *suivant, ProgressWidget *attente, QWidget *courant,
                  Qt::ConnectionType typeAttente)
{
    QObject::connect(suivant, &mafenetre::OkToclose, attente, &QObject::deleteLater, typeAttente);
    if (courant)
        QObject::connect(suivant, &mafenetre::OkToclose, courant, &QWidget::close, connexionRelais);
}

void remplacerEcranCouvert(QWidget *popUp, QWidget *ecranCouvert, mafenetre *suivant,
                           const std::function<void()> &avantAffichage)
{
    QObject::connect(suivant, &mafenetre::OkToclose, popUp, &QWidget::close, connexionRelais);
    if (avantAffichage)
        avantAffichage();
    afficherEcran(suivant);
    if (ecranCouvert)
        ecranCouvert->close();
    else
        popUp->close();
}
