#ifndef POPUP_H
#define POPUP_H

#include "ui/mafenetre.h"

namespace Ui {
class PopUp;
}

// A message with one OK button.
class PopUp : public mafenetre
{
    Q_OBJECT

public:
    explicit PopUp(QWidget *parent = nullptr);
    ~PopUp() override;

    void setMessage(const QString &texte);

public slots:
    // Ends the dialog as accepted; openers that act once the message has been
    // read connect accepted().
    bool close();

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::PopUp *ui;
};

// A PopUp over parent with the message, modal and shown; parent stays open.
PopUp *montrerPopUp(QWidget *parent, const QString &message);

#endif // POPUP_H
