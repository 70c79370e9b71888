/*
 * Starts a 300 ms one-shot timer at each show; when it ends, OkToclose tells connected windows
 * that this one is up.
 */
#include "ui/mafenetre.h"

#include <QDebug>
#include <QTimer>

mafenetre::mafenetre(QWidget *parent)
    : QDialog(parent, Qt::Window)
{
    qDebug() << "creation ma fenetre";
    if (parent)
        qDebug() << "PARENT PARENT = " << parent->metaObject()->className();
}

mafenetre::~mafenetre()
{
    qDebug() << "destruction ma fenetre";
}

void mafenetre::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_okTocloseEmis = false;
    // With this as context, a window destroyed within the 300 ms never gets the call.
    QTimer::singleShot(300, this, &mafenetre::FinduTimer);
}

void mafenetre::FinduTimer()
{
    qDebug() << "fin du timer";
    m_okTocloseEmis = true;
    emit OkToclose();
}
