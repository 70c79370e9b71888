/*
 * Finds, touches and closes windows on behalf of the screen tests. Searches stay among direct
 * children, so what belongs to a screen laid over another is not mistaken for the lower one's.
 * Message boxes block their caller in a nested event loop, so they are answered from timers, which
 * must be started before the call that opens the box.
 */
#include "tests/common/fenetrestest.h"

#include "ui/mafenetre.h"
#include "ui/mybutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

myButton *boutonTactile(QWidget *fenetre, const QString &texte)
{
    const auto boutons = fenetre->findChildren<myButton *>(QString(), Qt::FindDirectChildrenOnly);
    for (myButton *bouton : boutons) {
        if (bouton->text() == texte)
            return bouton;
    }
    return nullptr;
}

myButton *seulBoutonTactile(QWidget *fenetre)
{
    const auto boutons = fenetre->findChildren<myButton *>(QString(), Qt::FindDirectChildrenOnly);
    return boutons.size() == 1 ? boutons.first() : nullptr;
}

QStringList fenetresOuvertes(QWidget *parent)
{
    QStringList noms;
    const auto enfants = parent->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
    for (QDialog *enfant : enfants) {
        // className() gives the name from the meta-object, so a class without Q_OBJECT shows up
        // under its base's name.
        if (enfant->isVisible())
            noms << QString::fromLatin1(enfant->metaObject()->className());
    }
    return noms;
}

QStringList fenetresOuvertesTriees(QWidget *parent)
{
    QStringList noms = fenetresOuvertes(parent);
    noms.sort();
    return noms;
}

QString texteMessage(QWidget *fenetre)
{
    auto *message = fenetre->findChild<QTextEdit *>(QStringLiteral("message"));
    return message ? message->toPlainText() : QStringLiteral("<no message>");
}

void toucher(QWidget *fenetre, QPoint p)
{
    // Goes through the native window, so fenetre must be a top-level widget already shown, and p
    // is in its coordinates.
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
}

QWidget *nouvelleRacine()
{
    auto *racine = new QWidget;
    racine->setGeometry(0, 0, 1280, 800);
    racine->show();
    return racine;
}

void supprimerFenetresRestantes()
{
    const auto restes = QApplication::topLevelWidgets();
    for (QWidget *w : restes)
        delete w;
}

int executerApplication(int delaiSecours)
{
    QTimer secours;
    secours.setSingleShot(true);
    // A result of 3 tells the test that the loop had to be stopped. The timer is local, so it
    // can't fire once exec() has returned.
    QObject::connect(&secours, &QTimer::timeout, [] { QCoreApplication::exit(3); });
    secours.start(delaiSecours);
    return QApplication::exec();
}

BoitesMessages::BoitesMessages()
{
    m_minuterie.setInterval(20);
    QObject::connect(&m_minuterie, &QTimer::timeout, [this] { repondre(); });
    m_minuterie.start();
}

void BoitesMessages::repondre()
{
    auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!boite || !boite->isVisible())
        return;
    // Recorded before the answer, since the box may be destroyed once it closes.
    vues << Boite { boite->windowTitle(), boite->text(), boite->icon(), boite->textFormat(),
                    int(boite->buttons().size()), boite->parentWidget() };
    if (QAbstractButton *ok = boite->button(QMessageBox::Ok))
        ok->click();
    else
        boite->reject();
}

void fermerProchainMessage(Message *message)
{
    // The timer must outlive this call, so it belongs to qApp and runs until a box is met. message
    // is written at that moment and must still exist then.
    auto *minuterie = new QTimer(qApp);
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, message] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            if (!boite || !boite->isVisible())
                continue;
            message->vu = true;
            message->parent = boite->parentWidget();
            message->titre = boite->windowTitle();
            message->texte = boite->text();
            // Grabbed while the box is still shown; the pixel near the corner gives its background
            // colour.
            message->fond = boite->grab().toImage().pixelColor(2, 2);
            boite->accept();
            // Deferred because this code is running inside the timer's own signal.
            minuterie->deleteLater();
            return;
        }
    });
    minuterie->start(20);
}

bool attendreOkToclose(mafenetre *fenetre, int delai)
{
    if (!fenetre)
        return false;
    QSignalSpy signal(fenetre, &mafenetre::OkToclose);
    // The flag covers a signal sent before the spy existed; waiting alone would then miss it and
    // run the full delay.
    if (!fenetre->okTocloseEmis() && !signal.wait(delai))
        return false;
    // the queued hand-over connections, then the deletions they asked for
    QCoreApplication::processEvents();
    viderSuppressionsDifferees();
    return true;
}

void viderSuppressionsDifferees()
{
    // processEvents() alone does not run deferred deletions, so they are sent by type. The second
    // call handles what the destructors posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
