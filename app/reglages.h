#ifndef REGLAGES_H
#define REGLAGES_H

// The settings store (organisation VLM, application Velmora, group
// CodeManager) and the installation's deployment file. Every key of both is
// spelled here and nowhere else.

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// One key of the store; a missing key reads as the empty text or 0.
class CleReglage
{
public:
    CleReglage(QSettings &store, const char *cle) : m_store(store), m_cle(cle) {}
    CleReglage(const CleReglage &) = delete;
    CleReglage &operator=(const CleReglage &) = delete;

    // The value as the settings screen shows and takes it, whatever its type.
    QString texte() const { return brute().toString(); }
    void ecrireTexte(const QString &texte) { ecrireBrute(texte); }

protected:
    QVariant brute() const;
    void ecrireBrute(const QVariant &valeur);

private:
    QSettings &m_store;
    const char *m_cle;
};

// A key with its type: written as a T, read back as one.
template <typename T>
class ValeurReglage : public CleReglage
{
public:
    using CleReglage::CleReglage;
    T lire() const { return brute().template value<T>(); }
    void ecrire(const T &valeur) { ecrireBrute(QVariant::fromValue(valeur)); }
};

// The settings store, open while the object lives. Changes reach the file
// at the latest when it goes.
class Reglages
{
    // declared first: the keys below refer to it
    std::unique_ptr<QSettings> m_propre;
    QSettings &m_store;

public:
    Reglages();
    // The same keys over a store the caller keeps open.
    explicit Reglages(QSettings &store);
    ~Reglages();
    Reglages(const Reglages &) = delete;
    Reglages &operator=(const Reglages &) = delete;

    // the manager code and the device code
    ValeurReglage<QString> code { m_store, "CodeManager/code" };
    ValeurReglage<QString> codeAppareil { m_store, "CodeManager/codeAppareil" };
    // the centre
    ValeurReglage<QString> nomCentre { m_store, "CodeManager/nomCentre" };
    ValeurReglage<QString> adresseCentre { m_store, "CodeManager/adresseCentre" };
    ValeurReglage<QString> telCentre { m_store, "CodeManager/telCentre" };
    ValeurReglage<QString> horaireCentre { m_store, "CodeManager/horaireCentre" };
    ValeurReglage<QString> emailCentre { m_store, "CodeManager/emailCentre" };
    // the mail account; smtpConnection: 0 plain, 1 TLS from the start, 2 STARTTLS
    ValeurReglage<QString> emailNoReply { m_store, "CodeManager/emailNoReply" };
    ValeurReglage<QString> emailCCi { m_store, "CodeManager/emailCCi" };
    ValeurReglage<QString> smtpUserName { m_store, "CodeManager/smtpUserName" };
    ValeurReglage<QString> smtpPassword { m_store, "CodeManager/smtpPassword" };
    ValeurReglage<QString> smtpHost { m_store, "CodeManager/smtpHost" };
    ValeurReglage<int> smtpPort { m_store, "CodeManager/smtpPort" };
    ValeurReglage<int> smtpConnection { m_store, "CodeManager/smtpConnection" };

    // The store's file.
    QString fichier() const;

    // Writes the pending changes to the file. Any error of the store is
    // logged after siEchec with its status and file; false when the changes
    // could not be written (an unreadable file is written over all the same).
    bool enregistrer(const char *siEchec);
};

// Keys of the deployment file.
namespace CleDeploiement {
constexpr char codeDefaut[] = "codeDefaut";
constexpr char codeSecours[] = "codeSecours";
constexpr char emailNoReply[] = "emailNoReply";
constexpr char smtpUserName[] = "smtpUserName";
constexpr char smtpPassword[] = "smtpPassword";
constexpr char smtpHost[] = "smtpHost";
constexpr char smtpAutorites[] = "smtpAutorites";
constexpr char programmeClavier[] = "programmeClavier";
constexpr char camera[] = "camera";
constexpr char cameraNom[] = "cameraNom";
constexpr char cameraImage[] = "cameraImage";
} // namespace CleDeploiement

// The deployment file provided by the installation: plain "key=value" lines.
// Its place is the environment variable VELMORA_DEPLOIEMENT, or
// "./deploiement.ini" in the working folder. A missing file or key reads as
// the empty string.
QString cheminDeploiement();
QString valeurDeploiement(const QString &cle);

// Reads the deployment file's content (UTF-8): the key is the text before the
// first "=", the value everything after it, both without the blanks at their
// ends; commas, semicolons, quotes and inner blanks stay as written. Blank
// lines, "[section]" lines and lines starting with ";" or "#" are skipped, as
// are lines without "=". A key given twice keeps its last value.
QMap<QString, QString> lireDeploiement(const QByteArray &contenu);

// Makes the user's settings file readable and writable by its owner only,
// creating it empty when missing, so that the codes and the mail password
// written later never sit in a file others can read.
void protegerFichierReglages(const Reglages &reglages);

// The configured manager code (empty when none is configured).
QString codeManagerConfigure();

// Logs, without any value, that no manager code is configured when the
// store holds none; returns whether one is configured.
bool verifierCodeManager(const Reglages &reglages);

// Writes the first-run defaults of the two groups whose marker is empty.
void ecrireReglagesPremierLancement(Reglages &reglages);

#endif // REGLAGES_H
