#include "popupquitter.h"

// skeleton until the pop-ups are built
PopUpQuitter::PopUpQuitter(QWidget *parent)
    : mafenetre(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

PopUpQuitter::~PopUpQuitter() = default;

void PopUpQuitter::setMessage(const QString &) {}

void PopUpQuitter::onOuiClicked() {}

void PopUpQuitter::onNonClicked()
{
    close();
}
