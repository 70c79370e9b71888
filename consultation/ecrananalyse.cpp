/*
 * Runs the common part of the sebum and dandruff screens from a MesureAnalyse, which supplies
 * paths, session accessors and the grading function. preparer must be called before anything is
 * recorded: it stores the widgets, shows the result and sets m_reussie, which both recording
 * methods test first. The percentage is then read back from the progress bar, so what is stored is
 * what was shown.
 */
#include "consultation/ecrananalyse.h"

#include "app/session.h"
#include "ui/popup.h"

#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

const QString STYLE_NIVEAU_CHOISI = QStringLiteral(
    "QLabel { font:20pt Helvetica Neue; background-color: #98d09e; color: white;}");

// greys the text of a button whose own style sheet gives its colour
const QString STYLE_BOUTON_INACTIF = QStringLiteral("\ncolor: #9aa3ae;");

} // namespace

// The description is kept by reference, so the object passed in has to outlive the screen; a
// temporary would leave it dangling.
EcranAnalyse::EcranAnalyse(QWidget *parent, const MesureAnalyse &mesure)
    : EcranMesure(parent, mesure.code)
    , m_mesure(mesure)
{
}

void EcranAnalyse::preparer(const VuesAnalyse &vues)
{
    m_vues = vues;
    setStyleSheet(m_mesure.style);
    preparerBoutons(vues.comparatif, vues.valider);
    // The flag is withdrawn even if the analysis turns out to have failed.
    m_mesure.ecrireFaite(QString());
    vues.image->setPixmap(chargerPhoto(m_mesure.sortie));
    vues.fond->setPixmap(QPixmap(m_mesure.fond));
    vues.nomClient->setText(ligneClient());

    const double valeur = m_mesure.valeur();
    m_reussie = resultatAnalyseValide(valeur);
    if (!m_reussie) {
        // no result: no percentage, no level, nothing to record
        vues.barre->reset();
        vues.pourcentage->setText(QStringLiteral("-"));
        for (QPushButton *bouton : { vues.comparatif, vues.valider }) {
            bouton->setEnabled(false);
            bouton->setStyleSheet(bouton->styleSheet() + STYLE_BOUTON_INACTIF);
        }
        // Queued so that the message appears once control is back in the event loop, not while the
        // screen is still being built.
        QMetaObject::invokeMethod(this, &EcranAnalyse::signalerEchec, Qt::QueuedConnection);
        return;
    }
    // The fraction is dropped before grading, so 42.9 is shown, graded and stored as 42.
    const int pourcentage = static_cast<int>(valeur);
    vues.barre->setValue(pourcentage);
    vues.pourcentage->setText(QString::number(pourcentage) + QLatin1Char('%'));
    // Needs a grade from 1 to 3, as the array has three entries.
    vues.niveaux[m_mesure.noter(pourcentage).note - 1]->setStyleSheet(STYLE_NIVEAU_CHOISI);
}

void EcranAnalyse::signalerEchec()
{
    montrerPopUp(this, tr("L'analyse de la photo a échoué. Revenez à la consultation pour reprendre la photo."));
}

void EcranAnalyse::enregistrerNiveau()
{
    // Valid only after a successful analysis, since a reset bar holds no percentage.
    const int pourcentage = m_vues.barre->value();
    const Niveau niveau = m_mesure.noter(pourcentage);
    m_mesure.ecrireValeur(pourcentage);
    m_mesure.ecrireLibelle(niveau.libelle);
    m_mesure.ecrireNiveau(niveau.niveau);
    m_mesure.ecrireNote(niveau.note);
}

bool EcranAnalyse::enregistrer()
{
    if (!m_reussie)
        return false;
    if (!enregistrerImage(m_vues.image->pixmap(Qt::ReturnByValue), m_mesure.resultat))
        return false;
    setRecoProduitValide(0);
    m_mesure.ecrireFaite(QStringLiteral("true"));
    enregistrerNiveau();
    return true;
}

bool EcranAnalyse::enregistrerPourComparatif()
{
    if (!m_reussie)
        return false;
    // The done flag and result image are left to Comparatif::terminerMesure, which still needs the
    // output file, so it is not removed here.
    setRecoProduitValide(0);
    enregistrerNiveau();
    return true;
}

void EcranAnalyse::abandonner()
{
    // A result image recorded earlier is a different file and stays.
    if (QFile::exists(m_mesure.sortie))
        QFile::remove(m_mesure.sortie);
}
