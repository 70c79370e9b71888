#ifndef BASEDEDONNEES_H
#define BASEDEDONNEES_H

// The client database "Dermalys_DB.db" in the working folder, opened once on
// the default connection.

bool initDatabase();

bool createClientTable();
bool createHistoriqueTable();
bool createClientPhotoTable(); // table Mesures
bool createQuestionTable();
bool createRecoSoinTable();
bool createPDFTable();

#endif // BASEDEDONNEES_H
