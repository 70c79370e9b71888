#ifndef POPUPQUITTER_H
#define POPUPQUITTER_H

#include "ui/mafenetre.h"

namespace Ui {
class PopUpQuitter;
}

// Confirmation of a side-menu entry (the entry is in choixMenu). Its parent
// is the side menu; the screen under the menu is the one it replaces.
class PopUpQuitter : public mafenetre
{
    Q_OBJECT

public:
    explicit PopUpQuitter(QWidget *parent = nullptr);
    ~PopUpQuitter() override;

    void setMessage(const QString &texte);

signals:
    void clicOui();

public slots:
    void onOuiClicked();
    void onNonClicked();

private:
    QWidget *ecranCouvert() const;
    void remplacerEcran(mafenetre *suivant);

    Ui::PopUpQuitter *ui;
};

#endif // POPUPQUITTER_H
