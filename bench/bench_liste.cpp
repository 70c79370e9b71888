// Times the client list on a database of 20,000 clients: building the screen
// until its rows are there and painted, and one search keystroke until the
// list is refilled and painted; then the sqlite3 command-line tool running the
// same statements on the same file.
// Run: xvfb-run -a -s "-screen 0 1280x800x24" build/bench_liste [runs]

#include "app/basededonnees.h"
#include "platform/clavier.h"
#include "clients/liste.h"
#include "platform/polices.h"
#include "app/ressources.h"
#include "tests/common/bancecran.h"
#include "ui/transition.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Sets both the rows inserted and the count printed; the goals in the report are to be read
// against this size.
const int NOMBRE_CLIENTS = 20000;

// Martin, Thomas, Michel and Marie are also in PRENOMS, so one search text can match on either
// column. The accented names are UTF-8 and must be read with fromUtf8.
const char *const NOMS[] = {
    "Martin", "Bernard", "Thomas", "Petit", "Robert", "Richard", "Durand", "Dubois", "Moreau",
    "Laurent", "Simon", "Michel", "Lefebvre", "Leroy", "Roux", "David", "Bertrand", "Morel",
    "Fournier", "Girard", "Bonnet", "Dupont", "Lambert", "Fontaine", "Rousseau", "Vincent",
    "Muller", "Lefevre", "Faure", "André", "Mercier", "Blanc", "Guérin", "Boyer", "Garnier",
    "Chevalier", "François", "Legrand", "Gauthier", "Garcia", "Perrin", "Robin", "Clément",
    "Morin", "Nicolas", "Henry", "Roussel", "Mathieu", "Gautier", "Masson", "Marchand",
    "Duval", "Denis", "Dumont", "Marie", "Lemaire", "Noël", "Meyer", "Dufour", "Meunier",
};
const char *const PRENOMS[] = {
    "Anne", "Marie", "Camille", "Léa", "Manon", "Chloé", "Emma", "Inès", "Sarah", "Julie",
    "Paul", "Louis", "Lucas", "Hugo", "Jules", "Arthur", "Nathan", "Martin", "Thomas", "Marc",
    "Élodie", "Margaux", "Mathilde", "Pauline", "Claire", "Sophie", "Jean", "Pierre", "Michel",
    "Alain",
};

// A keyboard that does nothing, so focusing the search field opens no window that would disturb
// the timings.
struct Silencieux : ClavierVirtuel
{
    void ouvrir() override {}
    void fermer() override {}
};

// All rows go into one transaction; otherwise SQLite would commit each insert separately, which is
// far slower. The first failed insert returns false and nothing is committed.
bool remplirBase()
{
    QSqlDatabase base = QSqlDatabase::database();
    base.transaction();
    QSqlQuery q;
    q.prepare(QStringLiteral("insert into Client (Civilite,Nom,Prenom,Naissance,Adresse,Cp,Ville,"
                             "Telephone,Email,ConnaissanceMarque) Values (?,?,?,?,?,?,?,?,?,?)"));
    // The fixed seed gives the same clients at each launch, so results can be compared. Adding or
    // moving a draw changes all the rows that follow.
    QRandomGenerator alea(20250101);
    const int nbNoms = int(std::size(NOMS));
    const int nbPrenoms = int(std::size(PRENOMS));
    for (int i = 0; i < NOMBRE_CLIENTS; ++i) {
        QString nom = QString::fromUtf8(NOMS[alea.bounded(nbNoms)]);
        // About one client in three gets a double name such as Martin-Petit; the second draw is
        // independent, so both halves can be equal.
        if (alea.bounded(3) == 0)
            nom += QStringLiteral("-") + QString::fromUtf8(NOMS[alea.bounded(nbNoms)]);
        // About one name in five is in lower case, which gives the case-insensitive sort real
        // work.
        if (alea.bounded(5) == 0)
            nom = nom.toLower();
        const QString prenom = QString::fromUtf8(PRENOMS[alea.bounded(nbPrenoms)]);
        // addBindValue fills the ten question marks in order, so these calls must keep the column
        // order of the insert.
        q.addBindValue(alea.bounded(2) ? QStringLiteral("Mme") : QStringLiteral("M."));
        q.addBindValue(nom);
        q.addBindValue(prenom);
        // Days stop at 28 so that each date exists in any month; the range runs from 01/01/1940 to
        // 28/12/2004.
        q.addBindValue(QStringLiteral("%1/%2/%3")
                           .arg(1 + alea.bounded(28), 2, 10, QLatin1Char('0'))
                           .arg(1 + alea.bounded(12), 2, 10, QLatin1Char('0'))
                           .arg(1940 + alea.bounded(65)));
        q.addBindValue(QStringLiteral("%1 rue des Lilas").arg(1 + alea.bounded(200)));
        // Padded to three digits, so a draw of 7 gives 75007 and the code keeps five characters.
        q.addBindValue(QStringLiteral("75%1").arg(alea.bounded(1000), 3, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("Paris"));
        q.addBindValue(QStringLiteral("01020304%1").arg(alea.bounded(100), 2, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("client%1@exemple.fr").arg(i));
        q.addBindValue(QStringLiteral("MAGAZINE"));
        if (!q.exec())
            return false;
    }
    return base.commit();
}

// The samples of one measure in run order, in ms. Both statistics need at least one sample.
struct Mesures
{
    std::vector<double> v;
    void ajouter(double ms) { v.push_back(ms); }
    double mediane() const
    {
        // Sorts a copy, because main prints v.front() as the first run. An even count gives the
        // upper middle value.
        std::vector<double> t = v;
        std::sort(t.begin(), t.end());
        return t[t.size() / 2];
    }
    double max() const { return *std::max_element(v.begin(), v.end()); }
};

double ms(const QElapsedTimer &t)
{
    // Taken from nanoseconds to keep fractions of a millisecond, which elapsed() would drop.
    return t.nsecsElapsed() / 1e6;
}

// Types one character into the field as the keyboard would.
void taper(QWidget *champ, QChar c)
{
    // Qt numbers its letter keys in alphabetical order from Key_A, so 'r' gives Key_A + 17, Key_R.
    // This holds for plain A to Z; a character that is not a letter gets the space key. The text
    // of the event carries the character with its case.
    const int cle = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_Space;
    QKeyEvent appui(QEvent::KeyPress, cle, Qt::NoModifier, QString(c));
    QKeyEvent relache(QEvent::KeyRelease, cle, Qt::NoModifier, QString(c));
    // sendEvent delivers at once, without the event queue, so whatever the field's signals call
    // directly has finished when it returns. That lets main read the refill time straight after
    // taper.
    QApplication::sendEvent(champ, &appui);
    QApplication::sendEvent(champ, &relache);
}

// Wall time of the sqlite3 tool running sql on the file (rows to /dev/null).
double tempsSqlite3(const QString &fichier, const QString &sql)
{
    QProcess p;
    // The tool still formats every row, but this process spends no time reading them from a pipe.
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    // The arguments go as a list without a shell, so the quotes and percent signs in the SQL need
    // no escaping.
    p.start(QStringLiteral("/usr/bin/sqlite3"), { fichier, sql });
    // No real time is negative, so -1 marks a tool that did not start, failed or took more than 30
    // s.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    return ms(t);
}

} // namespace

int main(int argc, char **argv)
{
    BancEcran banc(argc, argv);
    Silencieux clavier;
    // Installed before the first Liste is built. It is passed by address, so the object is
    // declared in main and outlives the screens.
    definirClavier(&clavier);
    const int runs = banc.runs;

    QElapsedTimer t;
    t.start();
    // The order matters: the table must exist before it is filled, and the filling is skipped if
    // the opening fails.
    if (!initDatabase() || !remplirBase()) {
        std::fprintf(stderr, "cannot build the database\n");
        return 1;
    }
    std::printf("platform %s, %d clients written in %.0f ms, %d runs\n",
                qPrintable(QGuiApplication::platformName()), NOMBRE_CLIENTS, ms(t), runs);

    QWidget racine;
    racine.resize(1280, 800);
    Mesures construit, affiche;
    // keystrokes: the first letter on the full list, then narrowing, then a
    // blank before the first name (both name orders are searched)
    const QString saisie = QStringLiteral("Marie a");
    // One series for each character position, seven for this text, so a short prefix with many
    // matches is not mixed with a narrow one.
    std::vector<Mesures> frappes(saisie.size()), frappesAffichees(saisie.size());
    for (int i = 0; i < runs; ++i) {
        t.restart();
        auto *liste = new Liste(&racine);
        auto *vue = liste->findChild<QTableView *>(QStringLiteral("listeClient"));
        // Asked before the first time is taken, so that time includes having the rows. The check
        // for an empty list waits until both times are recorded.
        const bool rempli = vue->model()->rowCount() > 0;
        construit.ajouter(ms(t));
        afficherEcran(liste);
        // A table view paints its cells on its viewport, so that is the widget to wait for.
        attendrePeinture(vue->viewport());
        // Counted from the same start as construit, so the painted time includes the building
        // time.
        affiche.ajouter(ms(t));
        if (!rempli) {
            std::fprintf(stderr, "the list is empty\n");
            return 1;
        }

        auto *champ = liste->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        // Each character adds to the text already typed: M, Ma, Mar and so on. The list narrows
        // step by step, and the positions depend on this order.
        for (int k = 0; k < saisie.size(); ++k) {
            t.restart();
            taper(champ, saisie[k]);
            frappes[k].ajouter(ms(t));
            attendrePeinture(vue->viewport());
            frappesAffichees[k].ajouter(ms(t));
        }
        // Makes sure the times belong to a search that really ran: the field must hold the whole
        // text and rows must remain, for example first name Marie with last name André.
        if (champ->text() != saisie || vue->model()->rowCount() == 0) {
            std::fprintf(stderr, "the search did not run: \"%s\", %d rows\n", qPrintable(champ->text()), vue->model()->rowCount());
            return 1;
        }
        // racine outlives the loop, so without this each run would add another full list under it.
        delete liste;
    }

    std::printf("client list built and filled: first %.1f ms, median %.1f ms, max %.1f ms "
                "(goal < 200 ms)\n",
                construit.v.front(), construit.mediane(), construit.max());
    std::printf("  ... and painted:              first %.1f ms, median %.1f ms, max %.1f ms\n",
                affiche.v.front(), affiche.mediane(), affiche.max());
    for (int k = 0; k < saisie.size(); ++k) {
        std::printf("keystroke %d (\"%s\"): list refilled median %.1f ms, max %.1f ms; painted "
                    "median %.1f ms, max %.1f ms (goal < 50 ms)\n",
                    k + 1, qPrintable(saisie.left(k + 1)), frappes[k].mediane(), frappes[k].max(),
                    frappesAffichees[k].mediane(), frappesAffichees[k].max());
    }

    // the same statements through the sqlite3 tool (process start included)
    QSqlDatabase::database().close();
    const QString fichier = QDir(banc.dossier.path()).filePath(QStringLiteral("Dermalys_DB.db"));
    const QString tout = QStringLiteral("select Nom,Prenom,id from Client order by nom collate nocase");
    // Four tests: each name alone, then the two joined in both orders. In the C++ string '\\' is
    // one backslash in the SQL. Only the first keystroke, M, is compared with the tool.
    const QString recherche = QStringLiteral(
        "select Nom,Prenom,id from Client where Nom like 'M%' escape '\\' or Prenom like 'M%' "
        "escape '\\' or Nom ||' '|| Prenom like 'M%' escape '\\' or Prenom ||' '|| Nom like 'M%' "
        "escape '\\' order by nom collate nocase");
    // Reads no table, so it measures what starting the process costs; taking it from the other two
    // leaves roughly the query and its output.
    const QString vide = QStringLiteral("select 1");
    Mesures outilTout, outilRecherche, outilVide;
    // The three statements alternate within each run, so a change in machine load touches them
    // alike.
    for (int i = 0; i < runs; ++i) {
        outilTout.ajouter(tempsSqlite3(fichier, tout));
        outilRecherche.ajouter(tempsSqlite3(fichier, recherche));
        outilVide.ajouter(tempsSqlite3(fichier, vide));
    }
    std::printf("sqlite3 tool, whole list (all rows printed): median %.1f ms, max %.1f ms\n",
                outilTout.mediane(), outilTout.max());
    std::printf("sqlite3 tool, search \"M\" (all rows printed): median %.1f ms, max %.1f ms\n",
                outilRecherche.mediane(), outilRecherche.max());
    std::printf("sqlite3 tool, \"select 1\" (process start alone): median %.1f ms\n",
                outilVide.mediane());
    return 0;
}
