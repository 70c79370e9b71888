#include "accueil.h"
#include "ui_accueil.h"

#include "accueilclient.h"

#include <QTimer>

Accueil::Accueil(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Accueil)
{
    ui->setupUi(this);
    showFullScreen();
    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/accueil.jpg")));
    ui->logo->setPixmap(QPixmap(QStringLiteral(":/images/grand_logo.png")));
    QTimer::singleShot(3000, this, &Accueil::FinduTimer);
}

Accueil::~Accueil()
{
    delete ui;
}

void Accueil::FinduTimer()
{
    auto *accueilClient = new AccueilClient(this);
    accueilClient->setModal(true);
    accueilClient->show();
}
