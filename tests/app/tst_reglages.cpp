// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"
#include "app/reglages.h"

#include <QSettings>
#include <QtTest>

namespace {

const QStringList GROUPE_CENTRE = { "code", "codeAppareil", "adresseCentre", "emailCentre",
                                    "horaireCentre", "nomCentre", "telCentre" };
const QStringList GROUPE_MAIL = { "emailCCi", "emailNoReply", "smtpUserName", "smtpPassword",
                                  "smtpHost", "smtpConnection", "smtpPort" };

void ecrireDeploiement(const EnvironnementTest &env)
{
    ecrireFichier(env.chemin("deploiement.ini"),
                  "[Deploiement]\ncodeDefaut=4521\nemailNoReply=noreply@centre.test\n"
                  "smtpUserName=compte@centre.test\nsmtpPassword=motdepasse\n"
                  "smtpHost=smtp.centre.test\n");
}

QSettings *ouvrir()
{
    return new QSettings(QStringLiteral("VLM"), QStringLiteral("Velmora"));
}

} // namespace

class TestReglages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        preparerProcessusTest();
        qunsetenv("VELMORA_DEPLOIEMENT");
    }

    void premierLancement()
    {
        EnvironnementTest env;
        ecrireDeploiement(env);
        QScopedPointer<QSettings> s(ouvrir());
        protegerFichierReglages(*s);
        ecrireReglagesPremierLancement(*s);
        // the integer keys are written as integers
        QCOMPARE(s->value("CodeManager/smtpPort").type(), QVariant::Int);
        QCOMPARE(s->value("CodeManager/smtpConnection").type(), QVariant::Int);
        QCOMPARE(s->value("CodeManager/code").type(), QVariant::String);
        s->sync();
        QCOMPARE(s->status(), QSettings::NoError);
        QVERIFY(s->fileName().startsWith(env.dossierReglages()));

        QScopedPointer<QSettings> relu(ouvrir());
        relu->beginGroup("CodeManager");
        QCOMPARE(relu->childKeys().size(), 14);
        QCOMPARE(relu->value("code").toString(), QString("4521"));
        QCOMPARE(relu->value("codeAppareil").toString(), QString("4521"));
        for (const char *cle : { "adresseCentre", "emailCentre", "horaireCentre", "nomCentre",
                                 "telCentre", "emailCCi" })
            QVERIFY2(relu->value(cle).toString().isEmpty(), cle);
        QCOMPARE(relu->value("emailNoReply").toString(), QString("noreply@centre.test"));
        QCOMPARE(relu->value("smtpUserName").toString(), QString("compte@centre.test"));
        QCOMPARE(relu->value("smtpPassword").toString(), QString("motdepasse"));
        QCOMPARE(relu->value("smtpHost").toString(), QString("smtp.centre.test"));
        QCOMPARE(relu->value("smtpConnection").toInt(), 0);
        QCOMPARE(relu->value("smtpPort").toInt(), 25);
    }

    void fichierReserveAuProprietaire()
    {
        EnvironnementTest env;
        ecrireDeploiement(env);
        QString chemin;
        {
            QScopedPointer<QSettings> s(ouvrir());
            protegerFichierReglages(*s);
            ecrireReglagesPremierLancement(*s);
            chemin = s->fileName();
        }
        const QFile::Permissions proprietaire = QFile::ReadOwner | QFile::WriteOwner;
        const QFile::Permissions autres = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
            | QFile::WriteOther;
        QVERIFY(QFile::permissions(chemin) & proprietaire);
        QCOMPARE(QFile::permissions(chemin) & autres, QFile::Permissions());
        // a later save (as the settings screen does) keeps the file private
        {
            QScopedPointer<QSettings> s(ouvrir());
            protegerFichierReglages(*s);
            s->setValue("CodeManager/smtpPassword", "nouveau");
        }
        QCOMPARE(QFile::permissions(chemin) & autres, QFile::Permissions());
    }

    void groupesReecritsSelonLeurMarqueur_data()
    {
        QTest::addColumn<QString>("marqueurVide");
        QTest::addColumn<QStringList>("reecrits");
        QTest::addColumn<QStringList>("gardes");
        QTest::newRow("codeAppareil vide") << "codeAppareil" << GROUPE_CENTRE << GROUPE_MAIL;
        QTest::newRow("smtpUserName vide") << "smtpUserName" << GROUPE_MAIL << GROUPE_CENTRE;
        QTest::newRow("aucun") << QString() << QStringList() << (GROUPE_CENTRE + GROUPE_MAIL);
    }

    void groupesReecritsSelonLeurMarqueur()
    {
        QFETCH(QString, marqueurVide);
        QFETCH(QStringList, reecrits);
        QFETCH(QStringList, gardes);
        EnvironnementTest env;
        ecrireDeploiement(env);
        {
            // a store filled in by the centre, written in clear by an earlier installation
            QScopedPointer<QSettings> s(ouvrir());
            for (const QString &cle : GROUPE_CENTRE + GROUPE_MAIL)
                s->setValue("CodeManager/" + cle, QStringLiteral("edite-") + cle);
            if (!marqueurVide.isEmpty())
                s->setValue("CodeManager/" + marqueurVide, QString());
        }
        {
            QScopedPointer<QSettings> s(ouvrir());
            ecrireReglagesPremierLancement(*s);
        }
        QScopedPointer<QSettings> s(ouvrir());
        for (const QString &cle : gardes)
            QCOMPARE(s->value("CodeManager/" + cle).toString(), QStringLiteral("edite-") + cle);
        for (const QString &cle : reecrits)
            QVERIFY2(!s->value("CodeManager/" + cle).toString().startsWith("edite-"),
                     qPrintable(cle));
        if (reecrits.contains("code"))
            QCOMPARE(s->value("CodeManager/code").toString(), QString("4521"));
        if (reecrits.contains("smtpPort"))
            QCOMPARE(s->value("CodeManager/smtpPort").toInt(), 25);
    }

    void deploiementAbsentDonneDesValeursVides()
    {
        EnvironnementTest env;
        QVERIFY(!QFile::exists(cheminDeploiement()));
        QScopedPointer<QSettings> s(ouvrir());
        ecrireReglagesPremierLancement(*s);
        QCOMPARE(s->value("CodeManager/code").toString(), QString());
        QCOMPARE(s->value("CodeManager/smtpPassword").toString(), QString());
        QCOMPARE(s->value("CodeManager/smtpPort").toInt(), 25);
    }

    void deploiementDesigneParLEnvironnement()
    {
        EnvironnementTest env;
        QDir().mkpath(env.chemin("ailleurs"));
        ecrireFichier(env.chemin("ailleurs/velmora.ini"), "[Deploiement]\ncodeDefaut=9876\n");
        qputenv("VELMORA_DEPLOIEMENT", env.chemin("ailleurs/velmora.ini").toLocal8Bit());
        QCOMPARE(valeurDeploiement("codeDefaut"), QString("9876"));
        QCOMPARE(valeurDeploiement("absente"), QString());
        qunsetenv("VELMORA_DEPLOIEMENT");
        QCOMPARE(valeurDeploiement("codeDefaut"), QString());
    }

    void lectureDuDeploiement_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("virgules et points-virgules")
            << QByteArray("[Deploiement]\nsmtpPassword=a,b;c d;;e\n") << "smtpPassword"
            << "a,b;c d;;e";
        QTest::newRow("blancs interieurs gardes, bords retires")
            << QByteArray("smtpPassword =  mot  de   passe  \n") << "smtpPassword"
            << "mot  de   passe";
        QTest::newRow("egal et guillemets dans la valeur")
            << QByteArray("smtpPassword=x=y\"z'\n") << "smtpPassword" << "x=y\"z'";
        QTest::newRow("point-virgule en tete de valeur")
            << QByteArray("smtpPassword=;abc\n") << "smtpPassword" << ";abc";
        QTest::newRow("fins de ligne CRLF")
            << QByteArray("codeDefaut=1234\r\nsmtpHost=h\r\n") << "codeDefaut" << "1234";
        QTest::newRow("marque d'ordre des octets")
            << QByteArray("\xEF\xBB\xBF" "codeDefaut=77\n") << "codeDefaut" << "77";
        QTest::newRow("accents UTF-8")
            << QByteArray("nom=\xC3\xA9t\xC3\xA9\n") << "nom" << QString::fromUtf8("été");
        QTest::newRow("commentaires ignores")
            << QByteArray("; codeDefaut=1\n# codeDefaut=2\ncodeDefaut=3\n") << "codeDefaut"
            << "3";
        QTest::newRow("derniere valeur gardee")
            << QByteArray("codeDefaut=1\ncodeDefaut=2\n") << "codeDefaut" << "2";
        QTest::newRow("valeur vide") << QByteArray("codeSecours=\n") << "codeSecours" << "";
        QTest::newRow("ligne sans egal ignoree")
            << QByteArray("codeDefaut\n=orpheline\n") << "codeDefaut" << "";
        QTest::newRow("sans fin de ligne") << QByteArray("camera=v4l2") << "camera" << "v4l2";
    }

    void lectureDuDeploiement()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(QString, cle);
        QFETCH(QString, attendu);
        QCOMPARE(lireDeploiement(contenu).value(cle), attendu);

        // the same through the file the program reads
        EnvironnementTest env;
        ecrireFichier(env.chemin("deploiement.ini"), contenu);
        QCOMPARE(valeurDeploiement(cle), attendu);
    }

    void motDePasseDuDeploiementCopieIntact()
    {
        EnvironnementTest env;
        ecrireFichier(env.chemin("deploiement.ini"),
                      "[Deploiement]\nsmtpUserName=u@x.test\nsmtpPassword=p,a;s s\n");
        QScopedPointer<QSettings> s(ouvrir());
        ecrireReglagesPremierLancement(*s);
        QCOMPARE(s->value("CodeManager/smtpPassword").toString(), QString("p,a;s s"));
    }
};

QTEST_MAIN(TestReglages)
#include "tst_reglages.moc"
