// File utilities: copy without overwriting, folder removal, clearing of the
// analysis folder's working images.
// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"
#include "tests/common/fichierstest.h"

#include "app/fichiers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <memory>

namespace {

// What the group and the other users may do.
const QFile::Permissions AUTRES = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

} // namespace

// The tests build a small tree of files, call one function and compare what is left on disk as
// well as the returned value, so an entry wrongly deleted or left behind shows up even when the
// function reports the right result. Each data row gets its own environment, through init and
// cleanup.
class TestFichiers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copierFichier_data();
    void copierFichier();
    void copierDepuisRessources();

    void supprimerDossier_data();
    void supprimerDossier();
    void supprimerDossierManquant();
    void supprimerDossierEntreeBloquee();
    void supprimerDossierLienSymbolique();
    void supprimerDossierQuiEstUnLien_data();
    void supprimerDossierQuiEstUnLien();

    void effacerPhotosAnalyse_data();
    void effacerPhotosAnalyse();

private:
    std::unique_ptr<EnvironnementTest> m_env;
};

void TestFichiers::initTestCase()
{
    preparerProcessusTest();
}

void TestFichiers::init()
{
    m_env = std::make_unique<EnvironnementTest>();
}

// Qt Test calls this after each data row, even a failed one, so no files carry over to the next.
void TestFichiers::cleanup()
{
    m_env.reset();
}

void TestFichiers::copierFichier_data()
{
    QTest::addColumn<bool>("sourcePresente");
    QTest::addColumn<QString>("cible");
    QTest::addColumn<bool>("ciblePresente");
    QTest::addColumn<bool>("attendu");

    QTest::newRow("nouvelle cible") << true << "copie.bmp" << false << true;
    QTest::newRow("cible existante gardee") << true << "copie.bmp" << true << false;
    QTest::newRow("source manquante") << false << "copie.bmp" << false << false;
    // The copy is not expected to create missing folders: it fails and leaves nothing behind.
    QTest::newRow("dossier cible manquant") << true << "absent/copie.bmp" << false << false;
}

void TestFichiers::copierFichier()
{
    QFETCH(bool, sourcePresente);
    QFETCH(QString, cible);
    QFETCH(bool, ciblePresente);
    QFETCH(bool, attendu);

    // the literal holds a NUL: its length comes from the literal itself
    const QByteArray contenuSource = QByteArrayLiteral("source \xc3\xa9\x00\x01 fin");
    // 7 bytes for "source ", 2 for the accented letter, 2 for \x00 and \x01, 4 for " fin".
    // Measured as a C string it would stop at 9, and the copy would not be tested past the NUL.
    QCOMPARE(contenuSource.size(), 15);
    if (sourcePresente) {
        QVERIFY(ecrireFichier(QStringLiteral("source.bmp"), contenuSource));
        // a source others may read and write: the copy is its owner's alone
        QVERIFY(QFile::setPermissions(QStringLiteral("source.bmp"), QFileDevice::Permissions(0x6666)));
    }
    if (ciblePresente)
        QVERIFY(ecrireFichier(cible, "ancienne cible"));

    // The leading :: is needed: inside the class, the plain name would find the test slot itself
    // and not the function under test.
    QCOMPARE(::copierFichier(QStringLiteral("source.bmp"), cible), attendu);

    if (ciblePresente)
        QCOMPARE(lireFichier(cible), QByteArray("ancienne cible"));
    else if (attendu)
        QCOMPARE(lireFichier(cible), contenuSource);
    // A success must leave no right to group or others, although the source grants them read and
    // write. A failure without an earlier target must leave no file at all, not even a partial
    // one.
    if (attendu)
        QCOMPARE(QFile::permissions(cible) & AUTRES, QFile::Permissions());
    else if (!ciblePresente)
        QVERIFY(!QFileInfo::exists(cible));
    if (sourcePresente)
        QCOMPARE(lireFichier(QStringLiteral("source.bmp")), contenuSource);
}

void TestFichiers::copierDepuisRessources()
{
    // copies out of the compiled-in resources must stay writable and removable
    const QString cible = QStringLiteral("chargement.gif");
    QVERIFY(::copierFichier(QStringLiteral(":/images/chargement.gif"), cible));
    QCOMPARE(lireFichier(cible), lireFichier(QStringLiteral(":/images/chargement.gif")));
    // Files in the resources are read-only, and a copy that took over their permissions could not
    // be written to later.
    QVERIFY(QFileInfo(cible).permission(QFile::WriteOwner));
    QCOMPARE(QFile::permissions(cible) & AUTRES, QFile::Permissions());
    // The target now exists, so the same call must refuse it, as it does for ordinary files.
    QVERIFY(!::copierFichier(QStringLiteral(":/images/chargement.gif"), cible));
}

void TestFichiers::supprimerDossier_data()
{
    QTest::addColumn<QStringList>("entrees");

    QTest::newRow("vide") << QStringList();
    QTest::newRow("fichiers et sous-dossiers")
        << QStringList { "avant.bmp", "apres.bmp", "Bilan_1/densite.bmp",
                         "Bilan_1/Diagnostic_capillaire.pdf", "Bilan_2/radar/radar.png",
                         "Bilan_2/vide/" };
    // QDir leaves out names starting with a dot unless asked for them, and a folder that still
    // holds one cannot be removed, so hidden entries get rows of their own.
    QTest::newRow("entrees cachees")
        << QStringList { ".cache", "avant.bmp", "Bilan_1/.index", ".vignettes/a.jpg",
                         ".vignettes/.b" };
    QTest::newRow("seulement un fichier cache") << QStringList { ".DS_Store" };
}

void TestFichiers::supprimerDossier()
{
    QFETCH(QStringList, entrees);

    // Needed for the row without entries, where nothing else would create the folder.
    QDir().mkpath(QStringLiteral("DossierClient/7"));
    creerArborescence(QStringLiteral("DossierClient/7"), entrees);
    // A neighbour that must survive: the inventory at the end lists it in full, hidden file
    // included.
    creerArborescence(QStringLiteral("DossierClient/8"), { "avant.bmp", ".cache" });
    QVERIFY(QDir(QStringLiteral("DossierClient/7")).exists());

    QVERIFY(::supprimerDossier(QDir(QStringLiteral("./DossierClient/7"))));

    QVERIFY(!QFileInfo::exists(QStringLiteral("DossierClient/7")));
    QCOMPARE(inventaire(QStringLiteral("DossierClient")),
             QStringList({ "8", "8/.cache", "8/avant.bmp" }));
}

void TestFichiers::supprimerDossierManquant()
{
    QDir().mkpath(QStringLiteral("DossierClient"));
    QVERIFY(!::supprimerDossier(QDir(QStringLiteral("./DossierClient/12"))));
    QVERIFY(QDir(QStringLiteral("DossierClient")).exists());
}

void TestFichiers::supprimerDossierEntreeBloquee()
{
    creerArborescence(QStringLiteral("DossierClient/7"),
                      { "avant.bmp", "Bilan_1/rapport.pdf", "Bilan_1/densite.bmp", ".cache" });
    const QString bloque = QStringLiteral("DossierClient/7/Bilan_1/rapport.pdf");
    // Kept in a variable so that the file stays blocked until the test ends, through the call and
    // the checks after it.
    EntreeBloquee blocage(bloque);
    if (!blocage.actif())
        QSKIP("no way to make a file undeletable here");

    QVERIFY(!::supprimerDossier(QDir(QStringLiteral("./DossierClient/7"))));

    // Only the blocked file and the folder holding it are checked. Whether the other entries are
    // gone is left open, as the order of deletion is not part of the rule.
    QVERIFY(QFileInfo::exists(bloque));
    QCOMPARE(lireFichier(bloque), QByteArray("Bilan_1/rapport.pdf"));
    QVERIFY(QDir(QStringLiteral("DossierClient/7/Bilan_1")).exists());
}

void TestFichiers::supprimerDossierLienSymbolique()
{
    // a link inside the folder goes, what it points to stays
    creerArborescence(QStringLiteral("ailleurs"), { "garder.bmp", ".garder" });
    creerArborescence(QStringLiteral("DossierClient/7"), { "avant.bmp" });
    // The targets are absolute because a relative one would be resolved from the link's own
    // folder. One link leads to a folder and one to a file: following the first while deleting
    // would empty ailleurs.
    QVERIFY(QFile::link(QDir(QStringLiteral("ailleurs")).absolutePath(),
                        QStringLiteral("DossierClient/7/lien")));
    QVERIFY(QFile::link(QDir(QStringLiteral("ailleurs")).absoluteFilePath("garder.bmp"),
                        QStringLiteral("DossierClient/7/lien.bmp")));

    QVERIFY(::supprimerDossier(QDir(QStringLiteral("./DossierClient/7"))));

    QVERIFY(!QFileInfo::exists(QStringLiteral("DossierClient/7")));
    QCOMPARE(inventaire(QStringLiteral("ailleurs")), QStringList({ ".garder", "garder.bmp" }));
}

void TestFichiers::supprimerDossierQuiEstUnLien_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::newRow("chemin du lien") << QStringLiteral("./DossierClient/7");
    // With a final slash the system resolves the link and sees the folder behind it, so a link
    // test made on the raw path would miss it.
    QTest::newRow("barre finale") << QStringLiteral("DossierClient/7/");
}

void TestFichiers::supprimerDossierQuiEstUnLien()
{
    // the folder itself a link: neither it nor what it points to goes
    QFETCH(QString, chemin);
    creerArborescence(QStringLiteral("ailleurs"), { "garder.bmp", ".garder", "Bilan_1/rapport.pdf" });
    QDir().mkpath(QStringLiteral("DossierClient"));
    QVERIFY(QFile::link(QDir(QStringLiteral("ailleurs")).absolutePath(),
                        QStringLiteral("DossierClient/7")));

    QVERIFY(!::supprimerDossier(QDir(chemin)));

    // isSymLink looks at the link itself, while exists would answer for what it points to.
    QVERIFY(QFileInfo(QStringLiteral("DossierClient/7")).isSymLink());
    QCOMPARE(inventaire(QStringLiteral("ailleurs")),
             QStringList({ ".garder", "Bilan_1", "Bilan_1/rapport.pdf", "garder.bmp" }));
}

void TestFichiers::effacerPhotosAnalyse_data()
{
    QTest::addColumn<QStringList>("presents");
    QTest::addColumn<QStringList>("restants");

    // Entries that must stay. Some come close to the deleted names, such as sebumtmp.bmp next to
    // sebum.bmp, so matching on the start of a name would fail here.
    const QStringList autres { "previewPause.bmp", "radar.png", "Diagnostic_capillaire.pdf",
                               "sebumtmp.bmp", "pelliculetmp.bmp",
                               "ImageResultat/img_resultat.jpg" };
    // the result images, the working photo and the photo slots
    const QStringList resultats { "pellicule.bmp", "epaisseur.bmp", "densite.bmp",
                                  "sensibilite.bmp", "sebum.bmp", "photo.bmp",
                                  "photo1.bmp", "photo2.bmp", "photo3.bmp" };

    // avant.bmp and apres.bmp go only when both are present; the next two rows have one of them
    // alone, and it stays while the result images go.
    QTest::newRow("tout present, avant et apres")
        << resultats + autres + QStringList { "avant.bmp", "apres.bmp" } << autres;
    QTest::newRow("avant seul reste")
        << resultats + autres + QStringList { "avant.bmp" } << autres + QStringList { "avant.bmp" };
    QTest::newRow("apres seul reste")
        << QStringList { "apres.bmp", "densite.bmp" } << QStringList { "apres.bmp" };
    QTest::newRow("dossier sans images de travail") << autres << autres;
    QTest::newRow("dossier vide") << QStringList() << QStringList();
}

void TestFichiers::effacerPhotosAnalyse()
{
    QFETCH(QStringList, presents);
    QFETCH(QStringList, restants);

    QDir().mkpath(QStringLiteral("Photo_Analyse"));
    creerArborescence(QStringLiteral("Photo_Analyse"), presents);

    ::effacerPhotosAnalyse();

    QStringList attendus = restants;
    for (const QString &entree : restants) {
        // The inventory lists folders too, so "ImageResultat/img_resultat.jpg" also calls for
        // "ImageResultat". Only the first level is added, which is enough for entries one folder
        // deep.
        if (entree.contains('/'))
            attendus << entree.section('/', 0, 0);
    }
    // Two files in one folder would add its name twice, and the comparison is made on sorted
    // lists.
    attendus.removeDuplicates();
    attendus.sort();
    QCOMPARE(inventaire(QStringLiteral("Photo_Analyse")), attendus);
}

QTEST_MAIN(TestFichiers)
#include "tst_fichiers.moc"
