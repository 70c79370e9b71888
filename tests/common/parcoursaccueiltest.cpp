/*
 * Drives the program's own windows with simulated touches, from the splash onwards. init() builds
 * a fresh working folder and database, demarrer() opens the splash and waits for the home screen,
 * then a journey alternates touches, waits and captures. The helpers report failure by their
 * return value and leave the reason in m_echec, which EXIGER prints. Meanwhile a timer records and
 * closes message boxes, and an application-wide event filter grabs the wait screen.
 */
#include "tests/common/parcoursaccueiltest.h"

#include "ui/accueilclient.h"
#include "consultation/ecranpdv.h"
#include "app/fichiers.h"
#include "ui/mybutton.h"
#include "ui/popup.h"
#include "ui/progresswidget.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>
#include <QTranslator>

namespace {

// Stops at the first file that cannot be copied and leaves the earlier ones in place. A missing or
// empty source gives true, since there is nothing to iterate over.
bool copierArborescence(const QString &source, const QString &cible)
{
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        const QString relatif = QDir(source).relativeFilePath(fichier);
        const QString destination = QDir(cible).filePath(relatif);
        QDir().mkpath(QFileInfo(destination).path());
        // QFile::copy refuses an existing target, so the old file goes first. init() copies two
        // trees into one folder, and the second wins where both hold the same relative path.
        QFile::remove(destination);
        if (!QFile::copy(fichier, destination))
            return false;
    }
    return true;
}

// Walks the parent chain across windows (QWidget::isAncestorOf stops at them).
bool descendDe(const QWidget *enfant, const QWidget *ancetre)
{
    for (const QWidget *w = enfant; w; w = w->parentWidget()) {
        if (w == ancetre)
            return true;
    }
    return false;
}

// Where a finger lands on w: the indicator of a radio button or check box
// (their text may be empty), the middle of anything else.
QPoint pointDeToucher(QWidget *w)
{
    auto *b = qobject_cast<QAbstractButton *>(w);
    const bool radio = qobject_cast<QRadioButton *>(w);
    if (!b || (!radio && !qobject_cast<QCheckBox *>(w)))
        return w->rect().center();
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    const QRect zone = b->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonClickRect : QStyle::SE_CheckBoxClickRect, &o, b);
    return zone.isValid() ? zone.center() : w->rect().center();
}

} // namespace

QString nomDe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    const QString nom = w->objectName();
    // A QPushButton named validate with the text OK reads: QPushButton validate "OK". Without an
    // object name the middle part is left out.
    return QString::fromLatin1(w->metaObject()->className())
        + (nom.isEmpty() ? QString() : QLatin1Char(' ') + nom)
        + (qobject_cast<const QAbstractButton *>(w)
               ? QStringLiteral(" \"%1\"").arg(static_cast<const QAbstractButton *>(w)->text())
               : QString());
}

myButton *ParcoursAccueilTest::boutonTactile(QWidget *parent, const QString &texte)
{
    for (myButton *b : parent->findChildren<myButton *>()) {
        if (b->text() == texte)
            return b;
    }
    return nullptr;
}

void ParcoursAccueilTest::initTestCase()
{
    preparerParcours(&m_dossierCaptures);
    definirClavier(&m_clavier);

    // a message box would block the journey: it is recorded, closed, and fails the step
    m_veille.setInterval(25);
    // The timer also fires inside the nested event loop of a box opened with exec(), so done() can
    // end that call. The recorded text stays in m_boites until the next init(), so later touches
    // and waits of the same test fail too.
    connect(&m_veille, &QTimer::timeout, this, [this] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *boite = qobject_cast<QMessageBox *>(w);
            if (boite && boite->isVisible()) {
                m_boites << QStringLiteral("message box \"%1\": %2").arg(boite->windowTitle(), boite->text());
                boite->done(0);
            }
        }
    });
    m_veille.start();
    qApp->installEventFilter(this);
}

void ParcoursAccueilTest::cleanupTestCase()
{
    qApp->removeEventFilter(this);
    m_veille.stop();
    definirClavier(nullptr);
}

void ParcoursAccueilTest::init()
{
    m_env = std::make_unique<EnvironnementTest>();
    QVERIFY(copierArborescence(QStringLiteral(VLM_SOURCE_DIR "/data"), m_env->dossier()));
    QVERIFY(copierArborescence(QStringLiteral(VLM_BINARY_DIR "/data"), m_env->dossier()));
    // The paths are relative, so these checks also need the environment's folder to be the current
    // directory.
    QVERIFY(QFileInfo(QStringLiteral("./BanqueImage/sebum1.bmp")).isFile());
    QVERIFY(QFileInfo(QStringLiteral("./bipcam.mp3")).isFile());
    QVERIFY(EnvironnementTest::ouvrirBase());
    initialiserDossiers();
    m_boites.clear();
    m_echec.clear();
    m_clavier.ouvertures = 0;
    m_attenteVue = false;
    m_etapeAttente.clear();
    QCOMPARE(::langue, 0);
}

void ParcoursAccueilTest::cleanup()
{
    // The screens are children of the splash and go with it. Objects left to deleteLater() are
    // then flushed by hand, and m_env comes last so that destructors still find their folder and
    // database.
    delete m_accueil;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    retirerTraducteurDrapeau();
    m_env.reset();
}

bool ParcoursAccueilTest::eventFilter(QObject *objet, QEvent *evenement)
{
    // the wait screen lives only while the photo screen is prepared: it is
    // grabbed from the event loop the program runs right after showing it
    if (evenement->type() == QEvent::Show && !m_etapeAttente.isEmpty()) {
        if (auto *attente = qobject_cast<ProgressWidget *>(objet)) {
            QPointer<ProgressWidget> vue(attente);
            const QString etape = m_etapeAttente;
            m_etapeAttente.clear();
            // At the Show event nothing is painted yet, so the grab is queued for a later turn of
            // the event loop. The QPointer turns null if the wait screen is destroyed before then.
            QMetaObject::invokeMethod(
                this,
                [this, vue, etape] {
                    if (!vue || !vue->isVisible())
                        return;
                    // This wait runs the event loop, during which the wait screen may be deleted,
                    // hence the second test of vue.
                    if (!QTest::qWaitForWindowExposed(vue, 1000) || !vue)
                        return;
                    m_attenteVue = true;
                    if (auto *phrase = vue->findChild<QLabel *>(QStringLiteral("label")))
                        m_phraseAttente = phrase->text();
                    capturer(etape);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(objet, evenement);
}

QList<QDialog *> ParcoursAccueilTest::ecrans() const
{
    QList<QDialog *> ouverts;
    if (!m_accueil)
        return ouverts;
    for (QDialog *d : m_accueil->findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->isVisible())
            ouverts << d;
    }
    return ouverts;
}

QString ParcoursAccueilTest::messages() const
{
    // Message boxes count once recorded, even after they are closed; pop-ups count only while they
    // are visible.
    QStringList textes = m_boites;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *popUp = qobject_cast<PopUp *>(w);
        if (popUp && popUp->isVisible()) {
            auto *texte = popUp->findChild<QTextEdit *>(QStringLiteral("message"));
            textes << QStringLiteral("pop-up over %1: %2")
                          .arg(nomDe(popUp->parentWidget()), texte ? texte->toPlainText() : QString());
        }
    }
    return textes.join(QStringLiteral("; "));
}

// Checks what a finger would meet before it clicks. The first check to fail fills m_echec and no
// click is sent; a message present after the click also gives false.
bool ParcoursAccueilTest::toucher(QWidget *w, QPoint point)
{
    if (!w) {
        m_echec = QStringLiteral("the widget to touch does not exist");
        return false;
    }
    if (!w->isVisible() || !w->isEnabled()) {
        m_echec = QStringLiteral("%1 is %2").arg(nomDe(w), w->isVisible() ? "disabled" : "hidden");
        return false;
    }
    // isNull() is true for (0,0), so that corner cannot be asked for: it means the default point.
    if (point.isNull())
        point = pointDeToucher(w);
    QWidget *fenetre = w->window();
    QWindow *poignee = fenetre->windowHandle();
    if (!poignee || !poignee->isExposed()) {
        m_echec = QStringLiteral("the window of %1 is not on screen").arg(nomDe(w));
        return false;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // The active modal window lets through itself and the windows whose parent chain leads to
        // it, such as a pop-up opened over a modal screen.
        if (!descendDe(fenetre, modal)) {
            m_echec = QStringLiteral("%1 is blocked by %2").arg(nomDe(w), nomDe(modal));
            return false;
        }
    }
    const QPoint dansFenetre = w->mapTo(fenetre, point);
    QWidget *dessous = fenetre->childAt(dansFenetre);
    if (!dessous)
        dessous = fenetre;
    // childAt() gives the deepest widget under the point. A label inside a button passes, being a
    // descendant of w; a sibling panel lying over the button is reported as covering it.
    if (dessous != w && !w->isAncestorOf(dessous)) {
        m_echec = QStringLiteral("%1 is covered by %2 at %3,%4")
                      .arg(nomDe(w), nomDe(dessous))
                      .arg(dansFenetre.x())
                      .arg(dansFenetre.y());
        return false;
    }
    QTest::mouseClick(poignee, Qt::LeftButton, Qt::NoModifier, dansFenetre);
    const QString vus = messages();
    if (!vus.isEmpty()) {
        m_echec = QStringLiteral("unexpected message after touching %1: %2").arg(nomDe(w), vus);
        return false;
    }
    return true;
}

bool ParcoursAccueilTest::toucherNomme(QWidget *ecran, const char *nom)
{
    QWidget *w = enfant<QWidget>(ecran, nom);
    if (!w) {
        m_echec = QStringLiteral("%1 has no widget %2").arg(nomDe(ecran), QLatin1String(nom));
        return false;
    }
    return toucher(w);
}

// Touches a field, then types the ASCII text; accented text is put in as the
// on-screen keyboard would, and the ASCII text typed after it.
bool ParcoursAccueilTest::saisir(QWidget *ecran, const char *champ, const QString &ascii,
                          const QString &accents)
{
    auto *ligne = enfant<QLineEdit>(ecran, champ);
    if (!toucherNomme(ecran, champ))
        return false;
    // setText replaces the content and leaves the cursor at the end, so accents "Hélè" and ascii
    // "ne" give "Hélène". Without accents, the typed text joins what the field already holds.
    if (!accents.isEmpty())
        ligne->setText(accents);
    QTest::keyClicks(ligne, ascii);
    return true;
}

void ParcoursAccueilTest::capturer(const QString &nom)
{
    // The counter advances even without a capture folder, and init() does not reset it, so numbers
    // keep rising from one test to the next.
    capturerEcran(m_dossierCaptures, ++m_etape, nom);
}

AccueilClient *ParcoursAccueilTest::demarrer()
{
    m_accueil = new Accueil;
    afficherEcran(m_accueil);
    if (!QTest::qWaitForWindowExposed(m_accueil)) {
        m_echec = QStringLiteral("the splash is not shown");
        return nullptr;
    }
    capturer(QStringLiteral("splash"));
    // the splash opens the home screen by itself after 3 s
    return attendre<AccueilClient>(6000);
}

void ParcoursAccueilTest::prendrePhotos(ecranPDV *photo, const Mesure &mesure, QImage *cliche)
{
    auto *valider = enfant<QPushButton>(photo, "validate");
    auto *apercu = enfant<QLabel>(photo, "showPreview");
    QVERIFY(valider && apercu);
    QVERIFY(!valider->isEnabled());
    // With mesure.photos at 3, the first still is taken without choosing a slot; slots 2 and 3 are
    // touched first, which must hide the preview. Validate must stay disabled after stills 1 and 2
    // and be enabled after the third.
    for (int numero = 1; numero <= mesure.photos; ++numero) {
        if (numero > 1) {
            const QByteArray emplacement = "photo" + QByteArray::number(numero);
            EXIGER(toucherNomme(photo, emplacement.constData()));
            QTRY_VERIFY(apercu->isHidden());
        }
        EXIGER(toucherNomme(photo, "take_photo"));
        QTRY_VERIFY_WITH_TIMEOUT(!apercu->isHidden(), 3000);
        QVERIFY2(QFileInfo::exists(QStringLiteral("./Photo_Analyse/photo%1.bmp").arg(numero)),
                 "the still is not in its slot");
        QCOMPARE(valider->isEnabled(), numero == mesure.photos);
    }
    // The preview shows the last still here; it is copied before validate is touched, which may
    // close the screen.
    if (cliche)
        *cliche = apercu->pixmap(Qt::ReturnByValue).toImage();
    capturer(QStringLiteral("%1-cliche").arg(QLatin1String(mesure.nom)));
    TOUCHER(valider);
}
