// The verdicts of the result and analysis screens in both languages, and the
// analysis highlight with its ties.

#include "aideresultats.h"

#include "results/verdicts.h"

#include <QtTest>

// Exercises plain functions on literal word lists and grades, without opening a screen.
// verdictsResultat() and lignesAnalyse() turn the same five stored words into texts in the current
// language, the first as seven named fields and the second as five indented lines.
// mesuresSurlignees() picks two measures from five grades and logs the sorted grades on the way.
class TestVerdicts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }

    void resultat_data();
    void resultat();
    void analyse_data();
    void analyse();
    void surlignage_data();
    void surlignage();
    void surlignageJournalise();
};

// Five stored words go in and seven texts come out: the third word, sensitivity, gives the scalp
// verdict and the separate redness and irritation texts. The expected list places those two right
// after it, ahead of sebum and dandruff.
void TestVerdicts::resultat_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QStringList>("libelles");
    // densite, epaisseur, sensibilite, rougeur, irritation, sebum, pellicule
    QTest::addColumn<QStringList>("attendus");

    // The fallback set, shared by the rows in which no word is recognised. "Cuir chevelu sain"
    // appears three times because sensitivity, sebum and dandruff fall back to the same sentence.
    const QStringList sains { "Densité capillaire faible", "Cheveux fins", "Cuir chevelu sain", "PAS DE ROUGEURS",
                              "PAS D'IRRITATIONS", "Cuir chevelu sain", "Cuir chevelu sain" };
    QTest::newRow("nothing measured") << false << QStringList { QString(), QString(), QString(), QString(), QString() }
                                      << sains;
    // Empty strings must behave like the null ones of the previous row, although Qt tells the two
    // apart.
    QTest::newRow("empty words") << false << QStringList { "", "", "", "", "" } << sains;
    // The mildest real words give the same texts as no words at all, so these texts alone cannot
    // tell a healthy scalp from one that was not measured.
    QTest::newRow("least favourable words") << false
                                            << QStringList { "FAIBLE", "FINS", "PAS DE ROUGEURS / IRRITATIONS", "SAIN", "SAIN" }
                                            << sains;
    // Redness alone gives "sensible" and leaves irritation denied; the row after this one is its
    // mirror image.
    QTest::newRow("high, thick, redness, slightly oily, very flakey")
        << false << QStringList { "ÉLEVÉE", "ÉPAIS", "ROUGEURS", "TENDANCE GRASSE", "TRÈS PELLICULEUX" }
        << QStringList { "Densité capillaire élevée", "Cheveux épais", "Cuir chevelu sensible", "ROUGEURS",
                         "PAS D'IRRITATIONS", "Cuir chevelu à tendance grasse", "Cuir chevelu très pelliculeux" };
    QTest::newRow("average, normal, irritation, oily, flakey")
        << false << QStringList { "MOYENNE", "NORMAUX", "IRRITATIONS", "GRAS", "PELLICULEUX" }
        << QStringList { "Densité capillaire moyenne", "Cheveux normaux", "Cuir chevelu sensible", "PAS DE ROUGEURS",
                         "IRRITATIONS", "Cuir chevelu gras", "Cuir chevelu pelliculeux" };
    // Only the combined word raises the verdict to "très sensible", and it sets both the redness
    // and the irritation text. The other words are empty to show that each measure is judged on
    // its own.
    QTest::newRow("redness and irritation")
        << false << QStringList { "", "", "ROUGEURS & IRRITATIONS", "", "" }
        << QStringList { "Densité capillaire faible", "Cheveux fins", "Cuir chevelu très sensible", "ROUGEURS",
                         "IRRITATIONS", "Cuir chevelu sain", "Cuir chevelu sain" };
    // Matching is case sensitive: "élevée" is not "ÉLEVÉE" and falls back to low density.
    QTest::newRow("case differs") << false << QStringList { "élevée", "Épais", "rougeurs", "gras", "pelliculeux" }
                                  << sains;
    // Words are not trimmed before matching, so one trailing blank is enough to lose the verdict.
    // Code that stores these words must write them exactly.
    QTest::newRow("trailing blank") << false << QStringList { "MOYENNE ", "NORMAUX ", "ROUGEURS ", "GRAS ", "PELLICULEUX " }
                                    << sains;
    // Words stored under one language are not translated when the interface uses the other; they
    // count as unknown.
    QTest::newRow("English words, French interface")
        << false << QStringList { "HIGH", "THICK", "RASH", "OILY", "FLAKEY" } << sains;

    // English counterpart of the fallback set, used by the last row.
    const QStringList sainsEn { "Low capilary density", "Thin hair", "Healthy scalp", "NO RASH", "NO IRRITATION",
                                "Healthy scalp", "Healthy scalp" };
    QTest::newRow("English: high, thick, rash, slightly oily, very flakey")
        << true << QStringList { "HIGH", "THICK", "RASH", "SLIGHTLY OILY", "VERY FLAKEY" }
        << QStringList { "High capilary density", "Thick hair", "Sensitive scalp", "RASH", "NO IRRITATION",
                         "Scalp with oily tendency", "Very flakey scalp" };
    QTest::newRow("English: average, normal, irritation, oily, flakey")
        << true << QStringList { "AVERAGE", "NORMAL", "IRRITATION", "OILY", "FLAKEY" }
        << QStringList { "Medium capilary density", "Normal hair", "Sensitive scalp", "NO RASH", "IRRITATION",
                         "Oily scalp", "Flakey scalp" };
    // Unlike the French combined row, the other four words are real ones here, and their mildest
    // values give the fallback sentences.
    QTest::newRow("English: rash and irritation")
        << true << QStringList { "LOW", "THIN", "RASH & IRRITATION", "HEALTHY", "HEALTHY" }
        << QStringList { "Low capilary density", "Thin hair", "Very sensitive scalp", "RASH", "IRRITATION",
                         "Healthy scalp", "Healthy scalp" };
    QTest::newRow("French words, English interface")
        << true << QStringList { "ÉLEVÉE", "ÉPAIS", "ROUGEURS", "GRAS", "PELLICULEUX" } << sainsEn;
}

void TestVerdicts::resultat()
{
    QFETCH(bool, anglais);
    QFETCH(QStringList, libelles);
    QFETCH(QStringList, attendus);
    // Must precede the call, since the same words give different verdicts under each language.
    Langue langue(anglais);
    const VerdictsResultat v = verdictsResultat(libelles);
    // The fields are gathered in the order of the attendus column, so a single comparison covers
    // all seven. Changing the order here means changing it in every row.
    QCOMPARE(QStringList({ v.densite, v.epaisseur, v.sensibilite, v.rougeur, v.irritation, v.sebum, v.pellicule }),
             attendus);
}

// Each expected line starts with three blanks, which are part of the returned text. There is one
// line per measure; redness and irritation get no line of their own and show only through the
// sensitivity line.
void TestVerdicts::analyse_data()
{
    QTest::addColumn<bool>("anglais");
    QTest::addColumn<QStringList>("libelles");
    QTest::addColumn<QStringList>("attendues");

    const QStringList sains { "   Densité capillaire faible", "   Cheveux fins", "   Cuir chevelu sain",
                              "   Cuir chevelu sain", "   Cuir chevelu sain" };
    // The list is truly empty here, not five empty strings, so the function has to cope with
    // missing entries instead of indexing blindly.
    QTest::newRow("nothing measured") << false << QStringList() << sains;
    QTest::newRow("healthy words") << false
                                   << QStringList { "FAIBLE", "FINS", "PAS DE ROUGEURS / IRRITATIONS", "SAIN", "SAIN" }
                                   << sains;
    QTest::newRow("high, thick, redness, slightly oily, very flakey")
        << false << QStringList { "ÉLEVÉE", "ÉPAIS", "ROUGEURS", "TENDANCE GRASSE", "TRÈS PELLICULEUX" }
        << QStringList { "   Densité capillaire élevée", "   Cheveux épais", "   Cuir chevelu sensible",
                         "   Cuir chevelu à tendance grasse", "   Cuir chevelu très pelliculeux" };
    QTest::newRow("average, normal, irritation, oily, flakey")
        << false << QStringList { "MOYENNE", "NORMAUX", "IRRITATIONS", "GRAS", "PELLICULEUX" }
        << QStringList { "   Densité capillaire moyenne", "   Cheveux normaux", "   Cuir chevelu sensible",
                         "   Cuir chevelu gras", "   Cuir chevelu pelliculeux" };
    // A list cut short after sensitivity: the third word is still used, while the absent sebum and
    // dandruff words count as healthy.
    QTest::newRow("redness and irritation") << false << QStringList { "", "", "ROUGEURS & IRRITATIONS" }
                                            << QStringList { "   Densité capillaire faible", "   Cheveux fins",
                                                             "   Cuir chevelu très sensible", "   Cuir chevelu sain",
                                                             "   Cuir chevelu sain" };
    QTest::newRow("English words, French interface")
        << false << QStringList { "HIGH", "THICK", "RASH", "OILY", "FLAKEY" } << sains;
    // Takes the combined sensitivity word and the in-between sebum word, while the next row takes
    // the single irritation word and the plain ones.
    QTest::newRow("English")
        << true << QStringList { "AVERAGE", "THICK", "RASH & IRRITATION", "SLIGHTLY OILY", "VERY FLAKEY" }
        << QStringList { "   Medium capilary density", "   Thick hair", "   Very sensitive scalp",
                         "   Scalp with oily tendency", "   Very flakey scalp" };
    QTest::newRow("English: irritation alone, oily, flakey")
        << true << QStringList { "HIGH", "NORMAL", "IRRITATION", "OILY", "FLAKEY" }
        << QStringList { "   High capilary density", "   Normal hair", "   Sensitive scalp", "   Oily scalp",
                         "   Flakey scalp" };
    // The English fallback lines, reached through French words that would be strong verdicts in a
    // French interface.
    QTest::newRow("French words, English interface")
        << true << QStringList { "ÉLEVÉE", "ÉPAIS", "ROUGEURS", "GRAS", "PELLICULEUX" }
        << QStringList { "   Low capilary density", "   Thin hair", "   Healthy scalp", "   Healthy scalp",
                         "   Healthy scalp" };
}

void TestVerdicts::analyse()
{
    QFETCH(bool, anglais);
    QFETCH(QStringList, libelles);
    QFETCH(QStringList, attendues);
    Langue langue(anglais);
    // Comparing whole lists checks the number of lines as well as their text and order.
    QCOMPARE(lignesAnalyse(libelles), attendues);
}

// The lowest grade comes first and the next lowest second. Ties do not follow the order of the
// input: the rows agree with the preference density, thickness, dandruff, sensitivity, sebum. The
// expected measures are cast to int because the columns and the result fields are compared as
// integers.
void TestVerdicts::surlignage_data()
{
    // grades: density, thickness, sensitivity, sebum, dandruff
    QTest::addColumn<QList<int>>("notes");
    QTest::addColumn<int>("premier");
    QTest::addColumn<int>("second");

    // Sebum has the only 1. Sensitivity and dandruff tie at 2 for second place, and dandruff wins
    // although it comes later in the input.
    QTest::newRow("sebum lowest, dandruff before sensitivity") << QList<int> { 3, 3, 2, 1, 2 } << int(MesSebum)
                                                               << int(MesPellicules);
    // With no lower grade to decide, the first two measures of the tie order are returned.
    QTest::newRow("all equal") << QList<int> { 2, 2, 2, 2, 2 } << int(MesDensite) << int(MesEpaisseur);
    // Sensitivity is preferred to sebum when both share the lowest grade, so they take first and
    // second place.
    QTest::newRow("sensitivity and sebum lowest") << QList<int> { 3, 3, 1, 1, 3 } << int(MesSensibilite)
                                                  << int(MesSebum);
    QTest::newRow("density lowest, then thickness") << QList<int> { 1, 2, 2, 2, 2 } << int(MesDensite)
                                                    << int(MesEpaisseur);
    // Once sebum is taken, four measures tie at 3 and density wins the second place.
    QTest::newRow("sebum alone lower") << QList<int> { 3, 3, 3, 2, 3 } << int(MesSebum) << int(MesDensite);
    QTest::newRow("dandruff and sensitivity tie at 1") << QList<int> { 3, 3, 1, 3, 1 } << int(MesPellicules)
                                                       << int(MesSensibilite);
    // Sebum stands before dandruff in the input, yet loses the tie at 1.
    QTest::newRow("sebum and dandruff at 1, dandruff first") << QList<int> { 2, 2, 2, 1, 1 } << int(MesPellicules)
                                                             << int(MesSebum);
    // Grade 0 is not skipped. It sorts below 1, so the unmeasured sensitivity comes first and
    // density, at 1, second.
    QTest::newRow("never measured counts lowest") << QList<int> { 1, 2, 0, 3, 3 } << int(MesSensibilite)
                                                  << int(MesDensite);
    QTest::newRow("nothing measured") << QList<int> { 0, 0, 0, 0, 0 } << int(MesDensite) << int(MesEpaisseur);
    QTest::newRow("thickness then sebum") << QList<int> { 3, 1, 3, 2, 3 } << int(MesEpaisseur) << int(MesSebum);
}

void TestVerdicts::surlignage()
{
    QFETCH(QList<int>, notes);
    QFETCH(int, premier);
    QFETCH(int, second);
    // The function takes a plain array, so the five grades are copied one by one. A row with fewer
    // than five would index past the end of its list.
    const int tab[NbMesures] = { notes[0], notes[1], notes[2], notes[3], notes[4] };
    const Surlignage s = mesuresSurlignees(tab);
    QCOMPARE(s.premier, premier);
    QCOMPARE(s.second, second);
}

void TestVerdicts::surlignageJournalise()
{
    // The capture has to exist before the call, or the messages would go by unseen.
    MessagesCaptures messages;
    // Unsorted on purpose, with a 2 twice and a 0: the log must show 0, 1, 2, 2, 3, so duplicates
    // and unmeasured grades are kept.
    const int notes[NbMesures] = { 3, 1, 2, 0, 2 };
    mesuresSurlignees(notes);
    // The heading and each grade are separate messages, and the comparison is exact, so rewording
    // the log breaks this test.
    QCOMPARE(messages.lignes(), QStringList({ "les valeur de tab en ordre croissant vaut : ", "0", "1", "2", "2", "3" }));
}

QTEST_MAIN(TestVerdicts)
#include "tst_verdicts.moc"
