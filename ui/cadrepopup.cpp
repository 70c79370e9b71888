#include "cadrepopup.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void appliquerCadrePopUp(QWidget *fenetre)
{
    fenetre->setFixedSize(567, 303);
    fenetre->setStyleSheet(QStringLiteral("background-color: rgb(198, 208, 235);"));
    fenetre->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTitleHint
                            | Qt::CustomizeWindowHint);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    centrerSurParent(fenetre);
}

void centrerSurParent(QWidget *fenetre)
{
    QRect zone;
    if (QWidget *parent = fenetre->parentWidget())
        zone = parent->window()->frameGeometry();
    else if (QScreen *ecran = QGuiApplication::primaryScreen())
        zone = ecran->geometry();
    if (zone.isEmpty())
        return;
    fenetre->move(zone.x() + zone.width() / 2 - fenetre->width() / 2,
                  zone.y() + zone.height() / 2 - fenetre->height() / 2);
}

void appliquerVoile(QWidget *fenetre, QWidget *fond)
{
    const QString selecteur = fenetre->objectName().isEmpty()
        ? QStringLiteral("QDialog")
        : QStringLiteral("QDialog#") + fenetre->objectName();
    fenetre->setStyleSheet(selecteur + QStringLiteral(" {background-color: transparent};"));
    fenetre->setAttribute(Qt::WA_TranslucentBackground);
    fond->setStyleSheet(QStringLiteral("QLabel {background-color: rgba(0, 0, 0, 100)};"));
}
