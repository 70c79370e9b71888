// A whole consultation, from the home screen back to it, leaves no window
// behind (every screen and overlay it opened is deleted), and no screen has
// made the window system load an OpenGL driver.
// VLM_TEST_XVFB: a real 1280x800 screen.

#include "tests/common/consultationentieretest.h"
#include "tests/common/fenetrestest.h"

#include "ui/accueilclient.h"

#include <QApplication>
#include <QFile>
#include <QtTest>

namespace {

// The OpenGL driver libraries mapped into this process: the vendor library
// the dispatcher loads on first use, and the driver under it.
QStringList pilotesOpenGL()
{
    QFile carte(QStringLiteral("/proc/self/maps"));
    if (!carte.open(QIODevice::ReadOnly))
        return { QStringLiteral("/proc/self/maps unreadable") };
    QStringList pilotes;
    for (const QByteArray &ligne : carte.readAll().split('\n')) {
        const int debut = ligne.indexOf('/');
        if (debut < 0)
            continue;
        const QString chemin = QString::fromLocal8Bit(ligne.mid(debut));
        const bool pilote = chemin.contains(QLatin1String("/libGLX_")) || chemin.contains(QLatin1String("/libEGL_"))
            || chemin.endsWith(QLatin1String("_dri.so"));
        if (pilote && !pilotes.contains(chemin))
            pilotes << chemin;
    }
    return pilotes;
}

} // namespace

class TestParcoursJournee : public ConsultationEntiereTest
{
    Q_OBJECT

private slots:
    void consultationNeLaisseRien();
};

void TestParcoursJournee::consultationNeLaisseRien()
{
    AccueilClient *accueil = demarrer();
    EXIGER(accueil);
    QVERIFY(attendreOkToclose(accueil));
    const int fenetres = fenetresVivantes();
    const int widgets = QApplication::allWidgets().size();

    consultationEntiere(&accueil, 0);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(fenetresVivantes(), fenetres);
    QCOMPARE(QApplication::allWidgets().size(), widgets);
    QCOMPARE(pilotesOpenGL(), QStringList());
}

PARCOURS_MAIN(TestParcoursJournee)

#include "tst_parcours_journee.moc"
