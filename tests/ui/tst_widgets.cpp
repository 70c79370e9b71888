/*
 * Drives the small input widgets with synthetic clicks, moves and focus changes, and compares the
 * state they end up in. A recording keyboard is installed before each test and removed after it;
 * the tests of the text fields read its list of calls, so they empty it just before the action
 * under test. The scroll tests send hand-made events through deplacer() and relacher(), where a
 * drag is a run of moves ended by a release, and the first move of a run gives the reference point
 * for the others.
 */
#include "tests/common/claviertest.h"
#include "ui/customlineedit.h"
#include "ui/customtextedit.h"
#include "tests/common/environnementtest.h"
#include "ui/labelclick.h"
#include "ui/mqlabel.h"
#include "ui/mybutton.h"
#include "ui/myscroll.h"
#include "ui/myscrollhorizontal.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Mouse events reach a scroll area through its viewport.
void deplacer(QAbstractScrollArea *zone, const QPointF &point)
{
    // The point is in the viewport's coordinates, and the global position is derived from it so
    // that the two agree.
    QWidget *vue = zone->viewport();
    // A move has no button of its own, hence NoButton; the left button appears in the second
    // argument, as held down. No press is sent before it.
    QMouseEvent e(QEvent::MouseMove, point, vue->mapToGlobal(point.toPoint()), Qt::NoButton,
                  Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vue, &e);
}

// Ends a drag. The left button is the one that changed and none is held afterwards, which is how
// Qt describes the last release.
void relacher(QAbstractScrollArea *zone)
{
    QWidget *vue = zone->viewport();
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(1, 1), vue->mapToGlobal(QPoint(1, 1)),
                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vue, &e);
}

} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { preparerProcessusTest(); }
    // The list of calls is shared by the whole class, so it is emptied here to keep one test's
    // calls out of the next.
    void init() { definirClavier(&m_clavier); m_clavier.appels.clear(); }
    void cleanup() { definirClavier(nullptr); }

    void looksLaissentLEtat_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("actif");
        QTest::addColumn<QString>("style");
        // Indexed by look, in the order of noms and of the switch in looksLaissentLEtat(). The
        // comparison is on the exact string, double spaces included.
        const QStringList styles {
            "QPushButton { background-color: #d5d6d8; color:#c3c4c6; font:18pt Helvetica Neue; }",
            "QPushButton { background-color: #97d09d; color:#ffffff; font:  bold 18pt Helvetica Neue; }",
            "QPushButton { background-color: #7e9ed1; border:none; color:#1d65af; font:  bold 18pt Helvetica Neue; }",
            "QPushButton { background-color: #8d98c5; color:#405a97; font:  bold 18pt Helvetica Neue; flat}",
        };
        const char *noms[] = { "inactif", "vert", "bleu", "toutAfficher" };
        // Four looks by two states give eight rows. The first word of a row name is the look and
        // the second the enabled state, so "inactif actif" is the grey look on an enabled button.
        for (int look = 0; look < 4; ++look)
            for (bool actif : { true, false })
                QTest::newRow(qPrintable(QString("%1 %2").arg(noms[look]).arg(actif ? "actif" : "inactif")))
                    << look << actif << styles[look];
    }

    void looksLaissentLEtat()
    {
        QFETCH(int, look);
        QFETCH(bool, actif);
        QFETCH(QString, style);
        QWidget parent;
        myButton bouton(&parent, QStringLiteral("VALIDER"), QRect(10, 20, 125, 50));
        QCOMPARE(bouton.geometry(), QRect(10, 20, 125, 50));
        QCOMPARE(bouton.text(), QString("VALIDER"));
        // The state is set before the look, so a look that enabled or disabled the button would
        // show up in the isEnabled() comparison: setInactif() on an enabled button must leave it
        // enabled.
        bouton.setEnabled(actif);
        switch (look) {
        case 0: bouton.setInactif(); break;
        case 1: bouton.setActifVert(); break;
        case 2: bouton.setActifBleu(); break;
        default: bouton.setActifBleuToutAfficher(); break;
        }
        QCOMPARE(bouton.isEnabled(), actif);
        QCOMPARE(bouton.styleSheet(), style);
        QVERIFY(bouton.isFlat());
        QVERIFY(bouton.autoFillBackground());
        QVERIFY(!bouton.hasFocus());
    }

    void champDateVideGardeLeCurseurAuDebut_data()
    {
        QTest::addColumn<QString>("masque");
        QTest::addColumn<QString>("texte");
        // True when the cursor should land near the press and before the end of the text, false
        // when it must be at 0.
        QTest::addColumn<bool>("sousLeDoigt");
        // With a mask an empty date is not an empty string: text() still returns the two slashes.
        // A test on isEmpty() would not recognise this row.
        QTest::newRow("date vide") << "00/00/0000" << "" << false;
        QTest::newRow("date remplie") << "00/00/0000" << "12/05/1990" << true;
        QTest::newRow("texte") << "" << "Martin Dupont-Lefebvre" << true;
        QTest::newRow("vide") << "" << "" << false;
    }

    void champDateVideGardeLeCurseurAuDebut()
    {
        QFETCH(QString, masque);
        QFETCH(QString, texte);
        QFETCH(bool, sousLeDoigt);
        QWidget fenetre;
        fenetre.resize(400, 100);
        CustomLineEdit champ(&fenetre);
        champ.setGeometry(10, 10, 380, 40);
        // The mask comes first, so setText() places the digits in its slots.
        champ.setInputMask(masque);
        champ.setText(texte);
        // A second widget that can hold the focus: with the focus parked there, the click on champ
        // causes a real focus change.
        QPushButton ailleurs(&fenetre);
        ailleurs.move(10, 60);
        fenetre.show();
        fenetre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        ailleurs.setFocus();
        QTRY_VERIFY(ailleurs.hasFocus());
        // Showing the window and moving the focus may already have called the keyboard; those
        // calls must not count.
        m_clavier.appels.clear();
        QTest::mouseClick(&champ, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QVERIFY(champ.hasFocus());
        QVERIFY(!champ.hasSelectedText());
        // The press is at x = 20, close to the left edge, so for "12/05/1990" the cursor has to
        // stay below 10, the length of the text.
        if (sousLeDoigt)
            QVERIFY(champ.cursorPosition() < champ.text().length());
        else
            QCOMPARE(champ.cursorPosition(), 0);
        // focus in opens; the press closes and opens again
        QCOMPARE(m_clavier.appels, (QStringList { "ouvrir", "fermer", "ouvrir" }));
    }

    void focusEntreDeuxChamps()
    {
        QWidget fenetre;
        CustomLineEdit a(&fenetre);
        CustomTextEdit b(&fenetre);
        b.move(0, 60);
        fenetre.show();
        fenetre.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenetre));
        a.setFocus();
        QTRY_VERIFY(a.hasFocus());
        m_clavier.appels.clear();
        b.setFocus();
        QTRY_VERIFY(b.hasFocus());
        // The field that is left closes the keyboard before the one that is entered opens it. In
        // the opposite order the last call would close it under the new field.
        QCOMPARE(m_clavier.appels, (QStringList { "fermer", "ouvrir" }));
        // a press on a read-only box without focus still starts the keyboard
        m_clavier.appels.clear();
        b.setReadOnly(true);
        b.setFocusPolicy(Qt::NoFocus);
        // Sent to the viewport, the child of a QTextEdit that receives its mouse events.
        QTest::mouseClick(b.viewport(), Qt::LeftButton);
        QCOMPARE(m_clavier.appels, (QStringList { "fermer", "ouvrir" }));
    }

    void etiquettes()
    {
        QWidget parent;
        LabelClick simple(&parent);
        QSignalSpy pressions(&simple, &LabelClick::Mouse_Pressed);
        // Right and middle buttons must be reported too, one signal for each press.
        QTest::mouseClick(&simple, Qt::RightButton);
        QTest::mouseClick(&simple, Qt::MiddleButton);
        QCOMPARE(pressions.count(), 2);

        mQLabel position(&parent);
        position.resize(100, 100);
        QSignalSpy spy(&position, &mQLabel::Mouse_Pressed);
        // Built by hand to have a fractional position. The label has to round and not truncate:
        // 10.5 gives 11 and 20.4 gives 20.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(10.5, 20.4), QPointF(10.5, 20.4),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&position, &e);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(position.posX, 11);
        QCOMPARE(position.posY, 20);
        // An ignored press would go on to the parent widget.
        QVERIFY(e.isAccepted());
    }

    void glissementVertical()
    {
        MyScroll zone;
        zone.resize(300, 300);
        // setWidget() hands contenu over to the scroll area, which deletes it.
        auto *contenu = new QWidget;
        contenu->resize(280, 2000);
        zone.setWidget(contenu);
        zone.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zone));
        QScrollBar *barre = zone.verticalScrollBar();

        // the first move only sets the anchor, wherever the press was
        deplacer(&zone, QPointF(50, 300));
        QCOMPARE(barre->value(), 0);
        deplacer(&zone, QPointF(50, 250));
        deplacer(&zone, QPointF(52, 200));
        // The finger went from the anchor at y = 300 up to 200, so the content follows by 100. The
        // sideways step from 50 to 52 adds nothing.
        QCOMPARE(barre->value(), 100);
        // Without this release the next move, at y = 100, would be measured from 200 and scroll by
        // another 100.
        relacher(&zone);

        // a second drag starts from its own first move
        deplacer(&zone, QPointF(50, 100));
        QCOMPARE(barre->value(), 100);
        deplacer(&zone, QPointF(50, 130));
        // Moving down by 30 scrolls back: 100 - 30 = 70.
        QCOMPARE(barre->value(), 70);
        // horizontal moves do not scroll a vertical area
        deplacer(&zone, QPointF(10, 130));
        QCOMPARE(barre->value(), 70);
        // clamped at the end
        deplacer(&zone, QPointF(10, -5000));
        // The move asks for 5130 pixels more than the content has; the bar stops at its maximum.
        QCOMPARE(barre->value(), barre->maximum());
        relacher(&zone);
    }

    void glissementHorizontal()
    {
        MyScrollHorizontal zone;
        zone.resize(300, 300);
        auto *contenu = new QWidget;
        contenu->resize(2000, 280);
        zone.setWidget(contenu);
        zone.show();
        QVERIFY(QTest::qWaitForWindowExposed(&zone));
        QScrollBar *barre = zone.horizontalScrollBar();
        deplacer(&zone, QPointF(250, 50));
        deplacer(&zone, QPointF(150, 90));
        // From x = 250 to 150 the content advances by 100, while the 40 pixels downwards must
        // leave the vertical bar at 0.
        QCOMPARE(barre->value(), 100);
        QCOMPARE(zone.verticalScrollBar()->value(), 0);
        relacher(&zone);
        deplacer(&zone, QPointF(150, 50));
        // After the release this move only sets a new anchor, so the value stays where the first
        // drag left it.
        QCOMPARE(barre->value(), 100);
    }

private:
    ClavierEnregistreur m_clavier;
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
