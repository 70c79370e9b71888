/*
 * Checks a typed access code and, once it is accepted, hands over to the screen or the question
 * that the current action calls for. The form is built in code, a change of the field's text leads
 * to debloquerBoutons(), and releasing the confirm button runs onValiderClicked(). That slot looks
 * at the action first, then at the shared count of failed tries, and only then at the code, so a
 * code entered during a lockout is not compared at all. A refusal shows its message and closes the
 * overlay.
 */
#include "ui/codemanager.h"

#include "ui/cadrepopup.h"
#include "ui/customlineedit.h"
#include "ui/fichecentre.h"
#include "ui/mybutton.h"
#include "ui/mypopup.h"
#include "ui/popup.h"
#include "app/essaiscode.h"
#include "app/reglages.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace Ui {

// The overlay's form, built in code.
class CodeManager
{
public:
    // The widgets are children of the dialog given to setupUi(), which destroys them; these
    // pointers own nothing.
    QLabel *fond;
    QLabel *fond_ecran;
    CustomLineEdit *text_code;
    QLabel *nom_code;

    void setupUi(QDialog *dialogue)
    {
        if (dialogue->objectName().isEmpty())
            dialogue->setObjectName(QStringLiteral("CodeManager"));
        dialogue->resize(1280, 800);

        // Siblings created later are painted above earlier ones, so the backdrop and the panel
        // have to come before the field and the prompt.
        fond = new QLabel(dialogue);
        fond->setObjectName(QStringLiteral("fond"));
        fond->setGeometry(0, 0, 1280, 800);
        fond->setScaledContents(true);

        fond_ecran = new QLabel(dialogue);
        fond_ecran->setObjectName(QStringLiteral("fond_ecran"));
        fond_ecran->setGeometry(420, 160, 511, 281);
        fond_ecran->setStyleSheet(QStringLiteral("background-color: rgb(198, 208, 235);"));
        fond_ecran->setScaledContents(true);

        text_code = new CustomLineEdit(dialogue);
        text_code->setObjectName(QStringLiteral("text_code"));
        text_code->setGeometry(470, 260, 404, 41);
        text_code->setStyleSheet(QStringLiteral("color: rgb(90, 91, 94);\n"
                                                "font: 18pt \"Helvetica Neue\";"));
        // Masks the display only; text() still returns the characters as typed.
        text_code->setEchoMode(QLineEdit::Password);

        nom_code = new QLabel(dialogue);
        nom_code->setObjectName(QStringLiteral("nom_code"));
        nom_code->setGeometry(430, 190, 491, 61);
        nom_code->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 0);\n"
                                               "color: rgb(87, 87, 85);\n"
                                               "font: 18pt \"Helvetica Neue\";"));
        nom_code->setAlignment(Qt::AlignCenter);

        retranslateUi(dialogue);
        // Binds on_text_code_textChanged() to the field through its object name, so renaming
        // either one loses the connection. From here on a text change reaches debloquerBoutons(),
        // which uses m_valider: the field must not be filled before that button exists.
        QMetaObject::connectSlotsByName(dialogue);
    }

    void retranslateUi(QDialog *dialogue)
    {
        dialogue->setWindowTitle(QCoreApplication::translate("CodeManager", "Dialog"));
        nom_code->setText(QCoreApplication::translate(
            "CodeManager", "Saisir le code manager s'il vous plait"));
    }
};

} // namespace Ui

CodeManager::CodeManager(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::CodeManager)
{
    ui->setupUi(this);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowTitleHint
                   | Qt::CustomizeWindowHint);
    // close() also schedules the deletion, so an instance has to be created with new and not be
    // used by its creator once closed.
    setAttribute(Qt::WA_DeleteOnClose);
    appliquerVoile(this, ui->fond);

    if (QScreen *ecran = QGuiApplication::primaryScreen()) {
        const QSize taille = ecran->geometry().size();
        // With a 1920 x 1080 screen and a dialog of 1280 x 800, the corner goes to 960 - 640 = 320
        // and 540 - 400 = 140.
        move(taille.width() / 2 - width() / 2, taille.height() / 2 - height() / 2);
    }

    m_annuler = new myButton(this, tr("ANNULER"), QRect(530, 360, 153, 50));
    m_annuler->setObjectName(QStringLiteral("annuler"));
    m_annuler->show();
    m_annuler->setActifBleu();
    m_valider = new myButton(this, tr("VALIDER"), QRect(720, 360, 140, 50));
    m_valider->setObjectName(QStringLiteral("valider"));
    m_valider->show();
    m_valider->setActifBleu();
    // The field is still empty here, so this turns the confirm button off again after the active
    // look set just above.
    debloquerBoutons();

    connect(m_annuler, &QPushButton::released, this, &CodeManager::onAnnulerClicked);
    connect(m_valider, &QPushButton::released, this, &CodeManager::onValiderClicked);
}

CodeManager::~CodeManager()
{
    delete ui;
}

void CodeManager::setMessage(const QString &texte)
{
    // The tag makes QLabel treat the whole string as rich text, so markup characters in texte are
    // interpreted rather than shown.
    ui->nom_code->setText(QStringLiteral("<center>") + texte + QStringLiteral("</center>"));
}

void CodeManager::on_text_code_textChanged(const QString &)
{
    debloquerBoutons();
}

// Sets the look and the enabled state together so that they cannot disagree. The text is not
// trimmed: a single space is enough to enable the button.
void CodeManager::debloquerBoutons()
{
    if (!ui->text_code->text().isEmpty()) {
        m_valider->setActifBleu();
        m_valider->setEnabled(true);
    } else {
        m_valider->setInactif();
        m_valider->setEnabled(false);
    }
}

void CodeManager::onAnnulerClicked()
{
    close();
}

bool CodeManager::codeAccepte(const QString &saisi) const
{
    // The configured code can be empty, and an empty entry would then match it; this test has to
    // stay ahead of the comparison.
    if (saisi.isEmpty())
        return false;
    if (saisi == codeManagerConfigure())
        return true;
    // the installation's fallback code; empty or missing disables it
    const QString secours = valeurDeploiement(CleDeploiement::codeSecours);
    return !secours.isEmpty() && saisi == secours;
}

QString CodeManager::messageBlocage(int secondes) const
{
    // 45 gives "45 s", 120 gives "2 min" and 125 gives "2 min 05 s", the seconds being padded to
    // two digits after a minute count.
    QString duree;
    if (secondes < 60)
        duree = QStringLiteral("%1 s").arg(secondes);
    else if (secondes % 60 == 0)
        duree = QStringLiteral("%1 min").arg(secondes / 60);
    else
        duree = QStringLiteral("%1 min %2 s").arg(secondes / 60).arg(secondes % 60, 2, 10, QLatin1Char('0'));
    return tr("Trop de codes erronés : nouvel essai possible dans %1.").arg(duree);
}

void CodeManager::refuser(const QString &message)
{
    // The message gets the parent widget rather than this overlay, which closes on the next line
    // and is then deleted.
    montrerPopUp(parentWidget(), message);
    close();
}

void CodeManager::onValiderClicked()
{
    const QString mode = getActionEnCours();
    // With another action nothing happens: the overlay stays open and no try is counted.
    if (mode != QLatin1String("parametres") && mode != QLatin1String("reset")
        && mode != QLatin1String("fiche"))
        return;

    // one count for every overlay of the run; never a typed code in the log
    EssaisCode &essais = EssaisCode::partage();
    // Any time left refuses the try before the code is read, without a call to echec().
    if (const int reste = essais.secondesRestantes()) {
        qWarning().noquote() << QStringLiteral("access code refused (%1): tries refused, %2 s left")
                                    .arg(mode).arg(reste);
        refuser(messageBlocage(reste));
        return;
    }
    if (!codeAccepte(ui->text_code->text())) {
        // The result is the length in seconds of a lockout; above 0 it selects the timed message,
        // ahead of the two others.
        const int blocage = essais.echec();
        QString ligne = QStringLiteral("access code refused (%1): wrong code, %2 in a row")
                            .arg(mode).arg(essais.echecsDeSuite());
        if (blocage > 0)
            ligne += QStringLiteral(", tries refused for %1 s").arg(blocage);
        qWarning().noquote() << ligne;
        if (blocage > 0)
            refuser(messageBlocage(blocage));
        else if (codeManagerConfigure().isEmpty())
            refuser(tr("Aucun code manager n'est configuré sur cet appareil."));
        else
            refuser(tr("Le code saisi n'est pas le bon"));
        return;
    }
    essais.reussite();

    if (mode == QLatin1String("parametres")) {
        // the settings screen takes the place of the covered screen, so that
        // leaving it does not leave that screen open beneath the next one
        QWidget *couvert = parentWidget();
        // The new screen takes the covered screen's own parent, since the covered screen is the
        // one the connection below closes. Without a covered screen it gets no parent and there is
        // nothing to close.
        auto *centre = new FicheCentre(couvert ? couvert->parentWidget() : nullptr);
        if (couvert)
            connect(centre, &mafenetre::OkToclose, couvert, &QWidget::close, connexionRelais);
        passerLaMain(this, centre);
        return;
    }

    setActionEnCours(mode);
    // Nothing is deleted here; the overlay only hands over to the question, worded for "reset" or,
    // failing that, for "fiche".
    auto *question = new MyPopUp(parentWidget());
    question->setMessage(mode == QLatin1String("reset")
                             ? tr("Etes-vous sûr de vouloir supprimer les historiques de ce "
                                  "client ?")
                             : tr("Etes-vous sûr de vouloir supprimer cette fiche ?"));
    passerLaMain(this, question);
}
