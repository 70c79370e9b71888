/*
 * Shows a message with an OK button that setMessage creates, so that call is needed for the button
 * to exist. OK ends in done(Accepted), which hides the dialog and emits accepted(); montrerPopUp
 * runs the whole sequence and returns without waiting for the answer.
 */
#include "ui/popup.h"
#include "ui_popup.h"

#include "ui/cadrepopup.h"
#include "ui/mybutton.h"

#include <QShowEvent>

PopUp::PopUp(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::PopUp)
{
    ui->setupUi(this);
    appliquerCadrePopUp(this);
}

PopUp::~PopUp()
{
    delete ui;
}

void PopUp::setMessage(const QString &texte)
{
    ui->message->setText(texte);
    auto *ok = new myButton(this, tr("OK"), QRect(220, 200, 125, 50));
    ok->setVisible(true);
    ok->setActifBleu();
    connect(ok, &QPushButton::released, this, &PopUp::close);
}

void PopUp::showEvent(QShowEvent *event)
{
    // the base window skips the dialog's own placement
    if (!event->spontaneous())
        centrerSurParent(this);
    mafenetre::showEvent(event);
}

PopUp *montrerPopUp(QWidget *parent, const QString &message)
{
    auto *popUp = new PopUp(parent);
    popUp->setMessage(message);
    popUp->setModal(true);
    popUp->show();
    return popUp;
}

// QWidget::close is not virtual: a call through a QWidget pointer takes the ordinary closing path,
// not this one.
bool PopUp::close()
{
    done(QDialog::Accepted);
    return true;
}
