#ifndef ACCUEIL_H
#define ACCUEIL_H

#include <QDialog>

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

public slots:
    void FinduTimer();

private:
    Ui::Accueil *ui;
};

#endif // ACCUEIL_H
