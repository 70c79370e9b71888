/*
 * Keeps an animated wait message up until the program ends it. Everything that finishes the dialog
 * goes through done, which drops a rejection while m_closable is false but lets an acceptance
 * through. auto_close is such an acceptance, made only while m_autoClose is set.
 */
#include "ui/progresswidget.h"
#include "ui_progresswidget.h"

#include "ui/cadrepopup.h"

#include <QApplication>
#include <QMovie>
#include <QShowEvent>

ProgressWidget::ProgressWidget(QWidget *parent)
    : mafenetre(parent)
    , ui(new Ui::ProgressWidget)
    , m_animation(new QMovie(QStringLiteral(":/images/chargement.gif")))
    , m_autoClose(true)
    , m_closable(false)
{
    ui->setupUi(this);
    appliquerCadrePopUp(this);
    ui->chargement->setMovie(m_animation);
    m_animation->start();
    ui->label->setText(tr("Veuillez patienter pendant l'envoi de l'email."));
    ui->label->setAlignment(Qt::AlignCenter);
}

ProgressWidget::~ProgressWidget()
{
    // The movie was created without a parent and setMovie does not take ownership, so it is
    // deleted by hand.
    delete m_animation;
    delete ui;
}

void ProgressWidget::showEvent(QShowEvent *event)
{
    // the base window skips the dialog's own placement
    if (!event->spontaneous())
        centrerSurParent(this);
    mafenetre::showEvent(event);
}

void ProgressWidget::wait_screen()
{
    show();
}

void ProgressWidget::set_label(QString value)
{
    // An empty value keeps the sentence already shown, at first the one about the email.
    if (!value.isEmpty())
        ui->label->setText(value);
}

void ProgressWidget::increment_value() {}

void ProgressWidget::set_value(int, int) {}

void ProgressWidget::set_value(int) {}

int ProgressWidget::value()
{
    return 0;
}

void ProgressWidget::set_max(int) {}

void ProgressWidget::set_auto_close(bool autoClose)
{
    m_autoClose = autoClose;
}

void ProgressWidget::set_closable(bool closable)
{
    m_closable = closable;
}

void ProgressWidget::auto_close()
{
    if (m_autoClose)
        accept();
}

// After a dropped rejection the dialog is still visible, so QDialog ignores the close request as
// well.
void ProgressWidget::done(int r)
{
    // Escape and close requests arrive here as a rejection
    if (!m_closable && r == QDialog::Rejected)
        return;
    QApplication::alert(this, 0);
    mafenetre::done(r);
}
