#ifndef POPUPQUITTER_H
#define POPUPQUITTER_H

#include "mafenetre.h"

// Confirmation of a side-menu entry (the entry is in choixMenu).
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
};

#endif // POPUPQUITTER_H
