// Saving a care plan: the rows in a real database file, the care plan in the
// session state, the report and the bilan folder, and what happens when any
// of them cannot be written.

#include "tests/common/basedonneestest.h"
#include "tests/common/consultationtest.h"
#include "tests/common/environnementtest.h"
#include "tests/common/fichierstest.h"
#include "tests/common/pdftest.h"

#include "results/creerpdf.h"
#include "clients/dossierclient.h"
#include "results/enregistrement.h"
#include "app/fichiers.h"
#include "app/sauvegarde.h"
#include "app/session.h"

#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// A fixed moment keeps names predictable: 09:05:30 on 14 December 2026 must give the date
// 14-12-2026 and the time 9h5, with no leading zeros in the time and no seconds.
const QDateTime NEUF_H_CINQ(QDate(2026, 12, 14), QTime(9, 5, 30));

// The parameters run package, axis, duration, so that tests can leave out the ones they don't
// vary. This is not the field order of PlanSoin: plan("8", "Apaisant", "Soin court") gives {
// "Apaisant", "Soin court", "8", ... }.
PlanSoin plan(const QString &forfait = "12", const QString &axe = "Stimulant",
              const QString &duree = "Soin long")
{
    // Fields are filled by position, so a change of their order in PlanSoin must be followed here.
    // The last two values mark a session with no date and time yet; seancesDuForfait expects them
    // unchanged in the rows.
    return { axe, duree, forfait, "00-00-0000", "--h--" };
}

// The saving with the program's report writer.
ResultatEnregistrement enregistrerConsultation(const PlanSoin &plan, const QDateTime &maintenant)
{
    // The leading :: picks the global function with its report-writer argument, not this helper of
    // the same name.
    return ::enregistrerConsultation(plan, maintenant, CreerPdf::creerDiagnostic);
}

// Every row of table for the client, columns joined by "|"; NULL shows as <null>.
QStringList lignes(const QString &table, int idClient)
{
    QStringList resultat;
    QSqlQuery q;
    // A table name can't be a bound value, so it is joined into the text; only the id is bound.
    // SELECT * makes the schema's column order part of every expected string, and the rowid order
    // lets tests compare whole lists.
    q.prepare("SELECT * FROM " + table + " WHERE idClient = ? ORDER BY rowid");
    q.addBindValue(idClient);
    // A failed query gives one "<error>" entry, so it can't pass for a table without rows, which
    // gives an empty list.
    if (!q.exec())
        return { "<error>" };
    while (q.next()) {
        QStringList champs;
        // NULL is tested before the conversion, because toString() turns both NULL and empty text
        // into an empty string. An empty last column shows as a trailing "|".
        for (int i = 0; i < q.record().count(); ++i)
            champs << (q.value(i).isNull() ? QString("<null>") : q.value(i).toString());
        resultat << champs.join('|');
    }
    return resultat;
}

// Lists regular files only, sorted by name. A folder that doesn't exist gives an empty list.
QStringList fichiersDe(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::Files, QDir::Name);
}

// The order must be the one fichiersDe returns, capital D before the small letters, since tests
// compare the two lists as a whole.
const QStringList NEUF_FICHIERS { "Diagnostic_capillaire.pdf", "araignee.jpg", "bar_pellicule.jpg",
                                  "bar_sebum.jpg", "densite.bmp", "epaisseur.bmp", "pellicule.bmp",
                                  "sebum.bmp", "sensibilite.bmp" };

} // namespace

// Qt Test runs init and cleanup around each test and each data row, so every run gets its own
// environment, database and consulted client. The helpers above build the plan and read the
// results back.
class TestEnregistrement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    void cleanup();

    void seancesDuForfait_data();
    void seancesDuForfait();
    void remplaceLePlanPrecedent();
    void historiqueDossierEtSession();
    void ligneDuRapport();
    void drapeauxDesEtapes();
    void valeursVidesJamaisNulles();
    void deuxFoisLaMemeMinute();
    void imageManquanteSansMessage();
    void echecDUneTable_data();
    void echecDUneTable();
    void clientSupprime();
    void rapportImpossible();
    void ancienRapportJamaisCopie();
    void imagesNonEcrites_data();
    void imagesNonEcrites();
    void dossierAnalyseEnLecture();
    void dossierImpossible();
    void nomsDeBilan_data();
    void nomsDeBilan();

private:
    // Lives from init to cleanup. It also gives the log lines that several tests check.
    std::unique_ptr<EnvironnementTest> m_env;
    // The client whose consultation is saved; init sets it, and the expected rows and folder names
    // are built from it.
    int m_id = -1;
};

void TestEnregistrement::init()
{
    m_env.reset(new EnvironnementTest);
    // Set before the code under test runs, because several tests tell which path the saving took
    // by its log lines alone.
    qInstallMessageHandler(messageHandler);
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    m_id = clientConsulte();
    // A failed check in init makes Qt Test skip the test function, so no test runs with an
    // unusable client id.
    QVERIFY(m_id > 0);
    // The four plan values start as empty strings. The failure tests compare getAxeSoin() with ""
    // to show that a refused saving left the session alone.
    for (auto set : { setDateSoin, setDureeSoin, setForfaitSoin, setAxeSoin })
        set(QString(""));
}

void TestEnregistrement::cleanup()
{
    // Qt's default handler comes back before the environment goes, so messages logged during its
    // destruction don't reach the test's handler.
    qInstallMessageHandler(nullptr);
    m_env.reset();
}

// The package is text in the plan, but it sets how many session rows are written; the second
// column is that count as a number.
void TestEnregistrement::seancesDuForfait_data()
{
    QTest::addColumn<QString>("forfait");
    QTest::addColumn<int>("nombre");
    QTest::newRow("8") << "8" << 8;
    QTest::newRow("12") << "12" << 12;
    QTest::newRow("16") << "16" << 16;
}

void TestEnregistrement::seancesDuForfait()
{
    QFETCH(QString, forfait);
    QFETCH(int, nombre);
    const ResultatEnregistrement r = enregistrerConsultation(plan(forfait), NEUF_H_CINQ);
    QVERIFY(r.enregistre());
    QStringList attendues;
    // One row per session, alike but for the index, which starts at 0: package 8 must give the
    // rows ending in |0| to |7|. The last column is empty.
    for (int i = 0; i < nombre; ++i)
        attendues << QString("%1|Soin long|Stimulant|%2|00-00-0000|--h--|%3|")
                         .arg(m_id).arg(forfait).arg(i);
    QCOMPARE(lignes("RecoSoin", m_id), attendues);
    // Compares two booleans, so it fails both when the line is missing for package 8 and when it
    // appears for 12 or 16. contains() on a list matches whole entries, so the double blank and
    // the final one count.
    QCOMPARE(m_env->messagesJournal().contains("Debug:  case 4 "), forfait == "8");
}

// The client starts with two sessions, one of them already dated. Saving a package of 8 must leave
// 8 rows, not 10, and leave the other client's session in place.
void TestEnregistrement::remplaceLePlanPrecedent()
{
    ajouterSeance(m_id, "0", "02-12-2026", "10h05");
    ajouterSeance(m_id, "1");
    const int autre = ajouterClient("Durand", "Bruno");
    ajouterSeance(autre, "0");
    QVERIFY(enregistrerConsultation(plan("8", "Apaisant", "Soin court"), NEUF_H_CINQ).enregistre());
    const QStringList seances = seancesSoin(m_id);
    QCOMPARE(seances.size(), 8);
    // Every remaining row must end with the unset date and time, which shows that the session
    // dated 02-12-2026 is gone and not merely joined by new ones.
    for (const QString &s : seances)
        QVERIFY2(s.endsWith("|00-00-0000|--h--"), qPrintable(s));
    QCOMPARE(seancesSoin(autre).size(), 1);
}

void TestEnregistrement::historiqueDossierEtSession()
{
    // In hexadecimal the digits stand for owner, user, group and others: 6 is read and write, 4 is
    // read. The sources must be readable by all, or the check on the copies' permissions below
    // would prove nothing.
    for (const QString &f : NEUF_FICHIERS)
        QFile::setPermissions("./Photo_Analyse/" + f, QFileDevice::Permissions(0x6644));
    const ResultatEnregistrement r = enregistrerConsultation(plan("16", "Apaisant", "Soin court"), NEUF_H_CINQ);
    QVERIFY(r.enregistre());
    QVERIFY(r.rapportEcrit);
    QVERIFY(getRapportEcrit());
    QVERIFY(r.nonCopies.isEmpty());
    QCOMPARE(messageProblemesBilan(r), QString());
    // The row holds the date and time in the same form as the folder names, so a history entry
    // leads to its bilan folder.
    QCOMPARE(lignes("Historique", m_id), QStringList { QString("%1||14-12-2026|9h5|").arg(m_id) });

    const QString dossier = QString("./DossierClient/%1/14-12-2026/9h5").arg(m_id);
    QCOMPARE(r.dossier, dossier);
    QCOMPARE(fichiersDe(dossier), NEUF_FICHIERS);
    for (const QString &f : NEUF_FICHIERS) {
        QCOMPARE(lireFichier(dossier + "/" + f), lireFichier("./Photo_Analyse/" + f));
        // a copy is its owner's alone, whoever may read its source
        QCOMPARE(QFile::permissions(dossier + "/" + f)
                     & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
    }

    // The session keeps the date with slashes, while the folder and the history row use dashes.
    QCOMPARE(getDateSoin(), QString("14/12/2026"));
    QCOMPARE(getDureeSoin(), QString("Soin court"));
    QCOMPARE(getForfaitSoin(), QString("16"));
    QCOMPARE(getAxeSoin(), QString("Apaisant"));
    // the report was made from the plan just saved
    const QString texte = textePdf(dossier + "/Diagnostic_capillaire.pdf");
    // The text is read from the copy in the bilan folder. Package 16 with "Soin court" must read
    // as 16 sessions "de courte durée", and the axis "Apaisant" as "d'apaiser".
    QVERIFY(texte.contains("14/12/2026"));
    QVERIFY(texte.contains("forfait de 16 soins de courte durée."));
    QVERIFY(texte.contains("d'apaiser"));
    const QStringList journal = m_env->messagesJournal();
    // With no older report in place the saving logs this line; deuxFoisLaMemeMinute and
    // ancienRapportJamaisCopie cover a removal that works and one that fails.
    QVERIFY(journal.contains("Debug: diag file not here"));
}

void TestEnregistrement::ligneDuRapport()
{
    // The two values show both number forms: 62.5 stays as it is, while 1234567 has seven digits
    // and is expected with six significant ones, as 1.23457e+06.
    setValeurDensite(62.5);
    setValeurEpaisseur(1234567);
    QVERIFY(enregistrerConsultation(plan(), NEUF_H_CINQ).enregistre());
    // The values follow the column order of PDFTable. After the axis and the package come "1" and
    // "3", then twelve step flags, then the duration.
    const QString attendue = QStringList {
        QString::number(m_id), "Martin", "Alice", "14-12-2026", "62.5", "   Densité capillaire moyenne",
        "1.23457e+06", "   Cheveux normaux", "ROUGEURS", "   Cuir chevelu sensible",
        "   Cuir chevelu gras", "   Cuir chevelu sain", "Stimulant", "12", "1", "3",
        "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "Soin long" }.join('|');
    QCOMPARE(lignes("PDFTable", m_id), QStringList { attendue });
}

void TestEnregistrement::drapeauxDesEtapes()
{
    // Seven of the twelve flags are cleared and the others keep their value of 1. The uneven
    // pattern makes most swaps between columns or between the two products visible.
    for (auto set : { setProduit1Vm0, setProduit1Vm1, setProduit1Vm3, setProduit1Vm41,
                      setProduit1Vm42, setProduit2Vm0, setProduit2Vm41 })
        set(false);
    QVERIFY(enregistrerConsultation(plan(), NEUF_H_CINQ).enregistre());
    // A query built with its text runs at once, so next() can follow directly. typeof() is the
    // thirteenth value: it shows that a flag is stored as an integer, which the text "1" alone
    // would not tell.
    QSqlQuery q(QString("SELECT vm0_1, vm1_1, vm2_1, vm3_1, vm41_1, vm42_1, vm0_2, vm1_2, vm2_2, "
                        "vm3_2, vm41_2, vm42_2, typeof(vm2_1) FROM PDFTable WHERE idClient = %1")
                    .arg(m_id));
    QVERIFY(q.next());
    QStringList valeurs;
    for (int i = 0; i < 13; ++i)
        valeurs << q.value(i).toString();
    QCOMPARE(valeurs.join(','), QString("0,0,1,0,0,0,0,1,1,1,0,1,integer"));
}

void TestEnregistrement::valeursVidesJamaisNulles()
{
    // QString() is null, not just empty, and Qt binds a null string as SQL NULL. The saving has to
    // turn it into empty text first.
    for (auto set : { setNom, setPrenom, setLibelleSensibilite, setTexteAnalyse1, setTexteAnalyse5 })
        set(QString());
    QVERIFY(enregistrerConsultation(plan(), NEUF_H_CINQ).enregistre());
    for (const char *table : { "PDFTable", "Historique", "RecoSoin" })
        for (const QString &ligne : lignes(table, m_id))
            QVERIFY2(!ligne.contains("<null>"), qPrintable(ligne));
}

void TestEnregistrement::deuxFoisLaMemeMinute()
{
    QVERIFY(enregistrerConsultation(plan("8"), NEUF_H_CINQ).enregistre());
    const QString premier = QString("./DossierClient/%1/14-12-2026/9h5").arg(m_id);
    // Read before the second saving, to compare later byte for byte.
    const QByteArray premierRapport = lireFichier(premier + "/Diagnostic_capillaire.pdf");

    // Changes the report's text between the two savings, so that each PDF can be told from the
    // other.
    setTexteAnalyse2("   Cheveux épais");
    // Twenty seconds later is 09:05:50, still 9h5. The folder name is taken, so the second bilan
    // gets 9h5-2, and its history row carries the same suffix.
    const ResultatEnregistrement r =
        enregistrerConsultation(plan("12"), NEUF_H_CINQ.addSecs(20));
    QVERIFY(r.enregistre());
    QCOMPARE(r.dossier, premier + "-2");
    QCOMPARE(fichiersDe(r.dossier), NEUF_FICHIERS);
    QCOMPARE(lignes("Historique", m_id),
             (QStringList { QString("%1||14-12-2026|9h5|").arg(m_id),
                            QString("%1||14-12-2026|9h5-2|").arg(m_id) }));
    // the first bilan keeps its own report; the second has the new one
    QCOMPARE(lireFichier(premier + "/Diagnostic_capillaire.pdf"), premierRapport);
    QVERIFY(textePdf(r.dossier + "/Diagnostic_capillaire.pdf").contains("Cheveux épais"));
    QVERIFY(!textePdf(premier + "/Diagnostic_capillaire.pdf").contains("Cheveux épais"));
    // This time the report of the first saving lies in the analysis folder, and it must be removed
    // before the new one is written.
    QVERIFY(m_env->messagesJournal().contains("Debug: remove diag file"));

    // a third in the same minute
    QCOMPARE(enregistrerConsultation(plan(), NEUF_H_CINQ).dossier, premier + "-3");
}

// A missing sebum.bmp neither stops the saving nor gives a message; the bilan just has one file
// fewer. The three pictures in imagesNonEcrites behave otherwise: without them nothing is saved.
void TestEnregistrement::imageManquanteSansMessage()
{
    QVERIFY(QFile::remove("./Photo_Analyse/sebum.bmp"));
    const ResultatEnregistrement r = enregistrerConsultation(plan(), NEUF_H_CINQ);
    QVERIFY(r.enregistre());
    QStringList attendus = NEUF_FICHIERS;
    attendus.removeOne("sebum.bmp");
    QCOMPARE(fichiersDe(r.dossier), attendus);
    QCOMPARE(messageProblemesBilan(r), QString());
}

// Each row breaks one table. The title tells the failures apart: "erreur" for the care sessions,
// "Error 1::" for the other two.
void TestEnregistrement::echecDUneTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("titre");
    QTest::newRow("care sessions") << "RecoSoin" << "erreur";
    QTest::newRow("history") << "Historique" << "Error 1::";
    QTest::newRow("report data") << "PDFTable" << "Error 1::";
}

void TestEnregistrement::echecDUneTable()
{
    QFETCH(QString, table);
    QFETCH(QString, titre);
    // Two earlier sessions give the rollback something to restore; with an empty table, a lost
    // plan would go unnoticed.
    ajouterSeance(m_id, "0", "02-12-2026", "10h05");
    ajouterSeance(m_id, "1");
    const QStringList avant = seancesSoin(m_id);
    // Renaming makes the saving fail with SQLite's "no such table" but keeps the rows. The table
    // gets its name back below, before the rows are compared.
    QVERIFY(executer("ALTER TABLE " + table + " RENAME TO " + table + "_cache"));

    const ResultatEnregistrement r = enregistrerConsultation(plan(), NEUF_H_CINQ);
    QVERIFY(!r.enregistre());
    QCOMPARE(titreErreurEnregistrement(r), titre);
    QVERIFY2(texteErreurEnregistrement(r).contains("no such table"), qPrintable(r.erreur));

    QVERIFY(executer("ALTER TABLE " + table + "_cache RENAME TO " + table));
    // all or nothing: the earlier plan stays, no history, no report data
    QCOMPARE(seancesSoin(m_id), avant);
    QCOMPARE(lignes("Historique", m_id), QStringList());
    QCOMPARE(lignes("PDFTable", m_id), QStringList());
    QCOMPARE(getAxeSoin(), QString(""));
    QCOMPARE(getForfaitSoin(), QString(""));
    // Neither the date folder nor the report may exist, so a database failure must end the saving
    // before it leaves files behind.
    QVERIFY(!QFileInfo::exists(QString("./DossierClient/%1/14-12-2026").arg(m_id)));
    QVERIFY(!QFileInfo::exists(CreerPdf::cheminRapport()));
}

// The client's row is gone while the session still holds the id. The saving must refuse, and must
// leave no sessions, history or folder under an id that no longer exists.
void TestEnregistrement::clientSupprime()
{
    QVERIFY(executer(QString("DELETE FROM Client WHERE id = %1").arg(m_id)));
    const ResultatEnregistrement r = enregistrerConsultation(plan(), NEUF_H_CINQ);
    QVERIFY(!r.enregistre());
    QCOMPARE(titreErreurEnregistrement(r), QString("erreur"));
    QVERIFY(!texteErreurEnregistrement(r).isEmpty());
    QCOMPARE(lignes("RecoSoin", m_id), QStringList());
    QCOMPARE(lignes("Historique", m_id), QStringList());
    QVERIFY(!QFileInfo::exists(dossierClient(QString::number(m_id))));
}

void TestEnregistrement::rapportImpossible()
{
    // a folder where the report should go: it can be neither removed nor written
    QVERIFY(QDir().mkpath(CreerPdf::cheminRapport()));
    // Starts as true so that the check below proves this saving cleared it.
    setRapportEcrit(true); // an earlier saving's
    const ResultatEnregistrement r = enregistrerConsultation(plan(), NEUF_H_CINQ);
    // The rows count as saved even though the report failed. That failure shows in rapportEcrit,
    // in nonCopies and in the message, and the other 8 of the 9 files are still copied.
    QVERIFY(r.enregistre());
    QVERIFY(!r.rapportEcrit);
    QVERIFY(!getRapportEcrit());
    QVERIFY(r.nonCopies.contains("Diagnostic_capillaire.pdf"));
    QVERIFY(!messageProblemesBilan(r).isEmpty());
    QVERIFY(!QFileInfo::exists(r.dossier + "/Diagnostic_capillaire.pdf"));
    QCOMPARE(fichiersDe(r.dossier).size(), 8);
}

void TestEnregistrement::ancienRapportJamaisCopie()
{
    QVERIFY(ecrireFichier(CreerPdf::cheminRapport(), "%PDF-1.4 previous client's report"));
    // The block lasts as long as this object, so it must stay a named local through the saving. It
    // may not take effect on every system, hence the skip.
    EntreeBloquee bloquee(CreerPdf::cheminRapport());
    if (!bloquee.actif())
        QSKIP("cannot make a file unwritable here");
    setRapportEcrit(true);
    const ResultatEnregistrement r = enregistrerConsultation(plan(), NEUF_H_CINQ);
    QVERIFY(r.enregistre());
    QVERIFY(!r.rapportEcrit);
    QVERIFY(!getRapportEcrit());
    // The old file is still in the analysis folder, but it belongs to another client, so it must
    // not be copied into this one's bilan.
    QVERIFY(!QFileInfo::exists(r.dossier + "/Diagnostic_capillaire.pdf"));
    QVERIFY(m_env->messagesJournal().contains("Debug: remove diag file not ok"));
    QVERIFY(!messageProblemesBilan(r).isEmpty());
}

void TestEnregistrement::imagesNonEcrites_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("fichierPresent"); // a file of an earlier consultation stays there
    QTest::newRow("radar not written") << "araignee.jpg" << true;
    QTest::newRow("sebum gauge not written") << "bar_sebum.jpg" << true;
    QTest::newRow("dandruff gauge not written") << "bar_pellicule.jpg" << true;
    // The reverse case: the session says the picture was written but the file is gone. The flag
    // and the file must both be right for a saving.
    QTest::newRow("radar written, then gone") << "araignee.jpg" << false;
}

void TestEnregistrement::imagesNonEcrites()
{
    QFETCH(QString, image);
    QFETCH(bool, fichierPresent);
    const struct {
        const char *nom;
        void (*marquer)(bool);
    } images[] = { { "araignee.jpg", setAraigneeEcrite }, { "bar_sebum.jpg", setBarSebumEcrite },
                   { "bar_pellicule.jpg", setBarPelliculeEcrite } };
    for (const auto &i : images) {
        // Only the picture of this row is touched. With the file present its flag becomes false,
        // as if an old picture had been left there; with the file removed the flag becomes true.
        if (image == QLatin1String(i.nom))
            i.marquer(!fichierPresent);
    }
    if (!fichierPresent)
        QVERIFY(QFile::remove("./Photo_Analyse/" + image));
    // another client's report left in the analysis folder
    const QByteArray autre("%PDF-1.4 Bruno Lefort");
    QVERIFY(ecrireFichier(CreerPdf::cheminRapport(), autre));
    ajouterSeance(m_id, "0", "02-12-2026", "10h05");
    const QStringList avant = seancesSoin(m_id);

    const ResultatEnregistrement r = enregistrerConsultation(plan(), NEUF_H_CINQ);
    QVERIFY(!r.enregistre());
    // The list must hold this picture alone, so the two others were found in order.
    QCOMPARE(r.instantanesManquants, QStringList { image });
    QVERIFY(messageInstantanesManquants(r).startsWith("Les images du diagnostic n'ont pas pu être écrites"));
    QTranslator anglais;
    QVERIFY(anglais.load(":/lang_files/VelmoraV3_en.qm"));
    // The text is looked up at each call, so the same result reads in French above and in English
    // while the translator is installed.
    QCoreApplication::installTranslator(&anglais);
    const QString message = messageInstantanesManquants(r);
    QCoreApplication::removeTranslator(&anglais);
    QVERIFY2(message.startsWith("The diagnosis pictures could not be written"), qPrintable(message));
    // nothing of the saving remains: rows, plan, folder, report
    QCOMPARE(seancesSoin(m_id), avant);
    QCOMPARE(lignes("Historique", m_id), QStringList());
    QCOMPARE(lignes("PDFTable", m_id), QStringList());
    QCOMPARE(getAxeSoin(), QString(""));
    QVERIFY(!getRapportEcrit());
    QVERIFY(!QFileInfo::exists(QString("./DossierClient/%1/14-12-2026").arg(m_id)));
    // The other client's report is unchanged byte for byte, so the pictures are checked before the
    // old report is removed.
    QCOMPARE(lireFichier(CreerPdf::cheminRapport()), autre);
}

void TestEnregistrement::dossierAnalyseEnLecture()
{
    // another client's report left in a folder where nothing can be removed
    // or made: the new report takes its place in the same file
    QVERIFY(CreerPdf::creerDiagnostic({ "Bruno", "Lefort" }, CreerPdf::cheminRapport()));
    // Entries can't be added to or removed from the folder, but an existing file in it can still
    // be rewritten. In ancienRapportJamaisCopie it is the file itself that is blocked, and there
    // the report fails.
    DossierEnLecture lecture("./Photo_Analyse");
    if (!lecture.actif())
        QSKIP("cannot make a folder read-only here");
    const ResultatEnregistrement r = enregistrerConsultation(plan(), NEUF_H_CINQ);
    QVERIFY(r.enregistre());
    // Removal fails here too, yet the report counts as written. The two texts below show that it
    // was really replaced, in the analysis folder and in the copy.
    QVERIFY(m_env->messagesJournal().contains("Debug: remove diag file not ok"));
    QVERIFY(r.rapportEcrit);
    QVERIFY(getRapportEcrit());
    for (const QString &chemin : { CreerPdf::cheminRapport(), r.dossier + "/Diagnostic_capillaire.pdf" }) {
        const QString texte = textePdf(chemin);
        QVERIFY2(texte.contains("Alice Martin"), qPrintable(chemin));
        QVERIFY2(!texte.contains("Bruno"), qPrintable(chemin));
    }
}

void TestEnregistrement::dossierImpossible()
{
    // a file in place of the client folder
    QVERIFY(ecrireFichier(dossierClient(QString::number(m_id)), "not a folder"));
    const ResultatEnregistrement r = enregistrerConsultation(plan(), NEUF_H_CINQ);
    QVERIFY(r.enregistre());
    QVERIFY(!r.dossierCree);
    // With no folder all nine files count as not copied, the report included, while the rows stay
    // saved.
    QCOMPARE(r.nonCopies.size(), 9);
    QVERIFY(messageProblemesBilan(r).contains("densite.bmp"));
}

// A valid name is a day-month-year date with an hour and minute such as 14h30, and the time may
// end in a counter such as -2. The other rows would lead out of the client's folder or don't have
// this form.
void TestEnregistrement::nomsDeBilan_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("heure");
    QTest::addColumn<bool>("valide");
    QTest::newRow("written") << "14-12-2026" << "9h5" << true;
    QTest::newRow("afternoon") << "01-02-2027" << "14h30" << true;
    QTest::newRow("midnight") << "01-02-2027" << "0h0" << true;
    QTest::newRow("second in the minute") << "14-12-2026" << "9h5-2" << true;
    QTest::newRow("parent") << ".." << "9h5" << false;
    QTest::newRow("parent time") << "14-12-2026" << ".." << false;
    QTest::newRow("slash") << "14-12-2026" << "9h5/../../x" << false;
    QTest::newRow("absolute") << "/etc" << "9h5" << false;
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("other date form") << "2026-12-14" << "9h5" << false;
    // A pattern that ends in $ also matches before a final line feed, so this row needs a stricter
    // end of match.
    QTest::newRow("line feed") << "14-12-2026" << "9h5\n" << false;
}

void TestEnregistrement::nomsDeBilan()
{
    QFETCH(QString, date);
    QFETCH(QString, heure);
    QFETCH(bool, valide);
    QCOMPARE(nomBilanValide(date, heure), valide);
    // These do not depend on the row. They tie the names the saving writes to the form accepted
    // above: 09:05 gives 9h5 and midnight gives 0h0.
    QCOMPARE(dateBilan(QDate(2026, 12, 14)), QString("14-12-2026"));
    QCOMPARE(heureBilan(QTime(9, 5)), QString("9h5"));
    QCOMPARE(heureBilan(QTime(14, 30)), QString("14h30"));
    QCOMPARE(heureBilan(QTime(0, 0)), QString("0h0"));
}

QTEST_MAIN(TestEnregistrement)
#include "tst_enregistrement.moc"
