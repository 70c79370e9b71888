/*
 * Gives pop-ups their common frame and position, and gives overlays a dark veil over what they
 * cover. The veil has two forms, chosen once when appliquerVoile runs: real transparency with a
 * compositor, or otherwise a dimmed screen capture that an event filter takes when the window is
 * shown. Both functions that set up a window are meant to run before it is shown.
 */
#include "ui/cadrepopup.h"

#include "platform/compositeur.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

// black at alpha 100 of 255 over the covered screen
const QColor COULEUR_VOILE(0, 0, 0, 100);

// The size is fixed before centring, which reads it. Changing window flags hides a widget, so a
// call on a visible window would make it disappear until shown again.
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
    // window() climbs to the top-level window, so a parent nested deep in a screen still centres
    // on the whole screen window.
    if (QWidget *parent = fenetre->parentWidget())
        zone = parent->window()->frameGeometry();
    else if (QScreen *ecran = QGuiApplication::primaryScreen())
        zone = ecran->geometry();
    if (zone.isEmpty())
        return;
    // Over a 1920 x 1080 zone at the origin, a 567 x 303 pop-up goes to 960 - 283 = 677 and 540 -
    // 151 = 389.
    fenetre->move(zone.x() + zone.width() / 2 - fenetre->width() / 2,
                  zone.y() + zone.height() / 2 - fenetre->height() / 2);
}

namespace {

// Without a compositor: the veil paints the screen it covers, dimmed, as it
// was when the overlay was shown.
class VoilePeint : public QObject
{
public:
    // Being a child of the window, the filter is deleted with it.
    VoilePeint(QWidget *fenetre, QLabel *fond)
        : QObject(fenetre)
        , m_fond(fond)
    {
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // sent before the window is mapped: the screen still shows what lies beneath
        if (evenement->type() == QEvent::Show)
            peindre(static_cast<QWidget *>(objet));
        return QObject::eventFilter(objet, evenement);
    }

private:
    void peindre(QWidget *fenetre)
    {
        QScreen *ecran = fenetre->screen();
        if (!ecran)
            return;
        const QRect zone = fenetre->geometry();
        // grabWindow expects coordinates relative to the screen, while geometry() is relative to
        // the whole desktop: on a screen starting at x = 1920, a window at 1920 is captured from
        // 0.
        QPixmap dessous = ecran->grabWindow(0, zone.x() - ecran->geometry().x(),
                                            zone.y() - ecran->geometry().y(), zone.width(),
                                            zone.height());
        // When the capture fails, a plain black backdrop of the same size takes its place.
        if (dessous.isNull()) {
            dessous = QPixmap(zone.size());
            dessous.fill(Qt::black);
        }
        QPainter peintre(&dessous);
        peintre.fillRect(dessous.rect(), COULEUR_VOILE);
        peintre.end();
        m_fond->setPixmap(dessous);
    }

    QLabel *m_fond;
};

} // namespace

void appliquerVoile(QWidget *fenetre, QLabel *fond)
{
    // The name is read once, so it must be set before this call: a window named menu gets the
    // selector "QDialog#menu".
    const QString selecteur = fenetre->objectName().isEmpty()
        ? QStringLiteral("QDialog")
        : QStringLiteral("QDialog#") + fenetre->objectName();
    if (compositeurActif()) {
        fenetre->setStyleSheet(selecteur + QStringLiteral(" {background-color: transparent};"));
        fenetre->setAttribute(Qt::WA_TranslucentBackground);
        // Same colour as COULEUR_VOILE, written out for the style sheet; change both together.
        fond->setStyleSheet(QStringLiteral("QLabel {background-color: rgba(0, 0, 0, 100)};"));
        return;
    }
    fenetre->setStyleSheet(selecteur + QStringLiteral(" {background-color: black};"));
    fond->setStyleSheet(QString());
    fond->setScaledContents(true);
    new VoilePeint(fenetre, fond);
}
