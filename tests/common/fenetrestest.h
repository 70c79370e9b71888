#ifndef FENETRESTEST_H
#define FENETRESTEST_H

// Windows, touch buttons and message boxes as the screen tests meet them.

#include <QColor>
#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

class QWidget;
class mafenetre;
class myButton;

// The child of parent named nom, of class T, at any depth; nullptr for none.
template <class T>
T *enfantNomme(const QObject *parent, const QString &nom)
{
    return parent ? parent->findChild<T *>(nom) : nullptr;
}

// Waits until fenetre has emitted OkToclose() since it was shown (300 ms
// after: the hand-over moment), then runs what that queued and the deletions
// it asked for. False when the signal does not come within delai ms.
bool attendreOkToclose(mafenetre *fenetre, int delai = 3000);

// Runs the deletions asked for with deleteLater().
void viderSuppressionsDifferees();

// The touch button directly over fenetre whose text is texte, or nullptr.
myButton *boutonTactile(QWidget *fenetre, const QString &texte);

// The only touch button directly over fenetre; nullptr for none or several.
myButton *seulBoutonTactile(QWidget *fenetre);

// Class names of the visible dialogs directly over parent, in creation order.
QStringList fenetresOuvertes(QWidget *parent);

// Class names of the visible dialogs directly over parent, sorted.
QStringList fenetresOuvertesTriees(QWidget *parent);

// The text of the "message" field of fenetre, "<no message>" without one.
QString texteMessage(QWidget *fenetre);

// A finger on the screen at p: the window routes it to whatever lies there.
void toucher(QWidget *fenetre, QPoint p);

// A shown 1280x800 top-level widget at (0, 0) standing for the splash; caller owns it.
QWidget *nouvelleRacine();

// Deletes every top-level widget a test left behind.
void supprimerFenetresRestantes();

// Runs the application's event loop; ends it with code 3 after delaiSecours ms.
int executerApplication(int delaiSecours);

// Presses OK (or else rejects) in every modal message box while it lives, recording each.
class BoitesMessages
{
public:
    struct Boite
    {
        QString titre;
        QString texte;
        QMessageBox::Icon icone;
        Qt::TextFormat format;
        int boutons;
        QWidget *parent;
    };

    BoitesMessages();

    QList<Boite> vues;

private:
    void repondre();

    QTimer m_minuterie;
};

// A message box that fermerProchainMessage closed, as it was shown.
struct Message
{
    bool vu = false;
    QWidget *parent = nullptr;
    QString titre;
    QString texte;
    QColor fond;
};

// Accepts the next visible top-level message box as it shows, keeping what it said.
void fermerProchainMessage(Message *message);

#endif // FENETRESTEST_H
