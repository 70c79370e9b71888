// A whole consultation, from the home screen back to it, leaves no window
// behind: every screen and overlay it opened is deleted.
// VLM_TEST_XVFB: a real 1280x800 screen.

#include "tests/common/consultationentieretest.h"
#include "tests/common/fenetrestest.h"

#include "ui/accueilclient.h"

#include <QApplication>
#include <QtTest>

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
}

PARCOURS_MAIN(TestParcoursJournee)

#include "tst_parcours_journee.moc"
