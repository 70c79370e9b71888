/*
 * Carries out the side-menu choice when the user says yes: four entries replace the screen under
 * the menu, one quits the application and one opens CodeManager over that screen. The number is
 * read from getChoixMenu at the click, so it must have been stored beforehand. clicOui tells the
 * menu to close; in a replacement it is emitted just before the new screen is shown.
 */
#include "ui/popupquitter.h"
#include "ui_popupquitter.h"

#include "catalogue/accueilcatalogue.h"
#include "ui/accueilclient.h"
#include "ui/cadrepopup.h"
#include "ui/codemanager.h"
#include "clients/liste.h"
#include "ui/ouinon.h"
#include "clients/nouveauclient.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

PopUpQuitter::PopUpQuitter(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::PopUpQuitter)
{
    ui->setupUi(this);
    appliquerCadrePopUp(this);

    // the menu is a strip at the left edge: centre on the screen, not on it
    if (QScreen *ecran = QGuiApplication::primaryScreen()) {
        const QSize taille = ecran->geometry().size();
        // On a 1280 x 800 screen, a 567 x 303 pop-up goes to x = 640 - 283 = 357 and y = 400 - 151
        // = 249.
        move(taille.width() / 2 - width() / 2, taille.height() / 2 - height() / 2);
    }

    ajouterOuiNon(this, &PopUpQuitter::onOuiClicked, &PopUpQuitter::onNonClicked);
}

PopUpQuitter::~PopUpQuitter()
{
    delete ui;
}

void PopUpQuitter::setMessage(const QString &texte)
{
    ui->message->setText(texte);
}

QWidget *PopUpQuitter::ecranCouvert() const
{
    return parentWidget() ? parentWidget()->parentWidget() : nullptr;
}

void PopUpQuitter::onOuiClicked()
{
    QWidget *ecran = ecranCouvert();
    // The next screen takes the covered screen's parent, so it is not destroyed along with that
    // screen.
    QWidget *racine = ecran ? ecran->parentWidget() : nullptr;

    switch (getChoixMenu()) {
    case 1:
        remplacerEcran(new AccueilClient(racine));
        break;
    case 2:
        remplacerEcran(new NouveauClient(racine));
        break;
    case 3:
        remplacerEcran(new Liste(racine));
        break;
    case 4:
        remplacerEcran(new AccueilCatalogue(racine));
        break;
    case 5:
        QCoreApplication::quit();
        break;
    case 6: {
        setActionEnCours(QStringLiteral("parametres"));
        // an overlay: the screen under the menu stays
        auto *code = new CodeManager(ecran);
        code->setModal(true);
        connect(code, &mafenetre::OkToclose, this, &QWidget::close, connexionRelais);
        // Emitted directly, since this case does not go through remplacerEcran. The menu's close
        // is queued and runs back in the event loop; CodeManager is a child of the screen, so it
        // outlives the menu.
        emit clicOui();
        code->show();
        break;
    }
    default:
        break;
    }
}

void PopUpQuitter::remplacerEcran(mafenetre *suivant)
{
    // the screen takes the menu and this pop-up with it
    remplacerEcranCouvert(this, ecranCouvert(), suivant, [this] { emit clicOui(); });
}

void PopUpQuitter::onNonClicked()
{
    close();
}
