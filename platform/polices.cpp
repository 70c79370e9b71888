/*
 * Lets Qt draw text set in fonts that may be absent by using substitutes. Plain family names go
 * into Qt's substitution lists, while each single cut is a font file read from disk, given a new
 * 'name' table in memory and registered as an application font under the cut's own name. The files
 * on disk are not changed. The substitutions need no application object but the cuts do, so a call
 * made before the QGuiApplication exists leaves the cuts to a later call.
 */
#include "platform/polices.h"

#include <QDebug>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QtEndian>

namespace {

// The closing slash is needed: file names are appended to this directly.
const char *const DOSSIER_NIMBUS = "/usr/share/fonts/opentype/urw-base35/";

// Sfnt numbers are big-endian. There is no bounds check here, so the caller tests the size first.
quint16 lire16(const QByteArray &d, int pos)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(d.constData()) + pos);
}

void ecrire32(QByteArray &d, int pos, quint32 v)
{
    qToBigEndian<quint32>(v, reinterpret_cast<uchar *>(d.data()) + pos);
}

void ajouter16(QByteArray &d, quint16 v)
{
    d.append(char(v >> 8));
    d.append(char(v & 0xFF));
}

// A 'name' table holding only the Windows English names of the family.
QByteArray tableDeNoms(const QString &famille, const QString &style)
{
    // The name IDs are 1 family, 2 style, 3 unique identifier, 4 full name and 6 PostScript name,
    // which may not contain spaces. Records must stay sorted by ID.
    const QList<QPair<quint16, QString>> noms = {
        { 1, famille }, { 2, style }, { 3, famille + ' ' + style },
        { 4, famille + ' ' + style }, { 6, QString(famille + '-' + style).remove(' ') },
    };
    QByteArray chaines;
    QByteArray table;
    ajouter16(table, 0);
    ajouter16(table, quint16(noms.size()));
    // Start of the string storage: a 6-byte header plus 12 bytes per record, so 66 for five names.
    ajouter16(table, quint16(6 + 12 * noms.size()));
    for (const auto &nom : noms) {
        QByteArray utf16;
        for (const QChar c : nom.second)
            ajouter16(utf16, c.unicode());
        ajouter16(table, 3);      // Windows
        ajouter16(table, 1);      // Unicode BMP
        ajouter16(table, 0x409);  // English
        ajouter16(table, nom.first);
        ajouter16(table, quint16(utf16.size()));
        // Offsets count from the start of the storage, so this is taken before the string is
        // appended.
        ajouter16(table, quint16(chaines.size()));
        chaines.append(utf16);
    }
    return table + chaines;
}

// The font file with its family renamed, so that a single face answers to
// the name of one cut. Empty when the file is not an sfnt font.
QByteArray renommerPolice(const QByteArray &police, const QString &famille,
                          const QString &style)
{
    if (police.size() < 12)
        return QByteArray();
    const int tables = lire16(police, 4);
    if (police.size() < 12 + 16 * tables)
        return QByteArray();
    QByteArray resultat = police;
    // Tables must start on a 4-byte boundary, and the new one goes at the end.
    while (resultat.size() % 4)
        resultat.append('\0');
    for (int i = 0; i < tables; ++i) {
        const int entree = 12 + 16 * i;
        if (police.mid(entree, 4) != "name")
            continue;
        const QByteArray noms = tableDeNoms(famille, style);
        // The directory entry holds the table's offset at +8 and its length at +12. Only this
        // entry is redirected; the old names stay in the data, unreferenced, so no other table
        // moves.
        ecrire32(resultat, entree + 8, quint32(resultat.size()));
        ecrire32(resultat, entree + 12, quint32(noms.size()));
        resultat.append(noms);
        while (resultat.size() % 4)
            resultat.append('\0');
        return resultat;
    }
    // A font without a 'name' entry also gives an empty result.
    return QByteArray();
}

void ajouterCoupe(const QString &famille, const char *fichier, const QString &style)
{
    QFile f(QString::fromLatin1(DOSSIER_NIMBUS) + QLatin1String(fichier));
    // A missing file is passed over silently; only a file that was read but could not be used is
    // logged.
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray renommee = renommerPolice(f.readAll(), famille, style);
    if (renommee.isEmpty() || QFontDatabase::addApplicationFontFromData(renommee) < 0)
        qWarning() << "font cut not installed:" << famille;
}

} // namespace

void installerPolicesDeSubstitution()
{
    const QStringList remplacantes = { QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans L"),
                                       QStringLiteral("TeX Gyre Heros"), QStringLiteral("DejaVu Sans") };
    for (const char *famille : { "Helvetica Neue", "HelveticaNeue", "AkzidenzGrotesk",
                                 "Akzidenz Grotesk" })
        QFont::insertSubstitutions(QString::fromLatin1(famille), remplacantes);

    // The forms also name single cuts as families; each gets the face of
    // Nimbus Sans closest to it.
    static bool coupesInstallees = false;
    if (coupesInstallees || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    // Set before the cuts are added, so a failed cut is not tried again.
    coupesInstallees = true;
    ajouterCoupe(QStringLiteral("Helvetica Neue 45 Light"), "NimbusSans-Regular.otf", QStringLiteral("Regular"));
    ajouterCoupe(QStringLiteral("Helvetica Neue 45 light"), "NimbusSans-Regular.otf", QStringLiteral("Regular"));
    ajouterCoupe(QStringLiteral("Helvetica Neue 46 Light Italic"), "NimbusSans-Italic.otf", QStringLiteral("Italic"));
    ajouterCoupe(QStringLiteral("Helvetica Neue 55 Roman"), "NimbusSans-Regular.otf", QStringLiteral("Regular"));
    ajouterCoupe(QStringLiteral("Helvetica Neue 65 Medium"), "NimbusSans-Bold.otf", QStringLiteral("Bold"));
    ajouterCoupe(QStringLiteral("Helvetica Neue 75 Bold"), "NimbusSans-Bold.otf", QStringLiteral("Bold"));
}
