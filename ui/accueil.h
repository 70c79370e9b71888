#ifndef ACCUEIL_H
#define ACCUEIL_H

#include <QDialog>
#include <QPointer>

class PopUp;

namespace Ui {
class Accueil;
}

// Splash screen: opens the home screen after 3 s and stays underneath every
// screen, their common ancestor, until the program ends.
class Accueil : public QDialog
{
    Q_OBJECT

public:
    explicit Accueil(QWidget *parent = nullptr);
    ~Accueil() override;

    // A start-up message: shown over the splash at once, and kept above the
    // home screen once that opens, so that it can be read and acknowledged.
    // While one is open a further call only raises it.
    void signalerAuDemarrage(const QString &message);

public slots:
    void FinduTimer();

private:
    Ui::Accueil *ui;
    QPointer<PopUp> m_avis;
};

#endif // ACCUEIL_H
