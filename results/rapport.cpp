/*
 * Collects the report's data from the session and the centre's settings, then paints the page at
 * fixed coordinates on a painter the caller has set up. peindreRapport() lays the background first
 * and the sections over it, ending with the product strip. The small painting helpers mostly use
 * the pen and font already set on the painter, so the setFont() calls between them matter. Missing
 * pictures are skipped and leave their place blank.
 */
#include "results/rapport.h"

#include "app/cheminstravail.h"
#include "app/reglagescentre.h"
#include "app/session.h"

#include <QCoreApplication>
#include <QDebug>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace {

// the report's texts keep the translation context of the report writer
struct Rapport
{
    Q_DECLARE_TR_FUNCTIONS(CreerPdf)
};

const QString FAMILLE = QStringLiteral("Helvetica Neue");

// graisse is on the 0 to 99 scale of Qt 5: 50 is normal, 75 is bold.
QFont police(const QString &famille, int points, int graisse)
{
    return QFont(famille, points, graisse, false);
}

// --- diagnostic section ------------------------------------------------------

void peindreTitres(QPainter &p)
{
    // Built at each call, not static, so that tr() follows the language in use.
    const struct {
        QString texte;
        QRect zone;
    } titres[] = {
        { Rapport::tr("VOTRE DIAGNOSTIC CAPILLAIRE VELMORA"), QRect(201, 131, 367, 24) },
        { Rapport::tr("RECOMMANDATION PRODUITS VELMORA ACTIVE"), QRect(201, 538, 367, 24) },
        { Rapport::tr("RECOMMANDATION SOINS CABINE"), QRect(201, 909, 367, 24) },
    };
    // a title wider than its box stays whole, centred on it
    for (const auto &t : titres)
        p.drawText(t.zone, Qt::AlignCenter | Qt::TextDontClip, t.texte);
}

// Each legend stands just above its analysis phrase from peindreRapport(): the first box spans 211
// to 225 and its phrase has its baseline at 235. Move the two together.
void peindreLegendes(QPainter &p)
{
    const struct {
        QString texte;
        int y;
    } legendes[] = {
        { Rapport::tr("DENSITÉ"), 211 },     { Rapport::tr("ÉPAISSEUR"), 275 },
        { Rapport::tr("SENSIBILITÉ"), 338 }, { Rapport::tr("SÉBUM"), 400 },
        { Rapport::tr("PELLICULES"), 463 },
    };
    for (const auto &l : legendes)
        p.drawText(QRect(560, l.y, 112, 14), Qt::AlignLeft | Qt::AlignVCenter, l.texte);
}

void peindreAxesRadar(QPainter &p)
{
    // Two labels share one box, one aligned left and the other right, so that they stand on either
    // side of the radar; changing a shared box means changing both entries.
    const struct {
        QString texte;
        QRect zone;
        int alignement;
    } axes[] = {
        { Rapport::tr("DENSITÉ"), QRect(194, 204, 90, 18), Qt::AlignCenter },
        { Rapport::tr("PELLICULES"), QRect(41, 295, 397, 29), Qt::AlignLeft | Qt::AlignVCenter },
        { Rapport::tr("ÉPAISSEUR"), QRect(41, 295, 397, 29), Qt::AlignRight | Qt::AlignVCenter },
        { Rapport::tr("SÉBUM"), QRect(136, 453, 215, 25), Qt::AlignLeft | Qt::AlignVCenter },
        { Rapport::tr("SENSIBILITÉ"), QRect(136, 453, 215, 25), Qt::AlignRight | Qt::AlignVCenter },
    };
    for (const auto &a : axes)
        p.drawText(a.zone, a.alignement, a.texte);
}

// Shrinks the top left 139 x 53 pixels of the picture to 43 x 17; a picture of another size would
// be cropped or leave a gap.
void peindrePastille(QPainter &p, const QString &image, int y)
{
    const QPixmap pastille(image);
    if (!pastille.isNull())
        p.drawPixmap(QRect(485, y, 43, 17), pastille, QRect(0, 0, 139, 53));
}

// The label is compared with the translations in use now, so it must have been stored in the same
// language. Anything else, an empty label included, gets the normal picture. When both signs
// apply, their pictures go 10 above and 10 below the single position 343.
void peindreSensibilite(QPainter &p, const QString &libelle)
{
    const QString rougeur = QStringLiteral(":/images/libelle_rougeur_pdf.png");
    const QString irritation = QStringLiteral(":/images/libelle_irritation_pdf.png");
    if (libelle == Rapport::tr("ROUGEURS")) {
        peindrePastille(p, rougeur, 343);
    } else if (libelle == Rapport::tr("IRRITATIONS")) {
        peindrePastille(p, irritation, 343);
    } else if (libelle == Rapport::tr("ROUGEURS & IRRITATIONS")) {
        peindrePastille(p, rougeur, 333);
        peindrePastille(p, irritation, 353);
    } else {
        peindrePastille(p, QStringLiteral(":/images/libelle_normal_pdf.png"), 343);
    }
}

// The middle of a 400 x 400 gauge, where its percentage stands.
void peindreJauge(QPainter &p, const QString &fichier, int y)
{
    const QPixmap jauge(fichier);
    // 105 + 190 + 105 = 400, so the cut is centred. The copy of a missing picture is null too, and
    // nothing is painted.
    const QPixmap centre = jauge.copy(105, 105, 190, 190);
    if (!centre.isNull())
        p.drawPixmap(QRect(479, y, 58, 58), centre, QRect(0, 0, 190, 190));
}

// Turns the stored choices into words of the sentence: "Stimulant", "Soin court" and "6" give
// "afin de stimuler ... un forfait de 6 soins de courte durée". The choices are matched against
// the current translations; one that matches nothing adds no words, and the rest of the sentence
// is still painted. Lines break only at the line feeds in the text.
QString phraseSoin(const DonneesRapport &d)
{
    QString axe;
    if (d.axeSoin == Rapport::tr("Stimulant"))
        axe = Rapport::tr("de stimuler");
    else if (d.axeSoin == Rapport::tr("Apaisant"))
        axe = Rapport::tr("d'apaiser");
    QString duree;
    if (d.dureeSoin == Rapport::tr("Soin court"))
        duree = Rapport::tr("courte");
    else if (d.dureeSoin == Rapport::tr("Soin long"))
        duree = Rapport::tr("longue");
    return Rapport::tr("Sur la base du bilan capillaire établi, votre conseiller beauté Velmora "
                        "vous recommande un")
        + QLatin1Char('\n') + Rapport::tr("protocole de soins cabine afin ") + axe
        + Rapport::tr(" votre cuir chevelu. Pour un résultat optimal,\nnous vous conseillons "
                       "un forfait de ")
        + d.forfaitSoin + Rapport::tr(" soins de ") + duree + Rapport::tr(" durée.");
}

// --- product strip -------------------------------------------------------------

struct Etape
{
    // libelle and produit hold accents and line feeds, hence QString::fromUtf8() when painted; mot
    // is plain ASCII, used in picture names.
    const char *libelle;
    const char *produit;
    const char *mot;
};

// VM 0 .. VM 4.2; labels and names are painted in French in every language.
const Etape ETAPES[6] = {
    { "VM 0\nBOOSTER", "Booster", "booster" },
    { "VM 1\nPRÉPARER", "Sérum", "serum" },
    { "VM 2\nPURIFIER", "Soin Lavant", "shampoo" },
    { "VM 3\nSTIMULER", "Lotion", "lotion" },
    { "VM 4.1\nFORTIFIER", "Complément\nPhase #1", "complement1" },
    { "VM 4.2\nFORTIFIER", "Complément\nPhase #2", "complement2" },
};

struct Gamme
{
    // nom is painted in the banner, racine begins the picture names.
    const char *nom;
    const char *racine;
};

// Recommendation numbers 1 to 5.
const Gamme GAMMES[5] = {
    { "MIRELLE", "mirelle" }, { "VERADIS", "veradis" }, { "SOLVANE", "solvane" },
    { "OSTARA", "ostara" },   { "TALVIK", "talvik" },
};

// Lines count from 1 here, unlike in etapesproduits.h, so VERADIS is GAMMES[1]; steps count from
// 0, as in ETAPES.
const int VERADIS = 2;
const int TALVIK = 5;
const int ETAPE_SHAMPOOING = 2;

// Entries 0 to 2 are the left banner and 3 to 5 the right one, for a right side starting at place
// 4, 5 or 6. A width of 412 spans six tiles, 262 spans four.
const QRect BANDEAUX[6] = {
    QRect(39, 587, 262, 34),  QRect(109, 587, 262, 34), QRect(29, 587, 412, 34),
    QRect(319, 587, 412, 34), QRect(389, 587, 262, 34), QRect(459, 587, 262, 34),
};
// Same indexes as BANDEAUX.
const QRect NOMS[6] = {
    QRect(39, 588, 262, 17),  QRect(109, 588, 262, 17), QRect(23, 588, 412, 17),
    QRect(319, 588, 412, 17), QRect(389, 588, 262, 17), QRect(459, 588, 262, 17),
};
// Left edge of the right side's first tile, that is xPlace(4), xPlace(5) and xPlace(6).
const int FILETS[3] = { 310, 380, 450 };

// Left edge of a tile. The strip has ten places, 0 to 9, each 70 wide, so it runs from 30 to 730.
int xPlace(int place)
{
    return 30 + 70 * place;
}

QString imageProduit(int gamme, int etape, bool choisie)
{
    return (choisie ? QStringLiteral(":/images/") : QStringLiteral(":/photos_produits_gris/"))
        + QLatin1String(GAMMES[gamme - 1].racine) + QLatin1Char('_')
        + QLatin1String(ETAPES[etape].mot) + QStringLiteral(".png");
}

QRect zoneLibelle(int x)
{
    return QRect(x, 826, 70, 30);
}

// Stacks the picture (630 to 826), the step label resting on 856 and the product name hanging from
// it. The pen and font are left changed; peindreBandeProduits() puts them back.
void peindreTuile(QPainter &p, int x, int gamme, int etape, bool choisie)
{
    p.setPen(choisie ? QPen(QBrush(Qt::black), 1, Qt::SolidLine) : QPen(Qt::gray));
    p.setFont(police(FAMILLE, 5, 75));
    p.drawText(zoneLibelle(x), Qt::AlignHCenter | Qt::AlignBottom,
               QString::fromUtf8(ETAPES[etape].libelle));
    p.setFont(police(FAMILLE, 5, 50));
    p.drawText(QRect(x, 856, 70, 30), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromUtf8(ETAPES[etape].produit));
    const QPixmap image(imageProduit(gamme, etape, choisie));
    // 200 x 560 to 70 x 196 is a factor of 0.35 on both axes, so the picture is not distorted.
    if (!image.isNull())
        p.drawPixmap(QRect(x, 630, 70, 196), image, QRect(0, 0, 200, 560));
}

// Not meant for TALVIK, whose single tile peindreBandeProduits() places by itself.
int nombreEtapes(int gamme)
{
    return gamme == VERADIS ? 6 : 4;
}

// The line is written when the returned QDebug is destroyed, at the end of the calling statement.
QDebug journalMise(int f, int b, int n)
{
    return qDebug().noquote() << QString::number(f) << QString::number(b) << QString::number(n);
}

void peindreBandeau(QPainter &p, int index)
{
    const QRect zone = BANDEAUX[index];
    // The width alone picks the artwork, so a six-tile entry of BANDEAUX must stay exactly 412
    // wide.
    const QPixmap bandeau(zone.width() == 412 ? QStringLiteral(":/images/titre_produits_6.png")
                                              : QStringLiteral(":/images/titre_produits_4.png"));
    if (!bandeau.isNull())
        p.drawPixmap(zone, bandeau, bandeau.rect());
}

// The page artwork, decoded once per process at 150 dpi: sharp enough for
// its rules and logo, and four times less to decode and embed than 300 dpi.
const QImage &fondRapport()
{
    // A failed read is kept as well: the image then stays null for the whole process and
    // peindreRapport() paints no background.
    static const QImage fond = [] {
        QImageReader lecteur(QStringLiteral(":/images/pdf_fond.jpg"));
        lecteur.setScaledSize(lecteur.size() / 2);
        return lecteur.read();
    }();
    return fond;
}

} // namespace

// Six significant digits without trailing zeros: 72.0 gives "72" and 72.5 gives "72.5".
QString texteValeur(double valeur)
{
    return QString::number(valeur, 'g', 6);
}

// Copies the values, so that painting reads DonneesRapport and not the session. dossierImages is
// not set here, though peindreRapport() looks there for the radar and the gauges.
DonneesRapport donneesRapportSession()
{
    DonneesRapport d;
    d.prenom = getPrenom();
    d.nom = getNom();
    d.dateSoin = getDateSoin();
    d.valeurDensite = getValeurDensite();
    d.valeurEpaisseur = getValeurEpaisseur();
    d.libelleSensibilite = getLibelleSensibilite();
    d.textesAnalyse = QStringList { getTexteAnalyse1(), getTexteAnalyse2(), getTexteAnalyse3(),
                                    getTexteAnalyse4(), getTexteAnalyse5() };
    d.dureeSoin = getDureeSoin();
    d.axeSoin = getAxeSoin();
    d.forfaitSoin = getForfaitSoin();
    const Centre centre = lireCentre();
    d.nomCentre = centre.nom;
    d.adresseCentre = centre.adresse;
    d.telCentre = centre.telephone;
    d.gamme1 = getGammeReco1();
    d.gamme2 = getGammeReco2();
    // Must follow the order of ETAPES, since the painting code uses the same index for both.
    d.etapes1 = { getProduit1Vm0(), getProduit1Vm1(), getProduit1Vm2(),
                  getProduit1Vm3(), getProduit1Vm41(), getProduit1Vm42() };
    d.etapes2 = { getProduit2Vm0(), getProduit2Vm1(), getProduit2Vm2(),
                  getProduit2Vm3(), getProduit2Vm41(), getProduit2Vm42() };
    return d;
}

void peindreRapport(QPainter &p, const DonneesRapport &d, const QRectF &page)
{
    const QImage &fond = fondRapport();
    // Painted first, as it would cover whatever is already there.
    if (!fond.isNull())
        p.drawImage(page, fond, QRectF(fond.rect()));

    p.setFont(police(FAMILLE, 12, 50));
    p.drawText(QPoint(50, 50), d.prenom + QLatin1Char(' ') + d.nom);
    p.drawText(QPoint(50, 70), d.dateSoin);
    peindreTitres(p);

    p.setFont(police(FAMILLE, 8, 75));
    peindreLegendes(p);

    // Folder and file name are joined as they are, with no separator added.
    const QPixmap radar(d.dossierImages + QLatin1String(NOM_ARAIGNEE));
    if (!radar.isNull())
        p.drawPixmap(QRect(97, 199, 281, 282), radar, QRect(0, 0, 488, 490));

    p.setFont(police(FAMILLE, 8, 50));
    peindreAxesRadar(p);
    p.drawText(QRect(488, 206, 38, 19), Qt::AlignCenter, texteValeur(d.valeurDensite));
    p.drawText(QRect(488, 271, 38, 19), Qt::AlignCenter, texteValeur(d.valeurEpaisseur));
    // These points are the left end of each baseline, so the phrases are not wrapped. Texts beyond
    // the fifth are ignored and missing ones leave their line blank.
    const QPoint phrases[5] = { { 552, 235 }, { 552, 301 }, { 552, 364 }, { 552, 426 }, { 552, 488 } };
    for (int i = 0; i < 5 && i < d.textesAnalyse.size(); ++i)
        p.drawText(phrases[i], d.textesAnalyse.at(i));

    peindreSensibilite(p, d.libelleSensibilite);
    peindreJauge(p, d.dossierImages + QLatin1String(NOM_BAR_SEBUM), 385);
    peindreJauge(p, d.dossierImages + QLatin1String(NOM_BAR_PELLICULE), 448);

    p.setFont(police(FAMILLE, 11, 50));
    p.drawText(QRect(0, 965, 767, 100), Qt::AlignHCenter | Qt::AlignTop, phraseSoin(d));

    p.setFont(police(FAMILLE, 8, 50));
    // The whole footer depends on the telephone number: without one, the centre's name and address
    // are not painted either.
    if (!d.telCentre.isEmpty()) {
        const QString pied = d.nomCentre + QStringLiteral(" : ") + d.adresseCentre
            + QLatin1Char(' ') + Rapport::tr("Tel. : ") + d.telCentre;
        p.drawText(QRect(0, 1047, 767, 20), Qt::AlignCenter, pied);
    }

    peindreBandeProduits(p, d.gamme1, d.gamme2, d.etapes1, d.etapes2);
}

// Paints two lines side by side on the ten places, each with its banner, name and tiles, and a
// rule between them. A line with six steps takes six places and pushes the other side along;
// TALVIK has one tile, centred in the room of four.
void peindreBandeProduits(QPainter &p, int gamme1, int gamme2, const EtapesChoisies &etapes1,
                          const EtapesChoisies &etapes2)
{
    // Leaves before the painter is touched; both numbers must be valid for anything to appear.
    if (gamme1 < 1 || gamme1 > 5 || gamme2 < 1 || gamme2 > 5)
        return;
    const QPen penAvant = p.pen();
    const QFont policeAvant = p.font();

    // f is the first place of the left side, b the first of the right side and n the place after
    // its last. Two four-step lines use 1 to 4 and 5 to 8; VERADIS on the right gives 0 to 3 and 4
    // to 9.
    int f = 1, b = 5, n = 9;
    if (gamme2 == VERADIS) {
        f = 0;
        b = 4;
        n = 10;
    }
    // Tested second, so it wins when both sides are VERADIS: the left then takes places 0 to 5 and
    // the right 6 to 9.
    if (gamme1 == VERADIS) {
        f = 0;
        b = 6;
        n = 10;
    } else if (gamme1 == TALVIK) {
        // Centres the tile over four places: they span 30 to 310 when f is 0, and (30 + 310 - 70)
        // / 2 = 135; from 100 to 380 it is 205.
        const int x = gamme2 == VERADIS ? 135 : 205;
        peindreTuile(p, x, TALVIK, ETAPE_SHAMPOOING, etapes1[ETAPE_SHAMPOOING]);
    }

    // b is 4 to 6, so b - 4 picks a left entry (0 to 2) and b - 1 a right one (3 to 5).
    peindreBandeau(p, b - 4);
    peindreBandeau(p, b - 1);
    p.setPen(QPen(Qt::white));
    p.setFont(police(QStringLiteral("Helvetica Neue 75 Bold"), 8, 75));
    p.drawText(NOMS[b - 4], Qt::AlignCenter, QLatin1String(GAMMES[gamme1 - 1].nom));
    p.drawText(NOMS[b - 1], Qt::AlignCenter, QLatin1String(GAMMES[gamme2 - 1].nom));

    journalMise(f, b, n);
    const int xFilet = FILETS[b - 4];
    p.setPen(QPen(QBrush(QColor(162, 155, 154)), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(xFilet, 587, xFilet, 831);

    if (gamme1 != TALVIK) {
        for (int k = 0; k < nombreEtapes(gamme1); ++k) {
            const int place = f + k;
            const bool choisie = etapes1[k];
            if (!choisie)
                qDebug() << place;
            qDebug() << zoneLibelle(xPlace(place));
            // A step that was not chosen keeps its place and is painted in grey.
            peindreTuile(p, xPlace(place), gamme1, k, choisie);
        }
    }
    journalMise(f, b, n);

    if (gamme2 == TALVIK) {
        // Same centring on the right: places 6 to 9 span 450 to 730, which gives 555, and 5 to 8
        // give 485.
        const int x = gamme1 == VERADIS ? 555 : 485;
        peindreTuile(p, x, TALVIK, ETAPE_SHAMPOOING, etapes2[ETAPE_SHAMPOOING]);
        journalMise(f, b, n);
    } else {
        journalMise(f, b, n);
        // For VERADIS this is 10 - 4 = 6 tiles, but 10 - 6 = 4 when the left side is VERADIS too,
        // so the strip never passes place 9.
        const int etapes = gamme2 == VERADIS ? n - b : 4;
        for (int k = 0; k < etapes; ++k)
            peindreTuile(p, xPlace(b + k), gamme2, k, etapes2[k]);
    }

    // Undoes the changes made here and in peindreTuile(), so the caller keeps its pen and font.
    p.setPen(penAvant);
    p.setFont(policeAvant);
}

QString CreerPdf::cheminRapport()
{
    return cheminAnalyse(NOM_RAPPORT);
}

// Sources 1 and 2 are paths held by the session, 3 is the generated report; any other number gives
// an empty path.
QString cheminPdfSource(int source)
{
    switch (source) {
    case 1:
        return getCheminPdfBilan1();
    case 2:
        return getCheminPdfBilan2();
    case 3:
        return CreerPdf::cheminRapport();
    default:
        return QString("");
    }
}
