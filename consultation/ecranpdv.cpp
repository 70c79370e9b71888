/*
 * Runs the camera for one or three stills, then hands them to a measurement screen or stores one
 * as a client's before or after photo. A still goes from the capture file to the file of slot
 * numPhoto, and the validate button is enabled once the slots the mode needs are filled. Two flags
 * guard the handlers: snapTaken blocks the shutter until the slot is emptied or a failure message
 * is accepted, and suivantOuvert makes them ignore input once the next screen is opening. Sebum
 * and dandruff are analysed here before their screen opens; the other measurements go straight to
 * theirs.
 */
#include "consultation/ecranpdv.h"
#include "ui_ecranpdv.h"

#include "app/cheminstravail.h"
#include "platform/analyse.h"
#include "consultation/avantapres.h"
#include "consultation/consultation.h"
#include "consultation/densitometrie.h"
#include "consultation/epaisseur.h"
#include "app/fichiers.h"
#include "consultation/grades.h"
#include "consultation/pellicules.h"
#include "consultation/photoavantapres.h"
#include "ui/popup.h"
#include "consultation/preview.h"
#include "clients/requetesclient.h"
#include "consultation/sebometrie.h"
#include "consultation/sensibilite.h"
#include "app/session.h"
#include "ui/transition.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace {

// Relative to the working directory, which is why snap turns it into an absolute path before
// making a URL of it. A missing file only means a silent shutter.
const QString SON_DECLENCHEUR = QStringLiteral("./bipcam.mp3");

// One photo slot: its file, the other file removed with it, and the icons
// of its button.
struct Emplacement
{
    const char *photo;
    const char *png;
    const char *iconeCochee;
    const char *iconeDecochee;
};

const Emplacement EMPLACEMENTS[3] = {
    { NOMS_PHOTOS[0], NOMS_PHOTOS_PNG[0], ":/images/btn_check_image_1.bmp", ":/images/btn_uncheck_image_1.bmp" },
    { NOMS_PHOTOS[1], NOMS_PHOTOS_PNG[1], ":/images/btn_check_image_2.bmp", ":/images/btn_uncheck_image_2.bmp" },
    { NOMS_PHOTOS[2], NOMS_PHOTOS_PNG[2], ":/images/btn_check_image_3.bmp", ":/images/btn_uncheck_image_3.bmp" },
};

// Slot 1 for any number outside 2 and 3.
const Emplacement &emplacement(int numero)
{
    // Numbers start at 1 and the table at 0: 3 gives entry 2, while 0 or 7 gives entry 0, so the
    // index stays inside the table.
    return EMPLACEMENTS[(numero == 2 || numero == 3) ? numero - 1 : 0];
}

void supprimerSiPresent(const QString &chemin)
{
    if (QFileInfo::exists(chemin))
        QFile::remove(chemin);
}

// The analysis of sebum or dandruff on slot 1.
struct Analyse
{
    // Takes the photo's path, the threshold and the output path, and returns the percentage or a
    // value outside 0 to 100 on failure.
    int (*fonction)(const char *, int, const char *);
    // A function rather than a number, because the tables built from this type are static: the
    // threshold is read anew at each analysis.
    int (*seuil)();
    const char *sortie;
    const char *resultat; // result image of the measurement
    void (*ecrireValeur)(double);
    void (*ecrireFaite)(QString);
    void (*ecrireLibelle)(QString);
    void (*ecrireNiveau)(QString);
    void (*ecrireNote)(int);
};

} // namespace

ecranPDV::ecranPDV(QWidget *parent, bool threePhotos, bool beforeAfter)
    : mafenetre(parent)
    , ui(new Ui::ecranPDV)
    , threePhotos(threePhotos)
    , beforeAfter(beforeAfter)
    , player(new QMediaPlayer(this))
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    ui->nom->setText(tr("Client : ") + getPrenom() + QLatin1Char(' ') + getNom());

    ui->showPreview->hide();
    ui->video->startSession();
    ui->video->startPreview();

    // Only measurement 2, hair thickness, asks for the strong zoom; before/after mode keeps the
    // text of the form.
    if (!beforeAfter)
        ui->zoom->setText(getMesureEnCours() == 2 ? tr("ZOOM FORT") : tr("ZOOM FAIBLE"));

    ui->fond->setPixmap(QPixmap(QStringLiteral(":/images/fond.bmp")));
    ui->back->setIcon(QIcon(QStringLiteral(":/images/back.bmp")));
    ui->take_photo->setIcon(QIcon(QStringLiteral(":/images/icone_photo.bmp")));
    ui->redo->setIcon(QIcon(QStringLiteral(":/images/redo.bmp")));
    setValidateDisabled();

    // every opening starts with empty slots
    for (const Emplacement &e : EMPLACEMENTS) {
        supprimerSiPresent(cheminAnalyse(e.photo));
        supprimerSiPresent(cheminAnalyse(e.png));
    }

    // With a single photo the slot buttons are hidden and unconnected, so numPhoto keeps its
    // initial value 1.
    QPushButton *boutons[] = { ui->photo1, ui->photo2, ui->photo3 };
    for (int i = 0; i < 3; ++i) {
        if (threePhotos) {
            boutons[i]->setIcon(QIcon(QString::fromLatin1(EMPLACEMENTS[i].iconeDecochee)));
            connect(boutons[i], &QPushButton::clicked, this, &ecranPDV::selectphoto);
        } else {
            boutons[i]->hide();
        }
    }

    connect(ui->back, &QPushButton::clicked, this, &ecranPDV::goBack);
    connect(ui->redo, &QPushButton::clicked, this, &ecranPDV::redo);
    connect(ui->validate, &QPushButton::clicked, this, &ecranPDV::validate);
    // The camera's own button and the screen's button both lead to snap, which therefore has to
    // cope with being called twice for one still.
    connect(ui->video, &Preview::boutonClicked, this, &ecranPDV::snap);
    connect(ui->take_photo, &QPushButton::clicked, this, &ecranPDV::snap);
}

ecranPDV::~ecranPDV()
{
    // The preview is reached through ui, so the session has to be stopped before ui is deleted.
    ui->video->stopSession();
    delete ui;
}

void ecranPDV::setValidateEnabled()
{
    ui->validate->setEnabled(true);
    ui->validate->setIcon(QIcon(QStringLiteral(":/images/validate.bmp")));
}

void ecranPDV::setValidateDisabled()
{
    ui->validate->setEnabled(false);
    ui->validate->setIcon(QIcon(QStringLiteral(":/images/validate_un.bmp")));
}

void ecranPDV::deleteCurrentPhoto()
{
    const Emplacement &e = emplacement(numPhoto);
    supprimerSiPresent(cheminAnalyse(e.photo));
    supprimerSiPresent(cheminAnalyse(e.png));
}

void ecranPDV::relancerApercu()
{
    ui->showPreview->hide();
    ui->video->startSession();
    ui->video->startPreview();
}

void ecranPDV::snap()
{
    // one still per slot: the camera's announcement of the still just taken
    // and any further press arrive here while snapTaken is 1
    if (snapTaken != 0 || suivantOuvert)
        return;
    snapTaken = 1;

    if (QFileInfo::exists(SON_DECLENCHEUR)) {
        player->setMedia(QUrl::fromLocalFile(QFileInfo(SON_DECLENCHEUR).absoluteFilePath()));
        player->setVolume(100);
        player->play();
    }

    // the layer removes the capture file first: a failed capture leaves none
    const bool capturee = ui->video->capture();
    // Stopped whether or not the capture worked; relancerApercu opens a new session when another
    // still is wanted.
    ui->video->stopSession();

    qDebug() << "numPhoto  = " << numPhoto;
    if (numPhoto == 2)
        qDebug() << "inside 2 ";
    else if (numPhoto == 3)
        qDebug() << "inside 3 ";

    const Emplacement &e = emplacement(numPhoto);
    const QString photo = cheminAnalyse(e.photo);
    // The slot is emptied before the result is checked, so a failed capture cannot leave an older
    // photo that would count as this slot's still.
    supprimerSiPresent(photo);
    if (!capturee || !copierFichier(cheminAnalyse(NOM_CAPTURE), photo)) {
        signalerEchecCapture();
        return;
    }

    ui->showPreview->setPixmap(lireImageSansCache(photo));
    ui->showPreview->show();
    QPushButton *boutons[] = { ui->photo1, ui->photo2, ui->photo3 };
    // The distance from the start of the table gives the button's index: for numPhoto 3 it is 2,
    // hence photo3. A number outside the range falls back to photo1, like the file.
    boutons[&e - EMPLACEMENTS]->setIcon(QIcon(QString::fromLatin1(e.iconeCochee)));

    // Slot 1 is needed in both modes, slots 2 and 3 only with three photos. With slots 1 and 3
    // filled, for example, validation stays disabled until slot 2 has its file, whatever the order
    // of shooting.
    const bool complet = !threePhotos
        || (QFileInfo::exists(cheminAnalyse(EMPLACEMENTS[1].photo))
            && QFileInfo::exists(cheminAnalyse(EMPLACEMENTS[2].photo)));
    if (QFileInfo::exists(cheminAnalyse(EMPLACEMENTS[0].photo)) && complet)
        setValidateEnabled();
}

void ecranPDV::signalerEchecCapture()
{
    // snapTaken is still 1 at this point, so further presses of the shutter are ignored while the
    // message is up.
    qWarning() << "ecranPDV: no still for slot" << numPhoto;
    setValidateDisabled();
    PopUp *popup = montrerPopUp(
        this, tr("La photo n'a pas pu être prise. Vérifiez la caméra puis reprenez la photo."));
    connect(popup, &QDialog::accepted, this, [this]() {
        // Redo or a slot button may already have reset snapTaken and restarted the preview, or the
        // next screen may be opening; accepting the message then has nothing left to do.
        if (suivantOuvert || snapTaken == 0)
            return;
        snapTaken = 0;
        relancerApercu();
    });
}

void ecranPDV::selectphoto()
{
    if (suivantOuvert)
        return;
    // Choosing a slot also empties it, so the set is incomplete again even if all three photos had
    // been taken.
    setValidateDisabled();
    snapTaken = 0;
    if (ui->video->isPreviewShown())
        ui->video->stopSession();

    QPushButton *boutons[] = { ui->photo1, ui->photo2, ui->photo3 };
    for (int i = 0; i < 3; ++i) {
        // The three buttons share this slot, and the sender tells which was pressed: photo2 sets
        // numPhoto to 2. This must precede deleteCurrentPhoto, which empties the slot numPhoto
        // names.
        if (sender() == boutons[i]) {
            numPhoto = i + 1;
            boutons[i]->setIcon(QIcon(QString::fromLatin1(EMPLACEMENTS[i].iconeDecochee)));
        }
    }
    deleteCurrentPhoto();
    relancerApercu();
}

void ecranPDV::redo()
{
    if (suivantOuvert)
        return;
    setValidateDisabled();
    deleteCurrentPhoto();
    // Frees the shutter for the same slot; numPhoto does not change, so the next still replaces
    // the one just removed.
    snapTaken = 0;

    const Emplacement &e = emplacement(numPhoto);
    QPushButton *boutons[] = { ui->photo1, ui->photo2, ui->photo3 };
    boutons[&e - EMPLACEMENTS]->setIcon(QIcon(QString::fromLatin1(e.iconeDecochee)));

    // a session still open keeps its live picture
    relancerApercu();
}

template <class Ecran>
void ecranPDV::ouvrirSuivant()
{
    // Set before the next screen is created, so a click or camera signal handled during the change
    // finds the guards already closed.
    suivantOuvert = true;
    ouvrirEcran<Ecran>(this);
}

void ecranPDV::goBack()
{
    if (suivantOuvert)
        return;
    // The camera is released before the next screen opens. The stills stay on disk until this
    // screen is next constructed.
    ui->video->stopSession();
    if (beforeAfter)
        ouvrirSuivant<AvantApres>();
    else
        ouvrirSuivant<Consultation>();
}

void ecranPDV::validate()
{
    if (suivantOuvert)
        return;
    if (beforeAfter)
        validerAvantApres();
    else
        validerMesure();
}

void ecranPDV::validerAvantApres()
{
    // Modes 1 and 2 are the ones that can be stored; with another value the button does nothing
    // and the screen stays.
    const int mode = getModeAvantApres();
    if (mode != 1 && mode != 2)
        return;
    const QString idClient = getIdClient();
    // Checked before the identifier is used to store a file, so without a valid client no folder
    // is touched.
    if (!idClientValide(idClient)) {
        montrerPopUp(this, tr("Aucun client n'est choisi : la photo ne peut pas être enregistrée."));
        return;
    }
    // the stored photo changes only once the new still is safely in place
    if (!remplacerPhotoAvantApres(idClient, mode)) {
        qWarning() << "ecranPDV: cannot store the photo of client" << idClient;
        montrerPopUp(this, tr("La photo n'a pas pu être enregistrée dans le dossier du client."));
        return;
    }
    ouvrirSuivant<AvantApres>();
}

bool ecranPDV::analyser(int code)
{
    static const Analyse SEBUM { Sebum,         getSeuil1,      NOM_SORTIE_SEBUM,
                                 NOM_SEBUM,     setValeurSebum, setSebumFait,
                                 setLibelleSebum, setNiveauSebum, setNoteSebum };
    static const Analyse PELLICULES { Squame,          getSeuil2,           NOM_SORTIE_PELLICULE,
                                      NOM_PELLICULE,   setValeurPellicules, setPelliculesFait,
                                      setLibellePellicules, setNiveauPellicules,
                                      setNotePellicules };
    // Any code but 4 selects dandruff, so callers must pass 4 or 5, as validerMesure does.
    const Analyse &analyse = code == 4 ? SEBUM : PELLICULES;

    // Both encoded paths are kept in named variables because the analysis receives bare pointers
    // into them, which must stay valid until it returns.
    const QByteArray photo = QFile::encodeName(cheminAnalyse(EMPLACEMENTS[0].photo));
    const QByteArray sortie = QFile::encodeName(cheminAnalyse(analyse.sortie));
    const int resultat = analyse.fonction(photo.constData(), analyse.seuil(), sortie.constData());
    // A return of 42 is stored as the value and the screen goes on; -1 or 101 takes the path
    // below, where the session gets 0 instead of the returned number.
    if (resultatAnalyseValide(resultat)) {
        analyse.ecrireValeur(resultat);
        return true;
    }
    // no result: the measurement counts as not done, and nothing of an
    // earlier analysis stays to be shown, graded or reported
    qWarning() << "ecranPDV: analysis" << code << "failed:" << resultat;
    analyse.ecrireValeur(0);
    analyse.ecrireFaite(QString());
    analyse.ecrireLibelle(QString());
    analyse.ecrireNiveau(QString());
    analyse.ecrireNote(0);
    supprimerSiPresent(cheminAnalyse(analyse.sortie));
    supprimerSiPresent(cheminAnalyse(analyse.resultat));
    return false;
}

void ecranPDV::validerMesure()
{
    // Measurements 1 to 3 open their screen directly and leave the reading to the advisor, while 4
    // and 5 need a valid analysis first.
    switch (getMesureEnCours()) {
    case 1:
        ouvrirSuivant<Densitometrie>();
        break;
    case 2:
        ouvrirSuivant<Epaisseur>();
        break;
    case 3:
        ouvrirSuivant<Sensibilite>();
        break;
    case 4:
    case 5:
        if (!analyser(getMesureEnCours())) {
            // The failed still remains in its slot and snapTaken remains 1, so redo is what
            // empties the slot and frees the shutter; validation returns with the next good still.
            setValidateDisabled();
            montrerPopUp(this, tr("L'analyse de la photo a échoué. Reprenez la photo."));
            return;
        }
        if (getMesureEnCours() == 4)
            ouvrirSuivant<sebometrie>();
        else
            ouvrirSuivant<Pellicules>();
        break;
    default:
        break;
    }
}
