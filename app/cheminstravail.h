#ifndef CHEMINSTRAVAIL_H
#define CHEMINSTRAVAIL_H

// Paths of the working folder, relative to the current folder: the analysis
// folder and its files, the client and bilan folders, the password folder,
// the thresholds, the rules and the reference pictures. (The database, the
// log, the catalogue and the deployment file are named by their modules.)

#include <QString>

class QDateTime;

// The analysis folder.
inline constexpr char DOSSIER_ANALYSE[] = "./Photo_Analyse";
// "./Photo_Analyse/" + nom.
QString cheminAnalyse(const QString &nom);
QString cheminAnalyse(const char *nom);

// The five measurement results, under these names in the analysis folder
// and in a bilan folder.
inline constexpr char NOM_DENSITE[] = "densite.bmp";
inline constexpr char NOM_EPAISSEUR[] = "epaisseur.bmp";
inline constexpr char NOM_SENSIBILITE[] = "sensibilite.bmp";
inline constexpr char NOM_SEBUM[] = "sebum.bmp";
inline constexpr char NOM_PELLICULE[] = "pellicule.bmp";
// The same by measurement code: 1 density, 2 thickness, 3 sensitivity,
// 4 sebum, 5 dandruff (index code - 1).
inline constexpr const char *NOMS_MESURES[5] = { NOM_DENSITE, NOM_EPAISSEUR, NOM_SENSIBILITE,
                                                  NOM_SEBUM, NOM_PELLICULE };
// What the sebum and dandruff analyses write, kept as the result once validated.
inline constexpr char NOM_SORTIE_SEBUM[] = "sebumtmp.bmp";
inline constexpr char NOM_SORTIE_PELLICULE[] = "pelliculetmp.bmp";
// The radar chart, the two gauges and the report, also copied into a bilan folder.
inline constexpr char NOM_ARAIGNEE[] = "araignee.jpg";
inline constexpr char NOM_BAR_SEBUM[] = "bar_sebum.jpg";
inline constexpr char NOM_BAR_PELLICULE[] = "bar_pellicule.jpg";
inline constexpr char NOM_RAPPORT[] = "Diagnostic_capillaire.pdf";
// The before and after photos, in the analysis folder and in a client folder.
inline constexpr char NOM_AVANT[] = "avant.bmp";
inline constexpr char NOM_APRES[] = "apres.bmp";
// The camera's last still, and the single photo of earlier versions.
inline constexpr char NOM_CAPTURE[] = "previewPause.bmp";
inline constexpr char NOM_PHOTO[] = "photo.bmp";
// The three photo slots of the photo screen (index slot - 1), and the PNG
// file removed with each.
inline constexpr const char *NOMS_PHOTOS[3] = { "photo1.bmp", "photo2.bmp", "photo3.bmp" };
inline constexpr const char *NOMS_PHOTOS_PNG[3] = { "photo1.png", "photo2.png", "photo3.png" };
// "./Photo_Analyse/photoN.bmp" of slot numero, 1 to 3.
QString cheminPhoto(int numero);
// The thickness viewer's folder of photo 1 to 3, "./Photo_Analyse/Epaisseur_N",
// and the copy of the photo in it, "photoN.bmp".
QString dossierEpaisseur(int numero);
QString copieEpaisseur(int numero);
// The folder holding only the placeholder result image, and that image.
QString dossierImageResultat();
inline constexpr char NOM_IMAGE_RESULTAT[] = "img_resultat.jpg";

// The folder of the client folders.
inline constexpr char DOSSIER_CLIENTS[] = "./DossierClient";
// A client's folder: "./DossierClient/" + id.
QString dossierClient(const QString &idClient);
QString photoAvant(const QString &idClient); // client folder + "/avant.bmp"
QString photoApres(const QString &idClient); // client folder + "/apres.bmp"
// Where a folder found under a new client's name is moved aside: client
// folder + ".orphelin-yyyyMMdd-HHmmss", then "-2", "-3"... from rang 2.
QString dossierClientOrphelin(const QString &idClient, const QDateTime &moment, int rang);
// A bilan folder: client folder + "/" + date + "/" + heure, the two strings of
// the consultation's Historique row.
QString dossierBilan(const QString &idClient, const QString &date, const QString &heure);

// The password folder and its two files.
inline constexpr char DOSSIER_MOT_DE_PASSE[] = "./MotDePasse";
inline constexpr char FICHIER_MOT_DE_PASSE[] = "./MotDePasse/MotDePasse.txt";
inline constexpr char FICHIER_SIGNATURE_MAIL[] = "./MotDePasse/signatureMail.html";
// The two analysis thresholds.
inline constexpr char FICHIER_SEUILS[] = "./seuil.ini";
// The recommendation rules.
inline constexpr char FICHIER_REGLES[] = "./Algo/AlgoVelmora.html";
// Reference picture numero of the measurement word mot ("densite", "sebum"...).
QString imageBanque(const QString &mot, int numero);

#endif // CHEMINSTRAVAIL_H
