/*
 * Opens the client screens and the side menu from the home screen, and switches the interface
 * between French and English while the program runs. The English flag loads a translator, installs
 * it and records it in the session; the French flag removes it but leaves it loaded, ready for the
 * next switch. Installing or removing a translator makes Qt send a LanguageChange event, which
 * changeEvent answers by rewriting the captions.
 */
#include "ui/accueilclient.h"
#include "ui_accueilclient.h"

#include "clients/liste.h"
#include "ui/legendes.h"
#include "ui/menuderoulant.h"
#include "clients/nouveauclient.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QTranslator>

namespace {

const QString FICHIER_ANGLAIS = QStringLiteral(":/lang_files/VelmoraV3_en.qm");

const char *texteBooleen(bool valeur)
{
    return valeur ? "true" : "false";
}

} // namespace

AccueilClient::AccueilClient(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::AccueilClient)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    laisserPasserLesTouches({ ui->txt_nouveau_client, ui->txt_liste_client });

    ui->logo->setPixmap(QPixmap(QStringLiteral(":/images/petit_logo.png")));
    ui->fond_ecran->setPixmap(QPixmap(QStringLiteral(":/images/menu2.jpg")));
    ui->drapeau_en->setIcon(QIcon(QStringLiteral(":/images/drap_en.jpg")));
    ui->drapeau_fr->setIcon(QIcon(QStringLiteral(":/images/drap_fr.jpg")));

    qWarning() << "creer translator";
    // No parent is given, so Qt does not delete the translator along with the screen; the
    // destructor decides.
    m_traducteur = new QTranslator;
}

AccueilClient::~AccueilClient()
{
    delete ui;
    // a translator never installed is the screen's own; an installed one is
    // recorded in the session and must outlive the screen
    if (m_traducteur != getTraducteur())
        delete m_traducteur;
}

// The old translator is deleted only when the session does not record it. The equality test must
// come first: deleting before it could leave m_traducteur pointing at a freed object.
void AccueilClient::adopterTraducteur(QTranslator *t)
{
    if (t == m_traducteur)
        return;
    if (m_traducteur != getTraducteur())
        delete m_traducteur;
    m_traducteur = t;
}

void AccueilClient::on_nouveau_client_clicked()
{
    ouvrirEcran<NouveauClient>(this);
}

void AccueilClient::on_liste_client_clicked()
{
    ouvrirEcran<Liste>(this);
}

void AccueilClient::on_menu_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}

void AccueilClient::on_drapeau_en_clicked()
{
    if (estAnglais())
        return;

    // an English translation loaded earlier, removed by the French flag, is reused
    QTranslator *precedent = getTraducteur();
    if (m_traducteur->isEmpty() && precedent && !precedent->isEmpty())
        adopterTraducteur(precedent);

    // A translator already filled skips the load. On failure the session and the current language
    // stay as they were.
    if (m_traducteur->isEmpty() && !m_traducteur->load(FICHIER_ANGLAIS)) {
        if (!QFile::exists(FICHIER_ANGLAIS))
            qWarning().noquote() << "English translation not installed, file missing:"
                                 << FICHIER_ANGLAIS;
        else
            qWarning().noquote() << "English translation not installed, file not readable "
                                    "as a translation:"
                                 << FICHIER_ANGLAIS;
        return;
    }
    // A file can load and still hold no translations; stopping here keeps the session from being
    // marked English.
    if (m_traducteur->isEmpty()) {
        qWarning().noquote() << "English translation not installed, no text in"
                             << FICHIER_ANGLAIS;
        return;
    }

    QCoreApplication::installTranslator(m_traducteur);
    setTraducteur(m_traducteur);
    setLangue(1);
}

void AccueilClient::on_drapeau_fr_clicked()
{
    qWarning() << "fr clic";
    bool retire = false;
    if (langue != 0) {
        if (QTranslator *installe = getTraducteur()) {
            // The installed translator may come from an earlier home screen, so it is adopted
            // first: removal then targets that object and not this screen's own empty one.
            adopterTraducteur(installe);
            retire = QCoreApplication::removeTranslator(m_traducteur);
        }
    }
    qWarning() << texteBooleen(m_traducteur->isEmpty());
    qWarning() << texteBooleen(retire);
    setLangue(0);
}

void AccueilClient::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        qWarning() << "event";
        ui->retranslateUi(this);
    }
    mafenetre::changeEvent(event);
}
