// The catalogue file reader, the line keys and product numbers, and the two
// shipped catalogue files with the command that installs them.
// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"

#include "catalogue/dispositionfiche.h"
#include "catalogue/fichiercatalogue.h"
#include "app/session.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTextCodec>
#include <QTranslator>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(std::optional<ProduitCatalogue>)

namespace {

// The 17 fields of a well-formed line, the given ones replaced.
QStringList champs(const QString &gamme, const QString &nom, const QString &cible = "Cible")
{
    // Positions matter, since the reader assigns by index: 0 is id, 5 is Cible, 8 to 12 are the
    // five actives and 16 is the picture. The id is fixed at "1", which fichier() relies on when
    // it looks for a leftover byte-order mark.
    return { "1", gamme, nom, "50 ml", "VM 0 > ACTIVER", cible, "<br>Agit</br>", "92%",
             "Caféine:Stimule", "Biotine:Renforce", ":", ":", ":", "▪ Sans sulfate",
             "Descriptif", "Utilisation", "/tmp/image.png" };
}

QString ligne(const QString &gamme, const QString &nom, const QString &cible = "Cible")
{
    // None of the fixed values holds a semicolon, so the line has exactly 16 separators. An
    // argument that contained one would push the later fields to the right.
    return champs(gamme, nom, cible).join(';');
}

// Warnings written while it lives.
class Avertissements
{
public:
    // The list is static and shared, so it is emptied here. Keep one instance alive at a time: a
    // second one would wipe what the first has gathered.
    Avertissements()
    {
        s_vus.clear();
        // The call returns the handler it replaces, which the destructor puts back. Without that,
        // messages of later tests would still end up in this list.
        m_precedent = qInstallMessageHandler(&Avertissements::noter);
    }
    ~Avertissements() { qInstallMessageHandler(m_precedent); }
    QStringList vus() const { return s_vus; }

private:
    // Static because Qt takes a plain function pointer as handler, which cannot carry an object.
    // That is also why the list it fills is static.
    static void noter(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        // Other message types are dropped, and nothing is handed on to the previous handler: while
        // an instance lives, debug output does not reach the test log.
        if (type == QtWarningMsg)
            s_vus << message;
    }
    static QStringList s_vus;
    QtMessageHandler m_precedent;
};
QStringList Avertissements::s_vus;

} // namespace

// QtTest runs the private slots in declaration order and pairs a slot with the one of the same
// name ending in _data, which supplies its rows. init() and cleanup() surround each row, not just
// each function, so a row starts with a new environment, French as language and no translator.
// Expected values sit in the tables; the test bodies stay generic.
class TestFichierCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void ligneLue_data();
    void ligneLue();
    void champsParPosition();
    void fichier_data();
    void fichier();
    void langue_data();
    void langue();
    void fichierAbsentSignaleUneFois();
    void imageAbsenteSignaleeUneFois();
    void dernierProduit_data();
    void dernierProduit();
    void ingredient_data();
    void ingredient();
    void cellules_data();
    void cellules();
    void gammes_data();
    void gammes();
    void nomsTraduits_data();
    void nomsTraduits();
    void disposition_data();
    void disposition();
    void fichiersLivres_data();
    void fichiersLivres();
    void fichiersLivresParalleles();
    void installation();
    void installationRefuseUnPointVirgule();

private:
    // Created in init() and destroyed in cleanup(), so files written by one row are not meant for
    // the next one.
    std::unique_ptr<EnvironnementTest> m_env;
    // Held by the object rather than by a local, because a failing QCOMPARE returns from the test
    // at once: cleanup() can then still find the translator and remove it.
    std::unique_ptr<QTranslator> m_anglais;
};

void TestFichierCatalogue::initTestCase()
{
    preparerProcessusTest();
}

void TestFichierCatalogue::init()
{
    m_env = std::make_unique<EnvironnementTest>();
}

// Runs after a failed row too. The translator and the language are state of the process, not of
// this object, so leaving either in place would change the names and file paths the next row sees.
void TestFichierCatalogue::cleanup()
{
    if (m_anglais) {
        QCoreApplication::removeTranslator(m_anglais.get());
        m_anglais.reset();
    }
    setLangue(0);
    m_env.reset();
}

void TestFichierCatalogue::ligneLue_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<bool>("lue");
    QTest::addColumn<QString>("image"); // the last field read

    QTest::newRow("17 champs") << ligne("VERADIS", "Booster") << true << "/tmp/image.png";
    QTest::newRow("champs en plus ignores") << ligne("VERADIS", "Booster") + ";en trop;encore" << true
                                          << "/tmp/image.png";
    // section(';', 0, 15) keeps the first 16 fields without the separator that follows them.
    // Adding one semicolon gives a 17th field that is present but empty, which is accepted; the
    // next row leaves it out and is refused.
    QTest::newRow("dernier champ vide") << ligne("VERADIS", "Booster").section(';', 0, 15) + ";" << true << "";
    QTest::newRow("16 champs") << ligne("VERADIS", "Booster").section(';', 0, 15) << false << "";
    QTest::newRow("un seul champ") << "VERADIS" << false << "";
    QTest::newRow("ligne vide") << "" << false << "";
    // 16 separators cut the text into 17 empty fields. The line is read, so the reader judges the
    // number of fields and not their content.
    QTest::newRow("que des separateurs") << QString(16, ';') << true << "";
    QTest::newRow("15 separateurs") << QString(15, ';') << false << "";
}

void TestFichierCatalogue::ligneLue()
{
    // This local hides the helper function ligne() for the rest of the body.
    QFETCH(QString, ligne);
    QFETCH(bool, lue);
    QFETCH(QString, image);

    const auto p = lireLigneCatalogue(ligne);
    QCOMPARE(bool(p), lue);
    // For a refused line the image column is a filler and is not compared.
    if (p)
        QCOMPARE(p->Image, image);
}

void TestFichierCatalogue::champsParPosition()
{
    // Distinct values f0, f1 and so on up to f16 make two swapped fields visible, which repeated
    // or empty values would hide.
    QStringList c;
    for (int i = 0; i < CHAMPS_CATALOGUE; ++i)
        c << QStringLiteral("f%1").arg(i);
    const auto p = lireLigneCatalogue(c.join(';'));
    QVERIFY(p);
    // Listed in file order, with Actif[0] to Actif[4] taking positions 8 to 12. A field added to
    // the format has to be added here at its place, or the comparison with the 17 source values
    // fails.
    const QStringList lus { p->id, p->Gamme, p->Nom, p->Contenance, p->Etape, p->Cible, p->Actions,
                            p->Ingredient, p->Actif[0], p->Actif[1], p->Actif[2], p->Actif[3],
                            p->Actif[4], p->Propriete, p->Descriptif, p->Utilisation, p->Image };
    QCOMPARE(lus, c);
}

void TestFichierCatalogue::fichier_data()
{
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QStringList>("noms"); // Nom of every record, in file order

    // The three bytes of the UTF-8 byte-order mark, put in front of most rows to mimic a file that
    // declares its encoding.
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray a = ligne("VERADIS", "Booster régénérant").toUtf8();
    const QByteArray b = ligne("SOLVANE", "Sérum").toUtf8();
    QTest::newRow("BOM, CR LF") << bom + a + "\r\n" + b + "\r\n" << QStringList { "Booster régénérant", "Sérum" };
    QTest::newRow("sans fin de ligne finale") << bom + a + "\r\n" + b << QStringList { "Booster régénérant", "Sérum" };
    QTest::newRow("LF seul") << bom + a + "\n" + b + "\n" << QStringList { "Booster régénérant", "Sérum" };
    // After the mark come an empty line, a record, another empty line, a line of two fields, a
    // record and a lone semicolon, which is two empty fields. Two records remain, in file order.
    QTest::newRow("lignes vides et courtes sautees")
        << bom + "\r\n" + a + "\r\n\r\nVERADIS;court\r\n" + b + "\r\n;\r\n" << QStringList { "Booster régénérant", "Sérum" };
    // With no mark, the decoding depends on the locale codec. That is why the test first checks
    // that this codec is UTF-8; under another one the accents would come out wrong.
    QTest::newRow("sans BOM, UTF-8 local") << a + "\r\n" << QStringList { "Booster régénérant" };
    // utf16() gives 16-bit units in the byte order of the machine, while FF FE announces
    // little-endian, so this row holds on little-endian machines. The size is doubled because
    // QString counts units and QByteArray counts bytes.
    QTest::newRow("UTF-16 avec BOM") << QByteArray("\xFF\xFE") + [&] {
        const QString t = ligne("VERADIS", "Booster régénérant") + "\r\n";
        return QByteArray(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
    }() << QStringList { "Booster régénérant" };
    QTest::newRow("vide") << QByteArray() << QStringList {};
    QTest::newRow("BOM seul") << bom << QStringList {};
}

void TestFichierCatalogue::fichier()
{
    QFETCH(QByteArray, octets);
    QFETCH(QStringList, noms);

    // the locale the program runs with here
    QCOMPARE(QTextCodec::codecForLocale()->name(), QByteArray("UTF-8"));
    // The same bytes are tested along two paths: from disk through lireCatalogue(), then straight
    // from memory through lireCatalogueOctets().
    QVERIFY(ecrireFichier("CatalogueFR.html", octets));
    QStringList lus;
    for (const ProduitCatalogue &p : lireCatalogue(QStringLiteral("./CatalogueFR.html")))
        lus << p.Nom;
    QCOMPARE(lus, noms);
    // the first field never carries the byte-order mark
    const auto produits = lireCatalogueOctets(octets);
    // first() needs a non-empty vector, and the rows "vide" and "BOM seul" produce none.
    if (!produits.isEmpty())
        QCOMPARE(produits.first().id, QStringLiteral("1"));
}

void TestFichierCatalogue::langue_data()
{
    QTest::addColumn<int>("langue");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("francais") << 0 << "./CatalogueFR.html";
    QTest::newRow("anglais") << 1 << "./CatalogueEN.html";
    // Values other than 0 and 1 are tried on both sides of the range, and they fall back to the
    // French file instead of giving an empty path.
    QTest::newRow("2 vaut francais") << 2 << "./CatalogueFR.html";
    QTest::newRow("-1 vaut francais") << -1 << "./CatalogueFR.html";
}

void TestFichierCatalogue::langue()
{
    QFETCH(int, langue);
    QFETCH(QString, fichier);
    setLangue(langue);
    QCOMPARE(cheminCatalogueLangue(), fichier);
}

void TestFichierCatalogue::fichierAbsentSignaleUneFois()
{
    Avertissements avertissements;
    QVERIFY(lireCatalogue(QStringLiteral("./CatalogueFR.html")).isEmpty());
    QVERIFY(lireCatalogue(QStringLiteral("./CatalogueFR.html")).isEmpty());
    // Two failed reads, one warning. The list keeps growing through the test, so the later count
    // of 2 means that the folder added exactly one.
    QCOMPARE(avertissements.vus().size(), 1);
    QVERIFY2(avertissements.vus().first().startsWith("catalogue file error: ./CatalogueFR.html"),
             qPrintable(avertissements.vus().first()));
    // a folder in place of the file cannot be read either, and says so once too
    QVERIFY(QDir().mkdir("CatalogueEN.html"));
    // The second path still gets its own warning, so having reported the first file does not
    // silence the next one.
    QVERIFY(lireCatalogue(QStringLiteral("./CatalogueEN.html")).isEmpty());
    QVERIFY(lireCatalogue(QStringLiteral("./CatalogueEN.html")).isEmpty());
    QCOMPARE(avertissements.vus().size(), 2);
}

void TestFichierCatalogue::imageAbsenteSignaleeUneFois()
{
    Avertissements avertissements;
    const QString absente = m_env->chemin("absente.png");
    QVERIFY(imageProduit(absente).isNull());
    QVERIFY(imageProduit(absente).isNull());
    // Written under a relative name and read back through chemin(), so the test needs both to lead
    // to the same folder.
    QVERIFY(ecrireFichier("abimee.png", "pas une image"));
    QVERIFY(imageProduit(m_env->chemin("abimee.png")).isNull());
    QImage image(20, 56, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before being saved.
    image.fill(Qt::blue);
    QVERIFY(image.save(m_env->chemin("bonne.png")));
    QCOMPARE(imageProduit(m_env->chemin("bonne.png")).size(), QSize(20, 56));
    // Comparing the whole list checks several things at once: the repeated request adds no second
    // line, a missing file and a damaged one get different endings, and the good picture adds
    // nothing.
    QCOMPARE(avertissements.vus(), QStringList({ "product picture error: " + absente + " missing",
                                                 "product picture error: " + m_env->chemin("abimee.png")
                                                     + " unreadable" }));
}

void TestFichierCatalogue::dernierProduit_data()
{
    QTest::addColumn<QStringList>("lignes"); // "Gamme|Nom|Cible"
    QTest::addColumn<QString>("cle");
    QTest::addColumn<QString>("nom");        // "*" for any name
    QTest::addColumn<QString>("cible");      // Cible of the row found, "-" for none

    // VERADIS with Booster matches the first and the third row; the third is lower in the file, so
    // "second" is expected. The middle row shares the name but not the range, and must not win.
    const QStringList deux { "VERADIS|Booster|premier", "SOLVANE|Booster|autre", "VERADIS|Booster|second" };
    QTest::newRow("le plus bas gagne") << deux << "VERADIS" << "Booster" << "second";
    QTest::newRow("autre gamme") << deux << "SOLVANE" << "Booster" << "autre";
    QTest::newRow("nom quelconque, le plus bas") << QStringList { "TALVIK|A|un", "TALVIK|B|deux", "MIRELLE|C|x" }
                                                 << "TALVIK" << "*" << "deux";
    // This row and the three after it differ from the key by case or by one trailing space and
    // find nothing: the comparison is exact on both the range and the name, with no trimming.
    QTest::newRow("casse differente") << QStringList { "veradis|Booster|x" } << "VERADIS" << "Booster" << "-";
    QTest::newRow("espace final") << QStringList { "VERADIS |Booster|x" } << "VERADIS" << "Booster" << "-";
    QTest::newRow("nom en casse differente") << QStringList { "VERADIS|booster|x" } << "VERADIS" << "Booster" << "-";
    QTest::newRow("nom avec espace") << QStringList { "VERADIS|Booster |x" } << "VERADIS" << "Booster" << "-";
    QTest::newRow("cle vide contre gamme vide") << QStringList { "|Booster|x" } << "VERADIS" << "*" << "-";
    QTest::newRow("rien") << QStringList {} << "VERADIS" << "*" << "-";
}

void TestFichierCatalogue::dernierProduit()
{
    QFETCH(QStringList, lignes);
    QFETCH(QString, cle);
    QFETCH(QString, nom);
    QFETCH(QString, cible);

    QVector<ProduitCatalogue> produits;
    // The optional is dereferenced without a check, which holds because ligne() builds 17 fields.
    // Test data must therefore contain no semicolon, and no bar inside the first two parts.
    for (const QString &l : lignes)
        produits << *lireLigneCatalogue(ligne(l.section('|', 0, 0), l.section('|', 1, 1), l.section('|', 2)));
    // The leading :: is required: inside the class, the slot of the same name hides the free
    // function. "*" becomes a null QString, which asks for any name.
    const auto trouve = ::dernierProduit(produits, cle, nom == "*" ? QString() : nom);
    // "-" can stand for "nothing found" because no row of the table uses it as a Cible.
    QCOMPARE(trouve ? trouve->Cible : QStringLiteral("-"), cible);
}

void TestFichierCatalogue::ingredient_data()
{
    QTest::addColumn<QString>("actif");
    QTest::addColumn<QString>("texte");
    QTest::newRow("nom et texte") << "Caféine:Stimule le bulbe" << "<b>Caféine</b><br>Stimule le bulbe";
    QTest::newRow("deux points seuls") << ":" << "<b></b><br>";
    // The text is cut at the colons and the first two parts are used: "A:entre:apres" gives A and
    // entre, and apres is lost. Without a colon neither part is shown, so a bare "Caféine" yields
    // the empty frame.
    QTest::newRow("deux fois deux points") << "A:entre:apres" << "<b>A</b><br>entre";
    QTest::newRow("sans deux points") << "Caféine" << "<b></b><br>";
    QTest::newRow("vide") << "" << "<b></b><br>";
    QTest::newRow("texte vide") << "Caféine:" << "<b>Caféine</b><br>";
}

void TestFichierCatalogue::ingredient()
{
    QFETCH(QString, actif);
    QFETCH(QString, texte);
    QCOMPARE(texteIngredient(actif), texte);
}

void TestFichierCatalogue::cellules_data()
{
    QTest::addColumn<int>("cellule");
    QTest::addColumn<int>("numero");
    // Indexed by cell: cell 1 shows product 3, cell 5 shows product 8. The numbering is not
    // sequential, and cells 0 and 9, just outside the grid, give 0.
    const int numeros[] = { 0, 3, 4, 1, 2, 8, 7, 6, 5, 0 };
    for (int c = 0; c <= 9; ++c)
        QTest::addRow("cellule %d", c) << c << numeros[c];
}

void TestFichierCatalogue::cellules()
{
    QFETCH(int, cellule);
    QFETCH(int, numero);
    QCOMPARE(numeroProduitCellule(cellule), numero);
}

void TestFichierCatalogue::gammes_data()
{
    QTest::addColumn<int>("gamme");
    QTest::addColumn<QString>("cle");
    // 0 and 6 lie just outside the five known ranges and give an empty key, not the nearest one.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("1") << 1 << "VERADIS";
    QTest::newRow("2") << 2 << "SOLVANE";
    QTest::newRow("3") << 3 << "MIRELLE";
    QTest::newRow("4") << 4 << "OSTARA";
    QTest::newRow("5") << 5 << "TALVIK";
    QTest::newRow("6") << 6 << "";
}

void TestFichierCatalogue::gammes()
{
    QFETCH(int, gamme);
    QFETCH(QString, cle);
    QCOMPARE(cleGamme(gamme), cle);
}

void TestFichierCatalogue::nomsTraduits_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("francais");
    QTest::addColumn<QString>("anglais");
    // 0 and 9 bound the valid numbers 1 to 8. A null QString compares equal to an empty one, so
    // either result passes.
    QTest::newRow("0") << 0 << QString() << QString();
    QTest::newRow("1") << 1 << "Soin lavant" << "Cleansing treatment";
    QTest::newRow("2") << 2 << "Lotion stimulante" << "Lotion";
    QTest::newRow("3") << 3 << "Booster régénérant" << "Booster";
    QTest::newRow("4") << 4 << "Sérum préparateur" << "Serum";
    QTest::newRow("5") << 5 << "Spray haute tenue et protection" << "Microfibers setting spray";
    QTest::newRow("6") << 6 << "Microfibres de kératine" << "Keratin microfibers";
    QTest::newRow("7") << 7 << "Complémentaire alimentaire activateur #2" << "Hair nutritional supplement phase 2";
    QTest::newRow("8") << 8 << "Complémentaire alimentaire activateur #1" << "Hair nutritional supplement phase 1";
    QTest::newRow("9") << 9 << QString() << QString();
}

void TestFichierCatalogue::nomsTraduits()
{
    QFETCH(int, numero);
    QFETCH(QString, francais);
    QFETCH(QString, anglais);
    // French is checked first, while no translator is installed, since the source texts are
    // French. Once the translator is in place the same call gives English, which shows that the
    // name is looked up at each call and not kept.
    QCOMPARE(nomTypeProduit(numero), francais);
    m_anglais = std::make_unique<QTranslator>();
    QVERIFY(m_anglais->load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
    QCoreApplication::installTranslator(m_anglais.get());
    QCOMPARE(nomTypeProduit(numero), anglais);
}

void TestFichierCatalogue::disposition_data()
{
    QTest::addColumn<QString>("cle");
    QTest::addColumn<int>("produit");
    QTest::addColumn<bool>("existe");
    QTest::addColumn<int>("jauge");
    QTest::addColumn<QList<QRect>>("places");
    QTest::addColumn<int>("visibles");
    QTest::addColumn<bool>("fga");

    // The boxes share the left edge 930 and the width 314; only top and height vary. Tops follow
    // from the heights with a gap of 28: in VERADIS 2 the second box starts at 102 + 50 + 28 = 180
    // and the third at 180 + 80 + 28 = 288.
    auto r = [](int y, int h) { return QRect(930, y, 314, h); };
    QTest::newRow("VERADIS 1") << "VERADIS" << 1 << true << 95
                               << QList<QRect> { r(102, 50), r(180, 50), r(258, 80) } << 3 << false;
    QTest::newRow("VERADIS 2") << "VERADIS" << 2 << true << 95
                               << QList<QRect> { r(102, 50), r(180, 80), r(288, 50), r(366, 80) } << 4 << false;
    QTest::newRow("VERADIS 5") << "VERADIS" << 5 << true << -1 << QList<QRect> {} << 0 << true;
    // No place is computed here, yet one active is visible: the number of visible actives is
    // stored apart from the list of heights and cannot be derived from it.
    QTest::newRow("VERADIS 6") << "VERADIS" << 6 << true << -1 << QList<QRect> {} << 1 << true;
    QTest::newRow("VERADIS 8") << "VERADIS" << 8 << true << -1
                               << QList<QRect> { r(102, 50), r(180, 50), r(258, 50), r(336, 80) } << 4 << true;
    // No layout exists for this number. The values after false are fillers, as the test returns
    // before comparing them.
    QTest::newRow("VERADIS 0") << "VERADIS" << 0 << false << 0 << QList<QRect> {} << 0 << false;
    QTest::newRow("VERADIS 9") << "VERADIS" << 9 << false << 0 << QList<QRect> {} << 0 << false;
    QTest::newRow("SOLVANE 1") << "SOLVANE" << 1 << true << 95
                               << QList<QRect> { r(102, 50), r(180, 60), r(268, 60), r(356, 50) } << 4 << false;
    QTest::newRow("SOLVANE 4") << "SOLVANE" << 4 << true << 84
                               << QList<QRect> { r(102, 50), r(180, 80), r(288, 50), r(366, 50) } << 4 << false;
    QTest::newRow("MIRELLE 4") << "MIRELLE" << 4 << true << 80
                               << QList<QRect> { r(102, 60), r(190, 50), r(268, 70) } << 3 << false;
    QTest::newRow("OSTARA 4") << "OSTARA" << 4 << true << 79
                              << QList<QRect> { r(102, 60), r(190, 50), r(268, 70) } << 3 << false;
    QTest::newRow("OSTARA 2") << "OSTARA" << 2 << true << 94
                              << QList<QRect> { r(102, 50), r(180, 50), r(258, 50), r(336, 50) } << 4 << false;
    QTest::newRow("SOLVANE 5: seule la cinquieme part") << "SOLVANE" << 5 << true << -1 << QList<QRect> {} << 4 << false;
    // Number 0 is refused for VERADIS but gives a layout for OSTARA, with no places and four
    // visible actives. The handling of odd numbers differs by range.
    QTest::newRow("OSTARA 0") << "OSTARA" << 0 << true << -1 << QList<QRect> {} << 4 << false;
    QTest::newRow("TALVIK, numero ignore") << "TALVIK" << 7 << true << -1
                                           << QList<QRect> { r(102, 50), r(180, 50), r(258, 50) } << 3 << false;
    QTest::newRow("cle inconnue") << "veradis" << 1 << false << 0 << QList<QRect> {} << 0 << false;
}

void TestFichierCatalogue::disposition()
{
    QFETCH(QString, cle);
    QFETCH(int, produit);
    QFETCH(bool, existe);
    QFETCH(int, jauge);
    QFETCH(QList<QRect>, places);
    QFETCH(int, visibles);
    QFETCH(bool, fga);

    const auto d = dispositionFiche(cle, produit);
    QCOMPARE(bool(d), existe);
    if (!d)
        return;
    QCOMPARE(d->jauge, jauge);
    QList<QRect> calculees;
    // A place depends on the heights before it, so the full list is passed with an index; changing
    // one height moves the boxes below it.
    for (int i = 0; i < d->hauteurs.size(); ++i)
        calculees << placeIngredient(d->hauteurs, i);
    QCOMPARE(calculees, places);
    QCOMPARE(d->actifsVisibles, visibles);
    QCOMPARE(d->fgaVisible, fga);
    // This flag has no column because it follows a rule: VERADIS 5 hides the gauge, while SOLVANE
    // 5 does not, although both have -1 as gauge value.
    QCOMPARE(d->jaugeMasquee, cle == "VERADIS" && produit >= 5);
}

void TestFichierCatalogue::fichiersLivres_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<bool>("anglais");
    QTest::newRow("francais") << "CatalogueFR.html" << false;
    QTest::newRow("anglais") << "CatalogueEN.html" << true;
}

// The shipped files hold the catalogue as it is sold: 21 lines of 17 fields.
void TestFichierCatalogue::fichiersLivres()
{
    QFETCH(QString, fichier);
    QFETCH(bool, anglais);

    const QByteArray octets = lireFichier(QStringLiteral(VLM_SOURCE_DIR "/data/") + fichier);
    QVERIFY(octets.startsWith("\xEF\xBB\xBF"));
    QVERIFY(octets.endsWith("\r\n"));
    // mid(3) removes the byte-order mark and chopped(1) the last line feed; with that line feed
    // kept, split() would return an empty 22nd piece. The carriage returns stay on the pieces and
    // are checked line by line below.
    const QList<QByteArray> lignes = octets.mid(3).chopped(1).split('\n');
    QCOMPARE(lignes.size(), 21);

    struct Type { const char *fr, *en, *contFr, *contEn, *etapeFr, *etapeEn, *suffixe; };
    // The order is that of the lines within a range, and the type lists of the ranges are indexes
    // into this table. Reordering it means changing those lists and the product number table
    // further down.
    const Type types[] = {
        { "Booster régénérant", "Booster", "50 ml", "50 ml", "VM 0 > ACTIVER", "VM 0 > ACTIVATE", "booster" },
        { "Sérum préparateur", "Serum", "50 ml", "50 ml", "VM 1 > PRÉPARER", "VM 1 > PREPARE", "serum" },
        { "Soin lavant", "Cleansing treatment", "200 ml", "200 ml", "VM 2 > PURIFIER", "VM 2 > PURIFY", "shampoo" },
        { "Lotion stimulante", "Lotion", "100 ml", "100 ml", "VM 3 > STIMULER", "VM 3 > STIMULATE", "lotion" },
        { "Complémentaire alimentaire activateur #1", "Hair nutritional supplement phase 1",
          "60 gélules de 300 mg", "60 caps/300 mg", "VM 4.1 > FORTIFIER", "VM 4.1 > FORTIFIER", "complement1" },
        { "Complémentaire alimentaire activateur #2", "Hair nutritional supplement phase 2",
          "60 gélules de 350mg", "60 caps/350 mg", "VM 4.2 > Fortifier", "VM 4.2 > Fortifier", "complement2" },
        { "Microfibres de kératine", "Keratin microfibers", "25 gr", "25 gr", "VM 5 > CAMOUFLER",
          "VM 5 > CAMOUFLAGE", "microfibre" },
        { "Spray haute tenue et protection", "Microfibers setting spray", "100 ml", "100 ml",
          "VM 5 > CAMOUFLER", "VM 5 > CAMOUFLAGE", "spray" },
    };
    struct Gamme { const char *cle, *cibleFr, *cibleEn; QVector<int> types; };
    // The ranges stand in file order and give 4 + 4 + 4 + 1 + 8 = 21 lines, so VERADIS starts at
    // id 14.
    const Gamme gammes[] = {
        { "MIRELLE", "Cuir chevelu irrité", "Irritated scalp", { 0, 1, 2, 3 } },
        { "SOLVANE", "Cas de pellicules", "Dandruff", { 0, 1, 2, 3 } },
        { "OSTARA", "Cuir chevelu gras", "Oily scalp", { 0, 1, 2, 3 } },
        { "TALVIK", "Quotidien", "Daily", { 2 } },
        { "VERADIS", "Chute de cheveux", "Hair loss", { 0, 1, 2, 3, 4, 5, 6, 7 } },
    };
    int n = 0;
    for (const Gamme &g : gammes) {
        for (int t : g.types) {
            // The index is read before n is raised, so lines count from 0 and ids from 1:
            // lignes[0] must carry id 1.
            const QByteArray brute = lignes[n];
            ++n;
            QVERIFY2(brute.endsWith('\r') && brute.count('\r') == 1, brute.constData());
            const QString texte = QString::fromUtf8(brute.chopped(1));
            // Checked apart from the reader, which ignores surplus fields: a stray semicolon in a
            // text would shift the later fields and still be read.
            QCOMPARE(texte.split(';').size(), CHAMPS_CATALOGUE);
            const auto p = lireLigneCatalogue(texte);
            QVERIFY(p);
            const Type &type = types[t];
            QCOMPARE(p->id, QString::number(n));
            QCOMPARE(p->Gamme, QString::fromLatin1(g.cle));
            QCOMPARE(p->Nom, QString::fromUtf8(anglais ? type.en : type.fr));
            QCOMPARE(p->Contenance, QString::fromUtf8(anglais ? type.contEn : type.contFr));
            QCOMPARE(p->Etape, QString::fromUtf8(anglais ? type.etapeEn : type.etapeFr));
            QCOMPARE(p->Cible, QString::fromUtf8(anglais ? g.cibleEn : g.cibleFr));
            // The file name is the key in lower case, an underscore and the suffix, as in
            // mirelle_booster.png for the first line.
            QCOMPARE(p->Image, QStringLiteral("C:/Dermalys/Images/Velmora/") + QString::fromLatin1(g.cle).toLower()
                                   + '_' + type.suffixe + ".png");
            QVERIFY2(p->Actions.startsWith("<br>") && p->Actions.endsWith("</br>"), qPrintable(p->Actions));
            QVERIFY2(p->Propriete.startsWith(QString::fromUtf8("▪ ")), qPrintable(p->Propriete));
            QVERIFY(!p->Descriptif.isEmpty() && !p->Utilisation.isEmpty());
            // Exactly one colon, because texteIngredient() drops what follows a second one and
            // shows nothing when there is none. Unused places hold a lone colon, which passes too.
            for (const QString &actif : p->Actif)
                QCOMPARE(actif.count(':'), 1);
            // the product's sheet shows as many boxes as it names actives
            const int numero = QVector<int> { 3, 4, 1, 2, 8, 7, 6, 5 }[t];
            const auto d = dispositionFiche(p->Gamme, numero);
            QVERIFY(d);
            int actifs = 0;
            // A lone colon marks an unused place and is not counted. For VERADIS product 5 the
            // five places must be unused, since its layout shows no active.
            for (const QString &actif : p->Actif)
                actifs += actif != QLatin1String(":");
            QCOMPARE(actifs, d->actifsVisibles);
            // the percentage in words is the one the gauge shows
            if (d->jauge >= 0 && p->Gamme != "TALVIK")
                QVERIFY2(p->Ingredient.startsWith(QString::number(d->jauge) + '%'), qPrintable(p->Ingredient));
            // the English names are those the sheet looks for
            if (anglais) {
                // Built for the name comparison and taken down right after it, so that translators
                // do not pile up over the 21 lines.
                m_anglais = std::make_unique<QTranslator>();
                QVERIFY(m_anglais->load(QStringLiteral(":/lang_files/VelmoraV3_en.qm")));
                QCoreApplication::installTranslator(m_anglais.get());
            }
            // Ties the file to the program: renaming a product in a catalogue without changing the
            // matching source text or translation fails here.
            QCOMPARE(nomTypeProduit(numero), p->Nom);
            if (m_anglais) {
                QCoreApplication::removeTranslator(m_anglais.get());
                m_anglais.reset();
            }
        }
    }
}

// Actions are shared by the rows of a line, but for the rows that carry
// their own; both files name the same pictures.
void TestFichierCatalogue::fichiersLivresParalleles()
{
    const auto fr = lireCatalogueOctets(lireFichier(QStringLiteral(VLM_SOURCE_DIR "/data/CatalogueFR.html")));
    const auto en = lireCatalogueOctets(lireFichier(QStringLiteral(VLM_SOURCE_DIR "/data/CatalogueEN.html")));
    // The sizes are checked before the loop, which indexes both vectors up to 20.
    QCOMPARE(fr.size(), 21);
    QCOMPARE(en.size(), 21);
    for (int i = 0; i < 21; ++i) {
        QCOMPARE(fr[i].id, en[i].id);
        QCOMPARE(fr[i].Gamme, en[i].Gamme);
        QCOMPARE(fr[i].Image, en[i].Image);
    }
    // Returns the ids of the rows whose Actions differ from those of the first row of their range.
    auto propres = [](const QVector<ProduitCatalogue> &produits) {
        QStringList noms;
        for (const ProduitCatalogue &p : produits) {
            // The search always succeeds, since p itself is in the vector and matches its own
            // range, so the iterator can be dereferenced.
            const ProduitCatalogue &premier = *std::find_if(produits.begin(), produits.end(),
                                                            [&](const ProduitCatalogue &q) { return q.Gamme == p.Gamme; });
            if (p.Actions != premier.Actions)
                noms << p.id;
        }
        return noms;
    };
    // VERADIS begins at id 14, so 19 is the second supplement and 20 the microfibres. The French
    // file gives both their own text; the English one does so for 20 alone.
    QCOMPARE(propres(fr), QStringList({ "19", "20" }));
    QCOMPARE(propres(en), QStringList({ "20" }));
}

// The run command points the pictures at the working folder it fills.
void TestFichierCatalogue::installation()
{
    // The space in the name is deliberate: a path left unquoted in the script would break into two
    // words.
    const QString dossier = m_env->chemin("run dir");
    QVERIFY(QDir().mkpath(dossier));
    for (const QString f : { "CatalogueFR.html", "CatalogueEN.html" })
        QVERIFY(QFile::copy(QStringLiteral(VLM_SOURCE_DIR "/data/") + f, dossier + '/' + f));
    // a line whose picture lies elsewhere keeps it
    QFile en(dossier + "/CatalogueEN.html");
    // Appending adds a 22nd line after the final line break of the shipped file, with a picture
    // outside the folder that the script replaces.
    QVERIFY(en.open(QIODevice::Append));
    en.write((ligne("TALVIK", "Autre").replace("/tmp/image.png", "/srv/images/autre.png") + "\r\n").toUtf8());
    // Closing flushes the line to disk; the snapshot below and the script read the file through
    // other handles.
    en.close();
    // Taken after the added line and before the script runs, as the reference for the byte
    // comparison at the end.
    const QByteArray avantEn = lireFichier(dossier + "/CatalogueEN.html");

    // The second pass checks that running the command again on a folder already installed succeeds
    // and changes nothing more.
    for (int passage = 0; passage < 2; ++passage) {
        QProcess script;
        script.start(QStringLiteral("bash"), { QStringLiteral(VLM_SOURCE_DIR "/tools/installer-catalogue.sh"), dossier });
        // False on a timeout of 30 seconds or when bash cannot start; the exit code has a meaning
        // only once the process has finished.
        QVERIFY(script.waitForFinished(30000));
        QCOMPARE(script.exitCode(), 0);
    }

    // Symbolic links are resolved here, so the script is expected to write the real path even when
    // the temporary folder is reached through a link.
    const QString images = QFileInfo(dossier).canonicalFilePath() + "/ImagesProduits/";
    const QByteArray apres = lireFichier(dossier + "/CatalogueEN.html");
    QVERIFY(apres.startsWith("\xEF\xBB\xBF"));
    const auto produits = lireCatalogueOctets(apres);
    QCOMPARE(produits.size(), 22);
    QCOMPARE(produits[0].Image, images + "mirelle_booster.png");
    QCOMPARE(produits[20].Image, images + "veradis_spray.png");
    QCOMPARE(produits[21].Image, QStringLiteral("/srv/images/autre.png"));
    // nothing else moved: the same bytes once the picture folder is put back
    QByteArray remis = apres;
    // Undoing the one expected change must restore the file byte for byte, so a lost byte-order
    // mark, altered line ends or re-encoded accents would show.
    remis.replace(images.toUtf8(), "C:/Dermalys/Images/Velmora/");
    QCOMPARE(remis, avantEn);
    QCOMPARE(lireCatalogueOctets(lireFichier(dossier + "/CatalogueFR.html"))[3].Image, images + "mirelle_lotion.png");
}

void TestFichierCatalogue::installationRefuseUnPointVirgule()
{
    // QProcess hands the folder over as one argument with no shell in between, so the semicolon
    // reaches the script intact. Written into a picture path, it would act as a field separator,
    // and the reader would cut Image after "a".
    const QString dossier = m_env->chemin("a;b");
    QVERIFY(QDir().mkpath(dossier));
    QVERIFY(QFile::copy(QStringLiteral(VLM_SOURCE_DIR "/data/CatalogueFR.html"), dossier + "/CatalogueFR.html"));
    QProcess script;
    script.start(QStringLiteral("bash"), { QStringLiteral(VLM_SOURCE_DIR "/tools/installer-catalogue.sh"), dossier });
    QVERIFY(script.waitForFinished(30000));
    QCOMPARE(script.exitCode(), 1);
    // A refusal must come before anything is written: besides exit code 1, the copy has to remain
    // identical to the shipped file.
    QCOMPARE(lireFichier(dossier + "/CatalogueFR.html"), lireFichier(QStringLiteral(VLM_SOURCE_DIR "/data/CatalogueFR.html")));
}

// The class with Q_OBJECT lives in this .cpp, so its generated moc code has to be included below;
// without it the program does not link.
QTEST_MAIN(TestFichierCatalogue)
#include "tst_fichiercatalogue.moc"
