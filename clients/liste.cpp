/*
 * Shows the clients in a table and turns a touched row into the current client. Construction first
 * clears the questionnaire and photos left by earlier work, then loads the full list. Each change
 * of the search text builds a new model and swaps it in; the show-all button merely empties that
 * text, so it takes the same path. A touch reads the row's hidden id, loads the client and then
 * the questionnaire, and opens the client file only when both succeed. A second table lends its
 * strip to a scroll bar kept in step with the list's own.
 */
#include "clients/liste.h"
#include "ui_liste.h"

#include "ui/accueilclient.h"
#include "clients/ficheclient.h"
#include "app/fichiers.h"
#include "clients/fondclient.h"
#include "ui/menuderoulant.h"
#include "clients/messagesclient.h"
#include "ui/mybutton.h"
#include "clients/requetesclient.h"
#include "clients/requetesliste.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDebug>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace {

// The hidden third column keeps each row's id, so namesakes stay apart.
const int COLONNE_ID = ModeleListeClients::COLONNE_ID;

const char STYLE_LISTE[] =
    "QHeaderView::section {border: 10px; padding: 20px;background-color: #3478bd; "
    "color: white;font: 75 24pt Helvetica Neue 75 Bold}"
    "QTableView::item {font: 18pt Helvetica Neue;border: 0px; padding-left: 20px;"
    "padding-right: 30px;}"
    "QTableView {alternate-background-color: #96adda;background-color: #6890ca;color: #ffffff;}"
    "QScrollArea {background-color: transparent;}"
    "QScrollBar:vertical { width: 25px;background-color: #1954a5;};";

const char STYLE_BARRE[] = "QScrollBar:vertical { width: 25px;background-color: #d4d6d8;"
                           "margin: 0 0 25px 0;}"
                           "QScrollBar::sub-page:vertical{background: #1954a5;}"
                           "QScrollBar::add-page:vertical{background: #1954a5;}";

} // namespace

Liste::Liste(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::Liste)
{
    ui->setupUi(this);
    resize(1280, 800);
    setAttribute(Qt::WA_DeleteOnClose);

    QuestionnaireVide();
    effacerPhotosAnalyse();

    ui->retour->setIcon(QIcon(QStringLiteral(":/images/icone_fleche_back.jpg")));
    ui->retour->setIconSize(QSize(72, 72));

    for (QTableView *vue : { ui->listeClient, ui->listeClient_2 }) {
        vue->horizontalHeader()->setDefaultSectionSize(100);
        vue->verticalHeader()->setDefaultSectionSize(100);
        vue->setAlternatingRowColors(true);
    }
    ui->listeClient->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ui->listeClient->setStyleSheet(QString::fromLatin1(STYLE_LISTE));

    AfficherClient();

    auto *toutAfficher = new myButton(this, tr("TOUT AFFICHER"), QRect(840, 670, 251, 61));
    toutAfficher->show();
    toutAfficher->setActifBleuToutAfficher();
    connect(toutAfficher, &QPushButton::released, this, &Liste::onToutClicked);

    ui->logo->setPixmap(QPixmap(QStringLiteral(":/images/petit_logo.png")));

    ui->listeClient_2->setStyleSheet(QString::fromLatin1(STYLE_BARRE));
    preterBarreDefilement();

    setAxeSoin(QString(""));
    setDureeSoin(QString(""));
    setForfaitSoin(QString(""));

    ui->fond_ecran->setPixmap(dessinerFondClient(false));
}

Liste::~Liste()
{
    delete ui;
}

void Liste::QuestionnaireVide()
{
    viderQuestionnaire();
}

// The message box blocks in its own event loop, so a caller still inside the constructor passes
// differerErreur to have it queued and let construction finish first.
void Liste::signalerErreurListe(const QString &erreur, bool differerErreur)
{
    qWarning() << "client list error:" << erreur;
    if (differerErreur) {
        // the screen shows first, then the box over it
        QPointer<Liste> ecran(this);
        // With this as context the call is dropped if the screen is destroyed before the timer
        // fires. The text is captured by value because the caller's string is gone by then.
        QTimer::singleShot(0, this, [ecran, erreur] {
            if (ecran)
                montrerErreurBase(ecran, tr("Erreur"), erreur);
        });
    } else {
        montrerErreurBase(this, tr("Erreur"), erreur);
    }
}

void Liste::montrerModele(QAbstractItemModel *modele)
{
    QTableView *vue = ui->listeClient;
    // setModel gives the view a new selection model without deleting the old one, so both old
    // pointers are taken before the switch. On the first call there is no model yet and the tests
    // below skip the release.
    QAbstractItemModel *ancien = vue->model();
    QItemSelectionModel *ancienneSelection = vue->selectionModel();
    vue->setModel(modele);
    // deleteLater waits for the event loop, so code still working with the old model or selection
    // in this call does not lose it.
    if (ancien)
        ancien->deleteLater();
    if (ancienneSelection)
        ancienneSelection->deleteLater();
    // The column exists only through the model, so it is hidden after setModel. Its data stays
    // readable, which on_listeClient_clicked relies on.
    vue->setColumnHidden(COLONNE_ID, true);
}

void Liste::AfficherClient()
{
    auto *modele = new ModeleListeClients(this);
    QString erreur;
    // A failed read is reported but does not stop the setup: the model still goes into the view
    // with whatever rows it holds.
    if (!modele->lireTout(&erreur))
        signalerErreurListe(erreur, true);
    modele->setHeaderData(0, Qt::Horizontal, tr("NOM"));
    modele->setHeaderData(1, Qt::Horizontal, tr("PRÉNOM"));
    montrerModele(modele);

    QTableView *vue = ui->listeClient;
    vue->verticalHeader()->hide();
    vue->horizontalHeader()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stretch shares the whole width between the visible columns, so the default section size of
    // 100 set in the constructor counts only for the row height.
    vue->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    // listeClient_2 only carries the bar: no rows, headers or viewport of its own
    QTableView *porteur = ui->listeClient_2;
    porteur->horizontalHeader()->hide();
    porteur->verticalHeader()->hide();
    porteur->horizontalHeader()->setAttribute(Qt::WA_TransparentForMouseEvents);
    porteur->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    porteur->viewport()->hide();
}

// Runs when the text changes, by typing or by code. On failure the box comes first, and the
// previous rows stay in view until it is closed.
void Liste::on_lineEdit_textChanged(const QString &arg1)
{
    auto *modele = new ModeleListeClients(this);
    QString erreur;
    if (!modele->rechercher(arg1, &erreur))
        signalerErreurListe(erreur, false);
    montrerModele(modele);
}

void Liste::onToutClicked()
{
    // The change of text triggers on_lineEdit_textChanged with an empty search. If the field is
    // already empty, Qt emits nothing and the list stays as it is.
    ui->lineEdit->setText(QString(""));
}

void Liste::on_listeClient_clicked(const QModelIndex &index)
{
    const QString id = index.sibling(index.row(), COLONNE_ID).data().toString();
    QString erreur;
    // A failure with an empty erreur means the row was not found, and gets its own message;
    // otherwise the error text itself is shown.
    if (!chargerClient(id, &erreur)) {
        qWarning() << "client row error:" << id << erreur;
        montrerErreurBase(this, tr("Erreur"),
                          erreur.isEmpty() ? tr("Ce client n'existe plus.") : erreur);
        return;
    }
    if (!chargerQuestionnaire(id, &erreur)) {
        qWarning() << "questionnaire error:" << id << erreur;
        montrerErreurBase(this, tr("Erreur"), erreur);
        return;
    }
    ouvrirEcran<FicheClient>(this);
}

void Liste::on_retour_clicked()
{
    ouvrirEcran<AccueilClient>(this);
}

void Liste::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}

void Liste::preterBarreDefilement()
{
    QTableView *porteur = ui->listeClient_2;
    // The carrier's own bars stay off so that the strip is free for the bar created below.
    porteur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    porteur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QScrollBar *source = ui->listeClient->verticalScrollBar();
    auto *barre = new QScrollBar(Qt::Vertical, porteur);
    barre->setObjectName(QStringLiteral("barreListe"));
    // The bar sits against the right edge: in a carrier 100 wide it would start at 75 and take the
    // 25 pixels the style sheet also gives it.
    barre->setGeometry(porteur->width() - 25, 0, 25, porteur->height());

    auto recopier = [source, barre] {
        // The range must be copied before the value, because setValue clamps to the current range:
        // with a range of 0 to 0, a value of 40 would end as 0. The bar shows only when there is
        // something to scroll.
        barre->setRange(source->minimum(), source->maximum());
        barre->setPageStep(source->pageStep());
        barre->setSingleStep(source->singleStep());
        barre->setValue(source->value());
        barre->setVisible(source->maximum() > source->minimum());
    };
    connect(source, &QScrollBar::rangeChanged, barre, [recopier, barre] {
        recopier();
        // the view sets the page step after the range
        QTimer::singleShot(0, barre, recopier);
    });
    // The two bars drive each other. This does not loop, since setValue emits valueChanged only
    // when the value really changes.
    connect(source, &QScrollBar::valueChanged, barre, &QScrollBar::setValue);
    connect(barre, &QScrollBar::valueChanged, source, &QScrollBar::setValue);
    recopier();
}
