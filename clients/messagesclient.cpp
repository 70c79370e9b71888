/*
 * Builds both message boxes through one helper that holds the caller until the user closes the
 * box.
 */
#include "clients/messagesclient.h"

#include <QMessageBox>

namespace {

void boite(QMessageBox::Icon icone, QWidget *parent, const QString &titre, const QString &texte)
{
    QMessageBox message(icone, titre, texte, QMessageBox::Ok, parent);
    // Keeps characters such as angle brackets in an error text from being read as markup.
    message.setTextFormat(Qt::PlainText);
    message.exec();
}

} // namespace

void montrerErreurBase(QWidget *parent, const QString &titre, const QString &texte)
{
    boite(QMessageBox::Critical, parent, titre, texte);
}

void montrerInformation(QWidget *parent, const QString &texte)
{
    boite(QMessageBox::Information, parent, QString(), texte);
}
