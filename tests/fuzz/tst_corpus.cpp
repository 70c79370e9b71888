// Every stored input of the fuzz targets (seeds and the inputs that once
// crashed a reader) replayed through the same entries as the targets.
// VLM_TEST_CORE: links the core library alone.

#include "fuzz/cibles.h"
#include "tests/common/environnementtest.h"

#include <QDir>
#include <QtTest>

#include <memory>

class TestCorpus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        preparerProcessusTest();
        preparerCiblesFuzz();
    }
    void init() { m_env = std::make_unique<EnvironnementTest>(); }
    void cleanup() { m_env.reset(); }

    void chaqueCibleASonCorpus();
    void rejouer_data();
    void rejouer();

private:
    static QDir corpus() { return QDir(QStringLiteral(VLM_SOURCE_DIR "/tests/corpus")); }
    std::unique_ptr<EnvironnementTest> m_env;
};

void TestCorpus::chaqueCibleASonCorpus()
{
    const QStringList dossiers = corpus().entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QCOMPARE(dossiers, nomsCiblesFuzz());
    for (const QString &d : dossiers) {
        QVERIFY2(!QDir(corpus().filePath(d)).entryList(QDir::Files).isEmpty(), qPrintable(d));
    }
}

void TestCorpus::rejouer_data()
{
    QTest::addColumn<QString>("cible");
    QTest::addColumn<QString>("chemin");
    for (const QString &d : corpus().entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir dossier(corpus().filePath(d));
        for (const QString &f : dossier.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(d + QLatin1Char('/') + f)) << d << dossier.filePath(f);
    }
}

void TestCorpus::rejouer()
{
    QFETCH(QString, cible);
    QFETCH(QString, chemin);
    const CibleFuzz entree = cibleFuzz(cible);
    QVERIFY(entree);
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray contenu = fichier.readAll();
    // a crash or a sanitizer report ends the test program
    entree(reinterpret_cast<const uint8_t *>(contenu.constData()), size_t(contenu.size()));
}

QTEST_MAIN(TestCorpus)
#include "tst_corpus.moc"
