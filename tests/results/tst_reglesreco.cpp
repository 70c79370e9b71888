// The rules file reader on odd files, the pair table, the clearing of the
// flags before each reading, and the shipped rules file.

#include "aideresultats.h"

#include "results/reglesreco.h"

#include <QBuffer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTextCodec>
#include <QtTest>

namespace {

// These five words and the start of line below must stay identical: a line built from DEBUT
// matches because its first five fields equal these levels.
const NiveauxMesures MOYENS { "moyenne", "normaux", "sensible", "tendance grasse", "pelliculeux" };
const QByteArray DEBUT = "moyenne;normaux;sensible;tendance grasse;pelliculeux;";

// Flags by line index: MIRELLE, VERADIS, SOLVANE, OSTARA, TALVIK.
QList<int> enListe(const Eligibilite &e)
{
    // The position in the list is the line index, so expected lists can be indexed with Mirelle,
    // Veradis and the others.
    return { e.drapeau[0], e.drapeau[1], e.drapeau[2], e.drapeau[3], e.drapeau[4] };
}

// QList::value() gives 0 beyond the end of the list, so a list that is too short leaves the
// remaining lines without a flag instead of stopping the test.
Eligibilite depuis(const QList<int> &drapeaux)
{
    Eligibilite e;
    for (int g = 0; g < NbGammes; ++g)
        e.drapeau[g] = drapeaux.value(g);
    return e;
}

// UTF-16 with its byte-order mark (the codec writes the mark itself).
QByteArray enUtf16(const QByteArray &utf8)
{
    return QTextCodec::codecForName("UTF-16")->fromUnicode(QString::fromUtf8(utf8));
}

} // namespace

// Two levels are tested: lireRegles() and choisirPaire() work on values handed to them, while
// loadRecommendationRules() takes a path, uses the current consultation and leaves its flags in
// the session.
class TestReglesReco : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    void init();
    // Destroyed here rather than by the assignment in init(), which would build the new
    // environment while the old one still existed.
    void cleanup() { m_env.reset(); }

    void lecture_data();
    void lecture();
    void paires_data();
    void paires();
    void drapeauxRemisAZero_data();
    void drapeauxRemisAZero();
    void fichierAbsentJournalise();
    void reglesLivrees();
    void reglesLivreesAJour();

private:
    std::unique_ptr<EnvironnementTest> m_env;
};

void TestReglesReco::init()
{
    m_env = std::make_unique<EnvironnementTest>();
}

void TestReglesReco::lecture_data()
{
    // The file's flag columns are not in line-index order, so inputs and expected lists differ: a
    // line ending in 1;0;0;1;0 flags TALVIK and MIRELLE, which is the list 1, 0, 0, 0, 1.
    QTest::addColumn<QByteArray>("contenu");
    // flags in line-index order; empty: no line matched
    QTest::addColumn<QList<int>>("attendus");

    // fields 5..9: TALVIK, VERADIS, SOLVANE, MIRELLE, OSTARA
    QTest::newRow("one matching line") << DEBUT + "1;0;0;1;0\n" << QList<int> { 1, 0, 0, 0, 1 };
    // Five different values reveal any swapped column: TALVIK 5, VERADIS 4, SOLVANE 3, MIRELLE 2
    // and OSTARA 1 become 2, 4, 3, 1, 5 in index order.
    QTest::newRow("fields map to their lines") << DEBUT + "5;4;3;2;1\n" << QList<int> { 2, 4, 3, 1, 5 };
    // The later line replaces the whole set. If flags were merged, the result would be five ones
    // instead of SOLVANE alone.
    QTest::newRow("later matching line wins, even with fewer flags")
        << DEBUT + "1;1;1;1;1\n" + DEBUT + "0;0;1;0;0\n" << QList<int> { 0, 0, 1, 0, 0 };
    // Reading goes on after a match, but a line for other levels must not overwrite what was
    // found.
    QTest::newRow("other lines change nothing")
        << DEBUT + "0;1;0;1;0\nfaible;fins;sain;sain;sain;1;1;1;1;1\n" << QList<int> { 1, 1, 0, 0, 0 };
    // read as QString::toInt reads: blanks around and a sign are allowed
    QTest::newRow("a word reads 0, a sign or blanks do not") << DEBUT + "oui;1x; 1;+1;-1\n"
                                                              << QList<int> { 1, 0, 1, -1, 0 };
    // The reader neither limits the number nor turns it into yes or no. Refusing a flag other than
    // 1 is left to choisirPaire().
    QTest::newRow("flag 2 is read as it is") << DEBUT + "2;1;0;1;0\n" << QList<int> { 1, 1, 0, 0, 2 };
    // The words are compared exactly. This row and the next two each change one detail, a capital,
    // an accent or a blank, and the line no longer matches.
    QTest::newRow("case differs") << QByteArray("Moyenne;normaux;sensible;tendance grasse;pelliculeux;1;1;1;1;1\n")
                                  << QList<int>();
    QTest::newRow("accent") << QByteArray("moyenne;normaux;sensible;tendance grasse;pelliculéux;1;1;1;1;1\n")
                            << QList<int>();
    QTest::newRow("trailing blank in a word")
        << QByteArray("moyenne;normaux ;sensible;tendance grasse;pelliculeux;1;1;1;1;1\n") << QList<int>();
    // Left in place, the mark would stick to the first word, which would then differ from
    // "moyenne".
    QTest::newRow("UTF-8 byte-order mark") << "\xef\xbb\xbf" + DEBUT + "0;0;1;1;0\n" << QList<int> { 1, 0, 1, 0, 0 };
    // Same line and same expected flags as the UTF-8 row above, so the result must not depend on
    // the encoding.
    QTest::newRow("UTF-16 byte-order mark") << enUtf16(DEBUT + "0;0;1;1;0\r\n") << QList<int> { 1, 0, 1, 0, 0 };
    QTest::newRow("CR LF line ends") << "entete;;\r\n" + DEBUT + "0;1;0;1;0\r\n" << QList<int> { 1, 1, 0, 0, 0 };
    // OSTARA is the last field, so its 1 shows that the unfinished line is read to its end.
    QTest::newRow("last line without line end") << DEBUT + "0;1;0;1;1" << QList<int> { 1, 1, 0, 1, 0 };
    // Five levels and four flags make nine fields where ten are needed. The line is dropped whole
    // rather than completed with zeros.
    QTest::newRow("short matching line skipped") << DEBUT + "1;1;1;1\n" << QList<int>();
    // Later matching lines win only when they are complete; this one must not erase the flags
    // already found.
    QTest::newRow("short line after a good one") << DEBUT + "0;0;1;1;0\n" + DEBUT + "1;1\n"
                                                 << QList<int> { 1, 0, 1, 0, 0 };
    QTest::newRow("eleventh field and beyond ignored") << DEBUT + "0;1;1;0;0;1;1;extra\n"
                                                       << QList<int> { 0, 1, 1, 0, 0 };
    // The header has ten fields like a rule, so its length does not exclude it: it is passed over
    // because its first five words are not the levels sought.
    QTest::newRow("header and comment lines")
        << "densite;epaisseur;sensibilite;sebum;pellicules;TALVIK;VERADIS;SOLVANE;MIRELLE;OSTARA\n# note;;;;;;;;;\n"
               + DEBUT + "1;0;1;0;0\n"
        << QList<int> { 0, 0, 1, 0, 1 };
    QTest::newRow("empty lines") << "\n\n" + DEBUT + "1;0;0;0;1\n\n" << QList<int> { 0, 0, 0, 1, 1 };
    // An empty file is readable and gives the same result as a file without a matching line.
    QTest::newRow("empty file") << QByteArray() << QList<int>();
}

void TestReglesReco::lecture()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QList<int>, attendus);
    // QBuffer works on the byte array itself without copying it, so the array must outlive the
    // buffer.
    QBuffer tampon(&contenu);
    // Opened without the Text flag, so the reader receives the CR LF line ends as they are and has
    // to deal with them itself.
    QVERIFY(tampon.open(QIODevice::ReadOnly));
    const std::optional<Eligibilite> e = lireRegles(tampon, MOYENS);
    // An empty expected list means that no line matched. That is different from a matching line
    // with five zeros, which would return a value.
    QCOMPARE(e.has_value(), !attendus.isEmpty());
    if (e)
        QCOMPARE(enListe(*e), attendus);
}

// The expected pair is the two eligible lines with the highest indexes, the lower one on the left.
// The first ten rows cover the ten possible pairs; the next ones have more than two candidates.
void TestReglesReco::paires_data()
{
    // flags in line-index order: MIRELLE, VERADIS, SOLVANE, OSTARA, TALVIK
    QTest::addColumn<QList<int>>("drapeaux");
    QTest::addColumn<int>("gauche"); // -1: no pair
    QTest::addColumn<int>("droite");

    QTest::newRow("MIRELLE and TALVIK") << QList<int> { 1, 0, 0, 0, 1 } << int(Mirelle) << int(Talvik);
    QTest::newRow("MIRELLE and SOLVANE") << QList<int> { 1, 0, 1, 0, 0 } << int(Mirelle) << int(Solvane);
    QTest::newRow("MIRELLE and OSTARA") << QList<int> { 1, 0, 0, 1, 0 } << int(Mirelle) << int(Ostara);
    QTest::newRow("MIRELLE and VERADIS") << QList<int> { 1, 1, 0, 0, 0 } << int(Mirelle) << int(Veradis);
    QTest::newRow("VERADIS and SOLVANE") << QList<int> { 0, 1, 1, 0, 0 } << int(Veradis) << int(Solvane);
    QTest::newRow("VERADIS and OSTARA") << QList<int> { 0, 1, 0, 1, 0 } << int(Veradis) << int(Ostara);
    QTest::newRow("VERADIS and TALVIK") << QList<int> { 0, 1, 0, 0, 1 } << int(Veradis) << int(Talvik);
    QTest::newRow("SOLVANE and OSTARA") << QList<int> { 0, 0, 1, 1, 0 } << int(Solvane) << int(Ostara);
    QTest::newRow("SOLVANE and TALVIK") << QList<int> { 0, 0, 1, 0, 1 } << int(Solvane) << int(Talvik);
    QTest::newRow("OSTARA and TALVIK") << QList<int> { 0, 0, 0, 1, 1 } << int(Ostara) << int(Talvik);
    // Indexes 0, 1 and 2 are eligible; the last two are kept, so MIRELLE drops out.
    QTest::newRow("MIRELLE, VERADIS, SOLVANE: the last pair") << QList<int> { 1, 1, 1, 0, 0 } << int(Veradis)
                                                              << int(Solvane);
    QTest::newRow("four lines without TALVIK") << QList<int> { 1, 1, 1, 1, 0 } << int(Solvane) << int(Ostara);
    QTest::newRow("all five") << QList<int> { 1, 1, 1, 1, 1 } << int(Ostara) << int(Talvik);
    QTest::newRow("MIRELLE, TALVIK, VERADIS") << QList<int> { 1, 1, 0, 0, 1 } << int(Veradis) << int(Talvik);
    QTest::newRow("one line alone") << QList<int> { 0, 0, 0, 1, 0 } << -1 << -1;
    QTest::newRow("none") << QList<int> { 0, 0, 0, 0, 0 } << -1 << -1;
    // Only the value 1 makes a line eligible. The 2 rules out MIRELLE, TALVIK is left alone, and
    // one line does not make a pair.
    QTest::newRow("flag 2 is not eligible") << QList<int> { 2, 0, 0, 0, 1 } << -1 << -1;
    QTest::newRow("flag -1 is not eligible") << QList<int> { 1, -1, 0, 0, 0 } << -1 << -1;
}

void TestReglesReco::paires()
{
    QFETCH(QList<int>, drapeaux);
    QFETCH(int, gauche);
    QFETCH(int, droite);
    const std::optional<PaireGammes> p = choisirPaire(depuis(drapeaux));
    // The -1 of the data rows is the marker for no pair, so the sign tells whether a value is
    // expected.
    QCOMPARE(p.has_value(), gauche >= 0);
    if (p) {
        QCOMPARE(p->gauche, gauche);
        QCOMPARE(p->droite, droite);
    }
}

// Whatever the file holds, the flags of the earlier reading must be gone; the return value tells a
// match from a file without one.
void TestReglesReco::drapeauxRemisAZero_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<int>("lecture");
    QTest::addColumn<QList<int>>("attendus");
    QTest::newRow("matching line") << DEBUT + "0;1;0;1;0\n" << int(LectureRegles::Lue) << QList<int> { 1, 1, 0, 0, 0 };
    // The ones on this line belong to other levels, so the session must end with five zeros and
    // not with the ones set before the reading.
    QTest::newRow("no matching line") << QByteArray("faible;fins;sain;sain;sain;1;1;1;1;1\n")
                                      << int(LectureRegles::SansCorrespondance) << QList<int> { 0, 0, 0, 0, 0 };
    QTest::newRow("empty file") << QByteArray() << int(LectureRegles::SansCorrespondance)
                                << QList<int> { 0, 0, 0, 0, 0 };
}

void TestReglesReco::drapeauxRemisAZero()
{
    QFETCH(QByteArray, contenu);
    QFETCH(int, lecture);
    QFETCH(QList<int>, attendus);
    // an earlier consultation, maybe another client's, flagged every line
    for (auto ecrire : { setEligibleGammeA, setEligibleGammeB, setEligibleGammeC, setEligibleGammeD,
                         setEligibleGammeE })
        ecrire(1);
    // This consultation must give the same five words as MOYENS, otherwise the row built on DEBUT
    // would not match.
    ecrireConsultation(consultationMoyenne());
    QVERIFY(ecrireRegles(contenu));
    // The path is relative, so the file found depends on the current folder; ecrireRegles() has to
    // write to that same place.
    QCOMPARE(int(loadRecommendationRules(QStringLiteral("./Algo/AlgoVelmora.html"))), lecture);
    QCOMPARE(enListe(eligibiliteSession()), attendus);
    // The letters do not follow the line indexes: A to E stand for Mirelle, Ostara, Solvane,
    // Talvik and Veradis. With the list 1, 1, 0, 0, 0, the getters for A and E return 1 and the
    // others 0.
    QCOMPARE(getEligibleGammeA(), attendus[Mirelle]);
    QCOMPARE(getEligibleGammeB(), attendus[Ostara]);
    QCOMPARE(getEligibleGammeC(), attendus[Solvane]);
    QCOMPARE(getEligibleGammeD(), attendus[Talvik]);
    QCOMPARE(getEligibleGammeE(), attendus[Veradis]);
}

void TestReglesReco::fichierAbsentJournalise()
{
    // Two flags are raised first, so the zeros below prove that a failed reading clears them too.
    setEligibleGammeA(1);
    setEligibleGammeE(1);
    ecrireConsultation(consultationMoyenne());
    // Must exist before the call, since it can collect only what is logged during its lifetime.
    MessagesCaptures messages;
    QCOMPARE(loadRecommendationRules(QStringLiteral("./Algo/AlgoVelmora.html")), LectureRegles::Illisible);
    QCOMPARE(enListe(eligibiliteSession()), QList<int>({ 0, 0, 0, 0, 0 }));
    int lignes = 0;
    for (const QString &m : messages.lignes()) {
        if (m.contains(QLatin1String("loadRecommendationRules error:"))
            && m.contains(QLatin1String("./Algo/AlgoVelmora.html")))
            ++lignes;
    }
    // One failed reading leaves one message that names the file, neither silence nor a repeat. The
    // count is taken before the second attempt below, which is therefore not included.
    QCOMPARE(lignes, 1);

    // a folder in the file's place cannot be read either
    QVERIFY(QDir().mkpath(QStringLiteral("Algo/AlgoVelmora.html")));
    // The path exists this time, so testing for existence would not be enough: the result must
    // come from the failure to open or read it.
    QCOMPARE(loadRecommendationRules(QStringLiteral("./Algo/AlgoVelmora.html")), LectureRegles::Illisible);
}

void TestReglesReco::reglesLivrees()
{
    // Taken from the source tree, not from the test environment, so the real shipped rules are
    // checked.
    QFile fichier(QStringLiteral(VLM_SOURCE_DIR "/data/Algo/AlgoVelmora.html"));
    QVERIFY(fichier.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lignes = QString::fromLatin1(fichier.readAll()).split('\n', Qt::SkipEmptyParts);
    // Three words for each of the five measures, in field order, which makes 3 x 3 x 3 x 3 x 3 =
    // 243 combinations.
    const QStringList mots[5] = { { "faible", "moyenne", "elevee" },
                                  { "fins", "normaux", "epais" },
                                  { "tres sensible", "sensible", "sain" },
                                  { "gras", "tendance grasse", "sain" },
                                  { "tres pelliculeux", "pelliculeux", "sain" } };
    QSet<QString> combinaisons;
    for (const QString &ligne : lignes) {
        const QStringList champs = ligne.split(';');
        QCOMPARE(champs.size(), 10);
        // A line is a rule when its five words are all known. A misspelt word makes a rule look
        // like a header and be skipped, but the final count then falls short of 243.
        bool regle = true;
        for (int i = 0; i < 5; ++i)
            regle = regle && mots[i].contains(champs[i]);
        if (!regle)
            continue; // the header
        const QString cle = champs.mid(0, 5).join(';');
        // A duplicate would go unnoticed in use, since the later of two matching lines wins; here
        // it stops the test and prints the combination.
        QVERIFY2(!combinaisons.contains(cle), qPrintable(cle));
        combinaisons.insert(cle);

        // Each rule is read alone, with its own words as the levels, so its result cannot come
        // from another line.
        QByteArray contenu = ligne.toLatin1();
        QBuffer tampon(&contenu);
        QVERIFY(tampon.open(QIODevice::ReadOnly));
        const std::optional<Eligibilite> e =
            lireRegles(tampon, { champs[0], champs[1], champs[2], champs[3], champs[4] });
        QVERIFY(e);
        // Being readable is not enough: a rule with fewer than two flags at 1 would leave the
        // advisor without a recommendation.
        QVERIFY2(choisirPaire(*e).has_value(), qPrintable(ligne + " recommends no pair"));
    }
    // With duplicates and unknown words excluded above, reaching 243 proves that no combination is
    // missing.
    QCOMPARE(combinaisons.size(), 243);

    // a few combinations read through the real file, as the screen does
    const struct
    {
        NiveauxMesures niveaux;
        int gauche;
        int droite;
    } cas[] = {
        { { "faible", "fins", "tres sensible", "gras", "tres pelliculeux" }, Mirelle, Veradis },
        { { "elevee", "epais", "sain", "sain", "sain" }, Veradis, Talvik },
        { { "elevee", "epais", "sain", "sain", "pelliculeux" }, Solvane, Talvik },
        { { "elevee", "epais", "sain", "gras", "tres pelliculeux" }, Solvane, Ostara },
        { { "moyenne", "epais", "tres sensible", "sain", "sain" }, Mirelle, Veradis },
    };
    for (const auto &c : cas) {
        // Each reading leaves the position further on in the file, and readAll() above left it at
        // the end. Without going back to the start, later cases would find no line.
        QVERIFY(fichier.seek(0));
        const std::optional<Eligibilite> e = lireRegles(fichier, c.niveaux);
        QVERIFY(e);
        const std::optional<PaireGammes> p = choisirPaire(*e);
        QVERIFY(p);
        QCOMPARE(p->gauche, c.gauche);
        QCOMPARE(p->droite, c.droite);
    }
}

void TestReglesReco::reglesLivreesAJour()
{
    // the shipped file is what the written policy gives
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // The generator needs an interpreter, so a machine without one skips this test instead of
    // failing it.
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    QProcess generateur;
    // The arguments are the script, the policy it reads and the file it writes. The output goes to
    // the test environment, so the shipped file is left untouched.
    generateur.start(python, { QStringLiteral(VLM_SOURCE_DIR "/tools/regles/generer_regles.py"),
                               QStringLiteral(VLM_SOURCE_DIR "/tools/regles/politique.tsv"),
                               m_env->chemin(QStringLiteral("regles.html")) });
    // Returns false if the process could not start or is still running after 30 seconds, so the
    // exit code is read only once it has ended.
    QVERIFY(generateur.waitForFinished(30000));
    QCOMPARE(generateur.exitCode(), 0);
    // The whole contents are compared, so changing the policy without regenerating the rules, or
    // editing the rules by hand, makes this fail.
    QCOMPARE(lireFichier(m_env->chemin(QStringLiteral("regles.html"))),
             lireFichier(QStringLiteral(VLM_SOURCE_DIR "/data/Algo/AlgoVelmora.html")));
}

QTEST_MAIN(TestReglesReco)
#include "tst_reglesreco.moc"
