#ifndef VERDICTS_H
#define VERDICTS_H

// What the result and analysis screens say about the five measurements, and
// which two measurements the analysis highlights.

#include <QString>
#include <QStringList>

// Measurement positions in every list below.
enum MesureResultat { MesDensite, MesEpaisseur, MesSensibilite, MesSebum, MesPellicules, NbMesures };

// The texts of the result screen (context "Resultat").
struct VerdictsResultat
{
    QString densite;
    QString epaisseur;
    QString sensibilite;
    QString rougeur;
    QString irritation;
    QString sebum;
    QString pellicule;
};

// Each display word is compared exactly with the words of its chain,
// translated into the language installed now; a word that matches none
// (null, empty, the other language's, a healthy word) gets the chain's last
// verdict. libelles: the five display words in measurement order.
VerdictsResultat verdictsResultat(const QStringList &libelles);

// The five verdict lines of the analysis screen (context "Analyse"), each with
// its three leading blanks, in measurement order.
QStringList lignesAnalyse(const QStringList &libelles);

// The five display words of the session state, in measurement order.
QStringList libellesMesures();

// The two measurements highlighted by the analysis: the lowest grades, equal
// grades taken in the order density, thickness, dandruff, sensitivity,
// sebum. notes: the five grades in measurement order. The sorted grades are
// logged.
struct Surlignage
{
    int premier = MesDensite;
    int second = MesEpaisseur;
};
Surlignage mesuresSurlignees(const int notes[NbMesures]);

#endif // VERDICTS_H
