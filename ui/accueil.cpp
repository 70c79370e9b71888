#include "ui/accueil.h"
#include "ui_accueil.h"

#include "ui/accueilclient.h"
#include "ui/cadrepopup.h"
#include "ui/popup.h"
#include "ui/transition.h"

#include <QTimer>

Accueil::Accueil(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Accueil)
{
    ui->setupUi(this);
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
    afficherEcran(accueilClient);
    if (m_avis) {
        // the home screen is modal: the message moves above it
        m_avis->setParent(accueilClient, m_avis->windowFlags());
        centrerSurParent(m_avis);
        m_avis->show();
        m_avis->raise();
        m_avis->activateWindow();
    }
}

void Accueil::signalerAuDemarrage(const QString &message)
{
    // one message at a time: a later one waits for the first to be read
    if (m_avis)
        m_avis->show();
    else
        m_avis = montrerPopUp(this, message);
    m_avis->raise();
}
