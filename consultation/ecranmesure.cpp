/*
 * Shared behaviour of the measurement screens, with two helpers that read and write result
 * pictures. VALIDER and COMPARATIF first ask the derived class to record, through enregistrer or
 * enregistrerPourComparatif, and go on to the next screen only when that returns true. Derived
 * classes write their picture through enregistrerImage, whose false result is meant to be passed
 * on so that the screen stays open. Leaving by retour skips recording and calls abandonner
 * instead.
 */
#include "consultation/ecranmesure.h"

#include "app/fichiers.h"
#include "consultation/comparatif.h"
#include "consultation/consultation.h"
#include "ui/menuderoulant.h"
#include "ui/popup.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageWriter>
#include <QPushButton>

QPixmap chargerPhoto(const QString &chemin)
{
    if (QFileInfo::exists(chemin))
        return lireImageSansCache(chemin);
    return QPixmap(QStringLiteral(":/images/img_resultat.jpg"));
}

bool ecrireImageResultat(const QPixmap &image, const QString &chemin)
{
    // An empty picture is refused before a writer exists, so an earlier file at chemin is left as
    // it was.
    if (image.isNull())
        return false;
    QImageWriter ecrivain(chemin);
    return ecrivain.write(image.toImage());
}

EcranMesure::EcranMesure(QWidget *parent, int code)
    : mafenetre(parent)
    , m_code(code)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

QString EcranMesure::ligneClient() const
{
    // The translation context is the class of the running screen, found through metaObject,
    // whereas tr() here would look the text up under EcranMesure.
    return QCoreApplication::translate(metaObject()->className(), "Client : ") + getPrenom()
        + QLatin1Char(' ') + getNom();
}

void EcranMesure::preparerBoutons(QPushButton *comparatif, QPushButton *valider)
{
    for (QPushButton *bouton : { comparatif, valider }) {
        bouton->setFlat(true);
        bouton->setAutoFillBackground(true);
        // a flat button paints its style sheet's background only without a
        // native frame: without this the blue text stands on the blue page
        bouton->setStyleSheet(bouton->styleSheet() + QStringLiteral("\nborder: none;"));
    }
}

bool EcranMesure::enregistrerImage(const QPixmap &image, const QString &chemin)
{
    if (ecrireImageResultat(image, chemin))
        return true;
    montrerPopUp(this, tr("L'image du résultat n'a pas pu être enregistrée : la mesure n'est pas validée."));
    return false;
}

void EcranMesure::ouvrirConsultation()
{
    ouvrirEcran<Consultation>(this);
}

void EcranMesure::on_valider_clicked()
{
    if (enregistrer())
        ouvrirConsultation();
}

void EcranMesure::on_comparatif_clicked()
{
    if (!enregistrerPourComparatif())
        return;
    // The comparison's number is in the session before its screen is created.
    setMesureComparee(m_code);
    ouvrirEcranDessus<Comparatif>(this);
}

void EcranMesure::on_retour_clicked()
{
    // Undoing comes before the hub is opened, so the hub is built on the restored state.
    abandonner();
    ouvrirConsultation();
}

void EcranMesure::on_deplier_clicked()
{
    ouvrirOverlay<MenuDeroulant>(this);
}
