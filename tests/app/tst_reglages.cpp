// VLM_TEST_CORE: links the core library alone.

#include "tests/common/environnementtest.h"
#include "app/journal.h"
#include "app/reglages.h"

#include <QSettings>
#include <QtTest>

namespace {

// Tests the settings store and the deployment file that supplies its first values. Most tests
// create an EnvironnementTest, write through Reglages or a raw QSettings, then read back through
// another object to see what was really stored. Inner blocks end the life of the writing Reglages
// before the check. On first launch, deployment values go into the CodeManager group, and two
// marker keys decide which half of an existing store is rewritten. The last tests cover how the
// deployment file is found and parsed.
const QStringList GROUPE_CENTRE = { "code", "codeAppareil", "adresseCentre", "emailCentre",
                                    "horaireCentre", "nomCentre", "telCentre" };
// Together with the seven keys above this makes the 14 that the tests expect in CodeManager. The
// split matters: each list is rewritten or kept as a whole.
const QStringList GROUPE_MAIL = { "emailCCi", "emailNoReply", "smtpUserName", "smtpPassword",
                                  "smtpHost", "smtpConnection", "smtpPort" };

// Gives values for five keys only, so the other settings must come out empty or with a built-in
// value.
void ecrireDeploiement(const EnvironnementTest &env)
{
    ecrireFichier(env.chemin("deploiement.ini"),
                  "[Deploiement]\ncodeDefaut=4521\nemailNoReply=noreply@centre.test\n"
                  "smtpUserName=compte@centre.test\nsmtpPassword=motdepasse\n"
                  "smtpHost=smtp.centre.test\n");
}

// The caller owns the returned object. The two names select the file, so they must match the ones
// Reglages uses, or the tests would look at another store.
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
        // A value inherited from the shell would send the lookup to another file than the
        // deploiement.ini the tests write.
        qunsetenv("VELMORA_DEPLOIEMENT");
    }

    void premierLancement()
    {
        EnvironnementTest env;
        ecrireDeploiement(env);
        QScopedPointer<QSettings> s(ouvrir());
        // Reglages works on the store it is given here, so the values can be inspected in s before
        // they go through the file.
        Reglages r(*s);
        protegerFichierReglages(r);
        ecrireReglagesPremierLancement(r);
        // the integer keys are written as integers
        QCOMPARE(s->value("CodeManager/smtpPort").type(), QVariant::Int);
        // Types are checked on the object that wrote them, because an INI file holds plain text
        // and a reloaded number comes back as a string.
        QCOMPARE(s->value("CodeManager/smtpConnection").type(), QVariant::Int);
        QCOMPARE(s->value("CodeManager/code").type(), QVariant::String);
        // sync() forces the write now, so that status() reports on it and not just on the loading.
        s->sync();
        QCOMPARE(s->status(), QSettings::NoError);
        // Makes sure the test does not touch the real settings of the user who runs it.
        QVERIFY(s->fileName().startsWith(env.dossierReglages()));

        QScopedPointer<QSettings> relu(ouvrir());
        relu->beginGroup("CodeManager");
        QCOMPARE(relu->childKeys().size(), 14);
        QCOMPARE(relu->value("code").toString(), QString("4521"));
        // The single codeDefaut value, 4521, fills both code and codeAppareil.
        QCOMPARE(relu->value("codeAppareil").toString(), QString("4521"));
        // The deployment file has no value for these. The count of 14 above shows that the keys
        // are still written, with empty text.
        for (const char *cle : { "adresseCentre", "emailCentre", "horaireCentre", "nomCentre",
                                 "telCentre", "emailCCi" })
            QVERIFY2(relu->value(cle).toString().isEmpty(), cle);
        QCOMPARE(relu->value("emailNoReply").toString(), QString("noreply@centre.test"));
        QCOMPARE(relu->value("smtpUserName").toString(), QString("compte@centre.test"));
        QCOMPARE(relu->value("smtpPassword").toString(), QString("motdepasse"));
        QCOMPARE(relu->value("smtpHost").toString(), QString("smtp.centre.test"));
        // toInt() also gives 0 for a missing key; here too the count of 14 proves that the key
        // exists.
        QCOMPARE(relu->value("smtpConnection").toInt(), 0);
        QCOMPARE(relu->value("smtpPort").toInt(), 25);
    }

    void enregistrerSelonLeFichier_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<bool>("enregistre");
        // Holds the expected start of the single log line; empty means that nothing may be logged.
        QTest::addColumn<QString>("journal");

        QTest::newRow("fine") << "ok" << true << QString();
        // the changes cannot be written: the caller must say so
        QTest::newRow("folder in its place")
            << "dossier" << false << "Warning: settings not saved: QSettings::AccessError ";
        // an unreadable file is written over with the changes
        QTest::newRow("unreadable content")
            << "dechets" << true << "Warning: settings not saved: QSettings::FormatError ";
    }

    void enregistrerSelonLeFichier()
    {
        QFETCH(QString, fichier);
        QFETCH(bool, enregistre);
        QFETCH(QString, journal);

        EnvironnementTest env;
        qInstallMessageHandler(messageHandler);
        // A failed QCOMPARE or QVERIFY returns from the function at once, so the guard restores
        // the default handler on those paths too.
        const auto retablir = qScopeGuard([] { qInstallMessageHandler(nullptr); });
        // The temporary QSettings serves just to learn the path and is gone at the end of the
        // statement, before the obstacle is put in place.
        const QString chemin = QScopedPointer<QSettings>(ouvrir())->fileName();
        QDir().mkpath(QFileInfo(chemin).path());
        // A directory at the path of the file cannot be opened for writing, which gives the
        // AccessError row.
        if (fichier == QLatin1String("dossier"))
            QVERIFY(QDir().mkdir(chemin));
        else if (fichier == QLatin1String("dechets"))
            QVERIFY(ecrireFichier(chemin, QByteArray("\x01\x02[\xff\n=\n\x00zz", 10)));
        {
            Reglages r;
            r.code.ecrire(QStringLiteral("Nv-7"));
            // The result tells whether the changes were stored, not whether an error was logged:
            // the unreadable row returns true and still logs a FormatError. The text passed in
            // becomes the start of that log line.
            QCOMPARE(r.enregistrer("settings not saved:"), enregistre);
        }
        // Read through another object: "Nv-7" when the save worked, empty when the directory
        // blocked it.
        QCOMPARE(QScopedPointer<QSettings>(ouvrir())->value("CodeManager/code").toString(),
                 enregistre ? QStringLiteral("Nv-7") : QString());
        const QStringList lignes = env.messagesJournal();
        if (journal.isEmpty()) {
            QCOMPARE(lignes, QStringList());
        } else {
            QCOMPARE(lignes.size(), 1);
            QVERIFY2(lignes.first().startsWith(journal), qPrintable(lignes.first()));
            // The log may name the error but must not reveal the setting's value.
            QVERIFY(!lignes.first().contains(QLatin1String("Nv-7")));
        }
    }

    void chaqueValeurSousSaCle()
    {
        EnvironnementTest env;
        const struct
        {
            // A pointer to member lets one loop reach each text field, paired with the key it must
            // be stored under.
            ValeurReglage<QString> Reglages::*valeur;
            const char *cle;
        } textes[] = {
            { &Reglages::code, "code" },
            { &Reglages::codeAppareil, "codeAppareil" },
            { &Reglages::nomCentre, "nomCentre" },
            { &Reglages::adresseCentre, "adresseCentre" },
            { &Reglages::telCentre, "telCentre" },
            { &Reglages::horaireCentre, "horaireCentre" },
            { &Reglages::emailCentre, "emailCentre" },
            { &Reglages::emailNoReply, "emailNoReply" },
            { &Reglages::emailCCi, "emailCCi" },
            { &Reglages::smtpUserName, "smtpUserName" },
            { &Reglages::smtpPassword, "smtpPassword" },
            { &Reglages::smtpHost, "smtpHost" },
        };
        {
            // nothing stored yet: empty texts and zeros
            Reglages r;
            for (const auto &t : textes)
                QVERIFY2((r.*t.valeur).lire().isEmpty(), t.cle);
            QCOMPARE(r.smtpPort.lire(), 0);
            QCOMPARE(r.smtpConnection.lire(), 0);

            // Each text contains its own key, such as "valeur de code", so two fields that shared
            // or swapped keys would be noticed.
            for (const auto &t : textes)
                (r.*t.valeur).ecrire(QStringLiteral("valeur de ") + t.cle);
            r.smtpPort.ecrire(587);
            r.smtpConnection.ecrire(2);
            QVERIFY(r.enregistrer("settings not saved:"));
            QVERIFY(r.fichier().startsWith(env.dossierReglages()));
        }
        // the file keeps the names and the group the stores of earlier versions use
        QScopedPointer<QSettings> brut(ouvrir());
        brut->beginGroup("CodeManager");
        QCOMPARE(brut->childKeys().size(), 14);
        for (const auto &t : textes)
            QCOMPARE(brut->value(t.cle).toString(), QStringLiteral("valeur de ") + t.cle);
        // Compared as text, since that is the form in which the file keeps numbers.
        QCOMPARE(brut->value("smtpPort").toString(), QString("587"));
        QCOMPARE(brut->value("smtpConnection").toString(), QString("2"));
        brut->endGroup();
        // Nothing may be written outside CodeManager.
        QCOMPARE(brut->childGroups(), QStringList { "CodeManager" });

        // A second instance must find the values in the store; it shares no members with the one
        // that wrote them.
        const Reglages relu;
        for (const auto &t : textes)
            QCOMPARE((relu.*t.valeur).lire(), QStringLiteral("valeur de ") + t.cle);
        QCOMPARE(relu.smtpPort.lire(), 587);
        QCOMPARE(relu.smtpConnection.lire(), 2);
    }

    void portTapeGardeTelQuel_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<int>("port");
        QTest::newRow("nombre") << "465" << 465;
        // Text that is not a number is kept as typed, while lire() falls back to 0.
        QTest::newRow("pas un nombre") << "abc" << 0;
        QTest::newRow("blancs autour") << " 25 " << 25;
    }

    void portTapeGardeTelQuel()
    {
        QFETCH(QString, tape);
        QFETCH(int, port);
        EnvironnementTest env;
        {
            Reglages r;
            // enregistrer() is not called: the text must reach the next Reglages without it. For "
            // 25 ", texte() keeps the blanks and lire() gives 25.
            r.smtpPort.ecrireTexte(tape);
        }
        // the settings screen shows back what was typed; the mail reads a number
        const Reglages relu;
        QCOMPARE(relu.smtpPort.texte(), tape);
        QCOMPARE(relu.smtpPort.lire(), port);
    }

    void fichierReserveAuProprietaire()
    {
        EnvironnementTest env;
        ecrireDeploiement(env);
        QString chemin;
        {
            Reglages r;
            // Protection comes before the first write, and the later save below keeps the same
            // order.
            protegerFichierReglages(r);
            ecrireReglagesPremierLancement(r);
            chemin = r.fichier();
        }
        const QFile::Permissions proprietaire = QFile::ReadOwner | QFile::WriteOwner;
        const QFile::Permissions autres = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
            | QFile::WriteOther;
        QVERIFY(QFile::permissions(chemin) & proprietaire);
        // The four group and other bits must be off: mode 0600 passes, 0640 fails on ReadGroup.
        QCOMPARE(QFile::permissions(chemin) & autres, QFile::Permissions());
        // a later save (as the settings screen does) keeps the file private
        {
            Reglages r;
            protegerFichierReglages(r);
            r.smtpPassword.ecrire("nouveau");
        }
        // QSettings may replace the whole file when it saves, so the permissions are checked again
        // after the second write.
        QCOMPARE(QFile::permissions(chemin) & autres, QFile::Permissions());
    }

    // An empty codeAppareil marks the centre group for rewriting and an empty smtpUserName marks
    // the mail group. The null marker in the last row means that no key is emptied, so all 14
    // values must survive.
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
            // The "edite-" prefix marks values entered by the centre, so what is left of them can
            // be recognised after the rewrite.
            for (const QString &cle : GROUPE_CENTRE + GROUPE_MAIL)
                s->setValue("CodeManager/" + cle, QStringLiteral("edite-") + cle);
            if (!marqueurVide.isEmpty())
                s->setValue("CodeManager/" + marqueurVide, QString());
        }
        {
            Reglages r;
            ecrireReglagesPremierLancement(r);
        }
        QScopedPointer<QSettings> s(ouvrir());
        for (const QString &cle : gardes)
            QCOMPARE(s->value("CodeManager/" + cle).toString(), QStringLiteral("edite-") + cle);
        // Keys that were not empty themselves must change too, since the marker decides for its
        // whole group.
        for (const QString &cle : reecrits)
            QVERIFY2(!s->value("CodeManager/" + cle).toString().startsWith("edite-"),
                     qPrintable(cle));
        // The old "edite-code" gives way to the deployment value although only codeAppareil was
        // empty.
        if (reecrits.contains("code"))
            QCOMPARE(s->value("CodeManager/code").toString(), QString("4521"));
        if (reecrits.contains("smtpPort"))
            QCOMPARE(s->value("CodeManager/smtpPort").toInt(), 25);
    }

    void deploiementAbsentDonneDesValeursVides()
    {
        EnvironnementTest env;
        // Precondition: without this file the lookups have nothing to find.
        QVERIFY(!QFile::exists(cheminDeploiement()));
        QScopedPointer<QSettings> s(ouvrir());
        Reglages r(*s);
        ecrireReglagesPremierLancement(r);
        QCOMPARE(s->value("CodeManager/code").toString(), QString());
        QCOMPARE(s->value("CodeManager/smtpPassword").toString(), QString());
        // Port 25 does not depend on the deployment file, unlike the code and the password.
        QCOMPARE(s->value("CodeManager/smtpPort").toInt(), 25);
    }

    void deploiementDesigneParLEnvironnement()
    {
        EnvironnementTest env;
        QDir().mkpath(env.chemin("ailleurs"));
        ecrireFichier(env.chemin("ailleurs/velmora.ini"), "[Deploiement]\ncodeDefaut=9876\n");
        // The variable holds the full path of the file, whose name and folder are free.
        qputenv("VELMORA_DEPLOIEMENT", env.chemin("ailleurs/velmora.ini").toLocal8Bit());
        QCOMPARE(valeurDeploiement("codeDefaut"), QString("9876"));
        QCOMPARE(valeurDeploiement("absente"), QString());
        qunsetenv("VELMORA_DEPLOIEMENT");
        // The empty result shows that the variable is consulted again at this call, with no value
        // kept from the earlier ones.
        QCOMPARE(valeurDeploiement("codeDefaut"), QString());
    }

    void lectureDuDeploiement_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<QString>("cle");
        QTest::addColumn<QString>("attendu");
        // QSettings would split this value at the comma and cut it at the semicolon; the
        // deployment reader must return it whole.
        QTest::newRow("virgules et points-virgules")
            << QByteArray("[Deploiement]\nsmtpPassword=a,b;c d;;e\n") << "smtpPassword"
            << "a,b;c d;;e";
        // This row and those after it have no section header, so keys must be found without one.
        QTest::newRow("blancs interieurs gardes, bords retires")
            << QByteArray("smtpPassword =  mot  de   passe  \n") << "smtpPassword"
            << "mot  de   passe";
        // The line is cut at its first equals sign: the key is smtpPassword and the value keeps
        // "x=y".
        QTest::newRow("egal et guillemets dans la valeur")
            << QByteArray("smtpPassword=x=y\"z'\n") << "smtpPassword" << "x=y\"z'";
        // A semicolon opens a comment only at the start of a line, not at the start of a value.
        QTest::newRow("point-virgule en tete de valeur")
            << QByteArray("smtpPassword=;abc\n") << "smtpPassword" << ";abc";
        QTest::newRow("fins de ligne CRLF")
            << QByteArray("codeDefaut=1234\r\nsmtpHost=h\r\n") << "codeDefaut" << "1234";
        // Left in place, the mark would join the first key and codeDefaut would not be found. The
        // literal is split because the c of codeDefaut is a hex digit and would extend the \xBF
        // escape.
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
        // Neither line counts: the first has no equals sign, the second has no key before it.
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
        // A null and an empty QString compare equal, so a missing key and an empty value both
        // match "".
        QCOMPARE(valeurDeploiement(cle), attendu);
    }

    // Follows a password with a comma, a semicolon and a space from the file through the parser
    // into the store. The store starts empty, so the smtpUserName marker is empty and the mail
    // group is written.
    void motDePasseDuDeploiementCopieIntact()
    {
        EnvironnementTest env;
        ecrireFichier(env.chemin("deploiement.ini"),
                      "[Deploiement]\nsmtpUserName=u@x.test\nsmtpPassword=p,a;s s\n");
        QScopedPointer<QSettings> s(ouvrir());
        Reglages r(*s);
        ecrireReglagesPremierLancement(r);
        QCOMPARE(s->value("CodeManager/smtpPassword").toString(), QString("p,a;s s"));
    }
};

QTEST_MAIN(TestReglages)
#include "tst_reglages.moc"
