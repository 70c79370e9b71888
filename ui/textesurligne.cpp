#include "ui/textesurligne.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>

namespace {

const char TEXTE_ENTIER[] = "texteEntier";
// found by name: the class has no meta-object of its own to be found by type
const char SUIVI_TAILLE[] = "suiviTaille";

void couperTexte(QTextEdit *boite)
{
    const QString texte = boite->property(TEXTE_ENTIER).toString();
    const int marge = 2 * int(boite->document()->documentMargin()) + 2;
    const int largeur = qMax(0, boite->viewport()->width() - marge);
    const QString coupe = boite->fontMetrics().elidedText(texte, Qt::ElideRight, largeur);
    boite->setToolTip(coupe == texte ? QString() : texte);
    if (boite->toPlainText() != coupe)
        boite->setPlainText(coupe);
}

// Cuts the text again whenever the box changes size: on the resize of its
// viewport, whose width is the one the text is cut to (the box's own resize
// comes before the viewport has its new width).
class SuiviTaille : public QObject
{
public:
    explicit SuiviTaille(QTextEdit *boite)
        : QObject(boite)
        , m_boite(boite)
    {
        setObjectName(QLatin1String(SUIVI_TAILLE));
        boite->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Resize)
            couperTexte(m_boite);
        return QObject::eventFilter(objet, evenement);
    }

private:
    QTextEdit *m_boite;
};

} // namespace

void afficherSurUneLigne(QTextEdit *boite, const QString &texte)
{
    if (!boite->findChild<QObject *>(QLatin1String(SUIVI_TAILLE), Qt::FindDirectChildrenOnly)) {
        boite->setLineWrapMode(QTextEdit::NoWrap);
        boite->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        boite->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        new SuiviTaille(boite);
    }
    boite->ensurePolished();
    boite->setProperty(TEXTE_ENTIER, texte);
    couperTexte(boite);
}

void ajusterTitre(QLabel *titre)
{
    titre->ensurePolished();
    const QFontMetrics mesure(titre->font());
    const QString texte = titre->text();

    if (titre->height() < mesure.height()) {
        // from the top of the box to the top of the capitals: nothing
        const int auDessus = mesure.ascent() - mesure.capHeight();
        titre->setContentsMargins(0, -auDessus, 0, 0);
        titre->setAlignment((titre->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
        titre->setWordWrap(false);
    }
    const int largeur = qMax(0, titre->contentsRect().width() - 2 * titre->margin()
                                    - qMax(0, titre->indent()));
    // a little too wide: a slightly smaller size rather than a cut word
    QFont police = titre->font();
    const qreal taille = police.pointSizeF();
    qreal essai = taille;
    while (QFontMetrics(police).horizontalAdvance(texte) > largeur && essai > taille * 0.86) {
        essai -= 0.5;
        police.setPointSizeF(essai);
    }
    if (essai < taille && QFontMetrics(police).horizontalAdvance(texte) <= largeur) {
        titre->setStyleSheet(titre->styleSheet()
                             + QStringLiteral("\nfont-size: %1pt;").arg(essai));
        titre->ensurePolished();
        titre->setToolTip(QString());
        return;
    }
    const QString coupe = mesure.elidedText(texte, Qt::ElideRight, largeur);
    titre->setToolTip(coupe == texte ? QString() : texte);
    titre->setText(coupe);
}
