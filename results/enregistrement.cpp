/*
 * Stores a care plan as database rows and as a folder of files. enregistrerConsultation() first
 * refuses an unknown client or missing pictures, then writes the rows, then updates the session,
 * and only then writes the report and copies the files. That order matters: failures up to the
 * rows stop the saving, while later ones are recorded in the result and leave the rows stored. The
 * message functions turn that result into text for the user.
 */
#include "results/enregistrement.h"

#include "results/rapport.h"
#include "app/cheminstravail.h"
#include "app/fichiers.h"
#include "clients/dossierclient.h"
#include "clients/requetesclient.h"
#include "app/session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The nine files of a bilan folder, in the order they are copied.
const char *const FICHIERS_BILAN[] = {
    NOM_DENSITE, NOM_PELLICULE, NOM_SEBUM, NOM_EPAISSEUR, NOM_SENSIBILITE,
    NOM_RAPPORT, NOM_ARAIGNEE, NOM_BAR_PELLICULE, NOM_BAR_SEBUM,
};

// The strings are looked up under the context "RecoSoin", so translations must be filed there.
QString tr(const char *texte)
{
    return QCoreApplication::translate("RecoSoin", texte);
}

// A session text as stored: never NULL.
QVariant texte(const QString &valeur)
{
    // A null QString would be bound as SQL NULL, so it is replaced by an empty, non-null string.
    return valeur.isNull() ? QStringLiteral("") : valeur;
}

// Builds a purely positional list of 28 values: 15 texts and ranges, 12 product flags, then the
// duration. ecrireLignesBilan() receives no names with them, so inserting or moving a value here
// shifts the meaning of those after it.
QVariantList donneesRapport(const PlanSoin &plan, const QString &date)
{
    QVariantList d { texte(getNom()),
                     texte(getPrenom()),
                     date,
                     QString::number(getValeurDensite(), 'g', 6),
                     texte(getTexteAnalyse1()),
                     QString::number(getValeurEpaisseur(), 'g', 6),
                     texte(getTexteAnalyse2()),
                     texte(getLibelleSensibilite()),
                     texte(getTexteAnalyse3()),
                     texte(getTexteAnalyse4()),
                     texte(getTexteAnalyse5()),
                     texte(plan.axe),
                     texte(plan.forfait),
                     getGammeReco1(),
                     getGammeReco2() };
    // The flags are stored as 1 or 0, the six of the first range before the six of the second.
    for (bool choisie : { getProduit1Vm0(), getProduit1Vm1(), getProduit1Vm2(), getProduit1Vm3(),
                          getProduit1Vm41(), getProduit1Vm42(), getProduit2Vm0(), getProduit2Vm1(),
                          getProduit2Vm2(), getProduit2Vm3(), getProduit2Vm41(),
                          getProduit2Vm42() })
        d << (choisie ? 1 : 0);
    d << texte(plan.duree);
    return d;
}

// The pictures the report is painted from that this consultation has not
// written: a file left there belongs to an earlier one.
QStringList instantanesNonEcrits()
{
    const struct {
        const char *nom;
        bool ecrit;
    } images[] = {
        { NOM_ARAIGNEE, getAraigneeEcrite() },
        { NOM_BAR_SEBUM, getBarSebumEcrite() },
        { NOM_BAR_PELLICULE, getBarPelliculeEcrite() },
    };
    QStringList manquants;
    for (const auto &image : images) {
        // Both tests are needed: the flag rules out a file left by an earlier consultation, and
        // the existence check catches one that was written and has since disappeared.
        if (!image.ecrit || !QFileInfo::exists(cheminAnalyse(image.nom)))
            manquants << QLatin1String(image.nom);
    }
    return manquants;
}

// The report is written anew: an old one is never left to be copied, nor
// shown, printed or sent as this one.
bool ecrireRapportNeuf(EcrivainRapport ecrireRapport)
{
    // The flag drops before anything else, so the session does not vouch for the previous report
    // while the new one is being made.
    setRapportEcrit(false);
    const QString chemin = CreerPdf::cheminRapport();
    if (QFileInfo::exists(chemin))
        qDebug() << (QFile::remove(chemin) ? "remove diag file" : "remove diag file not ok");
    else
        qDebug() << "diag file not here";
    const bool ecrit = ecrireRapport();
    setRapportEcrit(ecrit);
    return ecrit;
}

// Copies source over cible; false when cible is not a copy afterwards.
bool remplacerFichier(const QString &source, const QString &cible)
{
    // QFile::copy() never overwrites, so an existing target has to go first.
    if (QFileInfo::exists(cible) && !QFile::remove(cible))
        return false;
    if (!QFile::copy(source, cible))
        return false;
    reserverAuProprietaire(cible);
    return true;
}

} // namespace

QString heureBilanLibre(const QString &idClient, const QString &date, const QString &heure)
{
    QString libre = heure;
    // Either a folder or a history row makes a key taken. If "H" has a folder and "H-2" only a
    // row, the result is "H-3".
    for (int k = 2; QFileInfo::exists(dossierBilan(idClient, date, libre))
         || historiqueExiste(idClient, date, libre);
         ++k)
        libre = heure + QLatin1Char('-') + QString::number(k);
    return libre;
}

ResultatEnregistrement enregistrerConsultation(const PlanSoin &plan, const QDateTime &maintenant,
                                               EcrivainRapport ecrireRapport)
{
    ResultatEnregistrement r;
    const QString id = getIdClient();
    if (!idClientValide(id)) {
        qWarning() << "care plan not saved, no client row for idClient" << id;
        r.clientIntrouvable = true;
        return r;
    }
    // Checked before the database is touched, since the report could not be painted correctly
    // without these pictures.
    r.instantanesManquants = instantanesNonEcrits();
    if (!r.instantanesManquants.isEmpty()) {
        qWarning() << "care plan not saved, pictures not written for this consultation:"
                   << r.instantanesManquants;
        return r;
    }

    const QString date = dateBilan(maintenant.date());
    // The key is settled once and used for both the rows and the folder, which keeps the two
    // matched.
    const QString heure = heureBilanLibre(id, date, heureBilan(maintenant.time()));
    r.echec = ecrireLignesBilan(id, plan, date, heure, donneesRapport(plan, date), &r.erreur);
    // Returning here leaves the session's care plan and the files as they were.
    if (r.echec != EchecLignes::Aucune) {
        qWarning() << "care plan not saved:" << r.erreur;
        return r;
    }

    // ecrireRapport takes no argument and paints from the session, so the plan must be stored
    // there before ecrireRapportNeuf() is called.
    setDateSoin(maintenant.date().toString(QStringLiteral("dd/MM/yyyy")));
    setDureeSoin(plan.duree);
    setForfaitSoin(plan.forfait);
    setAxeSoin(plan.axe);

    r.dossier = dossierBilan(id, date, heure);
    // A failure here does not stop the saving: the report is still written to the analysis folder,
    // and the files that cannot be placed are listed in nonCopies.
    r.dossierCree = QDir().mkpath(r.dossier);
    r.rapportEcrit = ecrireRapportNeuf(ecrireRapport);

    for (const char *nom : FICHIERS_BILAN) {
        const QString fichier = QLatin1String(nom);
        const QString source = cheminAnalyse(fichier);
        const bool rapport = fichier == QLatin1String(NOM_RAPPORT);
        // Without a new report, whatever lies at the source path must not enter the folder, so the
        // name is listed as not copied.
        if (rapport && !r.rapportEcrit) {
            r.nonCopies << fichier;
            continue;
        }
        // a measurement left undone has no image: nothing to copy
        if (!rapport && !QFileInfo::exists(source))
            continue;
        if (!r.dossierCree || !remplacerFichier(source, r.dossier + QLatin1Char('/') + fichier)) {
            qWarning() << "bilan file not copied:" << fichier << "to" << r.dossier;
            r.nonCopies << fichier;
        }
    }
    return r;
}

QString titreErreurEnregistrement(const ResultatEnregistrement &resultat)
{
    // Only an unknown client or a failure in the transaction or deletion step gets the title
    // "erreur"; any other result gets "Error 1::".
    const bool suppression = resultat.clientIntrouvable
        || resultat.echec == EchecLignes::Transaction || resultat.echec == EchecLignes::Suppression;
    return suppression ? tr("erreur") : tr("Error 1::");
}

QString texteErreurEnregistrement(const ResultatEnregistrement &resultat)
{
    if (resultat.clientIntrouvable)
        return tr("Ce client est introuvable : le soin n'est pas enregistré.");
    return resultat.erreur;
}

QString messageInstantanesManquants(const ResultatEnregistrement &resultat)
{
    if (resultat.instantanesManquants.isEmpty())
        return QString();
    return tr("Les images du diagnostic n'ont pas pu être écrites : le soin n'est pas enregistré. "
              "Vérifiez le dossier Photo_Analyse.");
}

QString messageProblemesBilan(const ResultatEnregistrement &resultat)
{
    // Call this only when enregistre() is true, as the sentences state that the care is stored.
    // The report comes first because an unwritten one is also in nonCopies; the list of files is
    // then not shown.
    if (!resultat.rapportEcrit)
        return tr("Le soin est enregistré, mais le rapport n'a pas pu être écrit.");
    if (!resultat.nonCopies.isEmpty())
        return tr("Le soin est enregistré, mais des fichiers du bilan n'ont pas pu être copiés : %1")
            .arg(resultat.nonCopies.join(QStringLiteral(", ")));
    return QString();
}
