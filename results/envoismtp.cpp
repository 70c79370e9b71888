/*
 * Sends a mail with an optional attachment over SMTP using libcurl, and encodes header text.
 * sendMail() validates the settings, addresses, headers and file before any connection, then
 * configures one transfer and blocks until it ends. Refusals only set the error text, while a
 * failed transfer also emits smtpError with a category from erreurDe(). The lists, MIME tree and
 * URL given to the handle are owned by local smart pointers, because libcurl needs them intact
 * until the transfer returns.
 */
#include "results/envoismtp.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

// Longest UTF-8 run in one encoded word: 39 bytes give 52 base64 characters,
// so the first line, "Subject: " and its word, stays within 78.
const int OCTETS_PAR_MOT = 39;

// One overload per libcurl type lets the single alias below release each handle with its matching
// function on every return path.
struct LibererCurl
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
    void operator()(curl_mime *m) const { curl_mime_free(m); }
    void operator()(CURLU *u) const { curl_url_cleanup(u); }
};
template <class T>
using Curl = std::unique_ptr<T, LibererCurl>;

void initialiserCurl()
{
    // The global setup must run once per process, and sends may start on several pool threads at
    // the same time; call_once makes the others wait for it.
    static std::once_flag fait;
    std::call_once(fait, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// An address goes between angle brackets in the envelope and the headers.
bool adresseSure(const QString &adresse)
{
    return !adresse.isEmpty() && texteEnTeteSur(adresse) && !adresse.contains(QLatin1Char('<'))
        && !adresse.contains(QLatin1Char('>'));
}

QString domaineDe(const QString &adresse)
{
    const QString domaine = adresse.section(QLatin1Char('@'), -1);
    return adresse.contains(QLatin1Char('@')) && !domaine.isEmpty() ? domaine
                                                                     : QStringLiteral("localhost");
}

QByteArray dateMail()
{
    const QDateTime maintenant = QDateTime::currentDateTime();
    // Minutes east of UTC: an offset of -12600 seconds gives -210, written below as "-0330". The
    // sign is taken separately so that the divisions work on a positive number.
    const int decalage = maintenant.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(decalage < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(decalage) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(decalage) % 60, 2, 10, QLatin1Char('0'));
    // Mail dates need English day and month names, so the C locale is used instead of the user's.
    return QLocale::c()
        .toString(maintenant, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss "))
        .append(zone)
        .toLatin1();
}

QByteArray finsDeLigneMail(const QString &texte)
{
    QString t = texte;
    // Everything is reduced to "\n" before being expanded. The pair must go first, otherwise the
    // next step would turn one "\r\n" into two line breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t.toUtf8();
}

void ajouterListe(Curl<curl_slist> &liste, const QByteArray &ligne)
{
    curl_slist *suite = curl_slist_append(liste.get(), ligne.constData());
    if (suite) {
        // On a non-empty list the append returns the same head, so ownership is released first;
        // reset() alone would free the list it is about to hold.
        liste.release();
        liste.reset(suite);
    }
}

// Sorts a failure in three passes: curl codes that are conclusive by themselves, then the server's
// last reply, then the remaining transport codes. A 451 reply becomes ServerError and a 550
// becomes ClientError. connecte separates a server that never answered the connection from one
// that went silent afterwards.
ExpediteurSmtp::SmtpError erreurDe(CURLcode code, long reponse, bool connecte)
{
    switch (code) {
    case CURLE_LOGIN_DENIED:
        return ExpediteurSmtp::AuthenticationFailedError;
    case CURLE_OPERATION_TIMEDOUT:
        return connecte ? ExpediteurSmtp::ResponseTimeoutError
                        : ExpediteurSmtp::ConnectionTimeoutError;
    case CURLE_USE_SSL_FAILED:
        // the server turned STARTTLS down
        return ExpediteurSmtp::ClientError;
    default:
        break;
    }
    if (reponse >= 400 && reponse < 500)
        return ExpediteurSmtp::ServerError;
    if (reponse >= 500)
        return ExpediteurSmtp::ClientError;
    switch (code) {
    case CURLE_SEND_ERROR:
    case CURLE_UPLOAD_FAILED:
        return ExpediteurSmtp::SendDataTimeoutError;
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_WEIRD_SERVER_REPLY:
        return connecte ? ExpediteurSmtp::ResponseTimeoutError
                        : ExpediteurSmtp::ConnectionTimeoutError;
    default:
        return ExpediteurSmtp::ConnectionTimeoutError;
    }
}

} // namespace

ExpediteurSmtp::ExpediteurSmtp(const QString &host, int port, int connectionType, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_port(port)
    , m_connectionType(connectionType)
    , m_delaiConnexionMs(DELAI_CONNEXION_MS)
    , m_delaiReponseMs(DELAI_REPONSE_MS)
{
}

ExpediteurSmtp::~ExpediteurSmtp() = default;

void ExpediteurSmtp::setUser(const QString &user)
{
    m_user = user;
}

void ExpediteurSmtp::setPassword(const QString &password)
{
    m_password = password;
}

void ExpediteurSmtp::setAutorites(const QString &fichier)
{
    m_autorites = fichier;
}

void ExpediteurSmtp::setDelais(int connexionMs, int reponseMs)
{
    // At least 1 ms is kept because libcurl reads a timeout of 0 as a request for its own default,
    // not as no wait.
    m_delaiConnexionMs = qMax(1, connexionMs);
    m_delaiReponseMs = qMax(1, reponseMs);
}

QString ExpediteurSmtp::lastError() const
{
    return m_lastError;
}

// Returns true only when the transfer succeeded. A refusal made before it sets m_lastError without
// emitting smtpError, so callers need lastError() to learn the reason.
bool ExpediteurSmtp::sendMail(const MessageMail &message)
{
    m_lastError.clear();

    // Refusals before any connection.
    if (m_connectionType < TcpConnection || m_connectionType > TlsConnection) {
        m_lastError = QStringLiteral("unknown connection type %1").arg(m_connectionType);
        return false;
    }
    if (m_port < 1 || m_port > 65535) {
        m_lastError = QStringLiteral("invalid port %1").arg(m_port);
        return false;
    }
    if (!adresseSure(message.expediteur)) {
        m_lastError = QStringLiteral("invalid sender address");
        return false;
    }
    if (message.destinataires.isEmpty()) {
        m_lastError = QStringLiteral("no recipient");
        return false;
    }
    // Hidden copies are checked as well, since they go into the envelope like the others; one bad
    // address refuses the whole message.
    for (const QString &a : message.destinataires + message.copiesCachees) {
        if (!adresseSure(a)) {
            m_lastError = QStringLiteral("invalid recipient address");
            return false;
        }
    }
    // A line break in one of these would end its header early and turn the rest into another
    // header line.
    if (!texteEnTeteSur(message.sujet) || !texteEnTeteSur(message.nomJoint)
        || !texteEnTeteSur(message.typeJoint)) {
        m_lastError = QStringLiteral("line break in the subject or the attachment");
        return false;
    }
    const QFileInfo joint(message.fichierJoint);
    if (!message.fichierJoint.isEmpty() && (!joint.isFile() || !joint.isReadable())) {
        m_lastError = QStringLiteral("attachment cannot be read: %1").arg(message.fichierJoint);
        return false;
    }

    initialiserCurl();
    Curl<CURL> c(curl_easy_init());
    Curl<CURLU> url(curl_url());
    if (!c || !url) {
        m_lastError = QStringLiteral("mail library cannot start");
        return false;
    }
    const bool tlsDirect = m_connectionType == SslConnection;
    curl_url_set(url.get(), CURLUPART_SCHEME, tlsDirect ? "smtps" : "smtp", 0);
    // Host and port are set as separate URL parts, so libcurl validates the name by itself and
    // rejects one that is not a host.
    if (m_host.isEmpty()
        || curl_url_set(url.get(), CURLUPART_HOST, m_host.toUtf8().constData(), 0) != CURLUE_OK) {
        m_lastError = QStringLiteral("invalid mail server name");
        return false;
    }
    curl_url_set(url.get(), CURLUPART_PORT, QByteArray::number(m_port).constData(), 0);
    // The handle only refers to url, so url must stay alive until the transfer is over; the same
    // holds for the lists and the MIME tree below.
    curl_easy_setopt(c.get(), CURLOPT_CURLU, url.get());
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // This runs on worker threads, where libcurl must not use signals for its timeouts.
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    // With STARTTLS the upgrade is mandatory: a server that declines it ends the transfer with
    // CURLE_USE_SSL_FAILED instead of continuing in plain text. The direct TLS mode needs nothing
    // here because its "smtps" scheme already starts encrypted.
    curl_easy_setopt(c.get(), CURLOPT_USE_SSL,
                     long(m_connectionType == TlsConnection ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name, in addition to the chain check
    // above.
    curl_easy_setopt(c.get(), CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray autorites = m_autorites.toLocal8Bit();
    if (!autorites.isEmpty())
        curl_easy_setopt(c.get(), CURLOPT_CAINFO, autorites.constData());

    const QByteArray user = m_user.toUtf8();
    const QByteArray password = m_password.toUtf8();
    // Without a user name no credentials are set, which suits a server that accepts mail without a
    // login.
    if (!user.isEmpty()) {
        curl_easy_setopt(c.get(), CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c.get(), CURLOPT_PASSWORD, password.constData());
    }

    // Rounded up to whole seconds, so 1500 ms gives 2 and 1 ms gives 1; rounding down could give
    // 0, which has a special meaning to libcurl.
    const long reponseS = (m_delaiReponseMs + 999) / 1000;
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT_MS, long(m_delaiConnexionMs));
    curl_easy_setopt(c.get(), CURLOPT_SERVER_RESPONSE_TIMEOUT, reponseS);
    // A transfer that stays below one byte per second for reponseS seconds is aborted, which
    // bounds a stall in the middle of the message.
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c.get(), CURLOPT_LOW_SPEED_TIME, reponseS);

    const QByteArray de = "<" + message.expediteur.toUtf8() + ">";
    curl_easy_setopt(c.get(), CURLOPT_MAIL_FROM, de.constData());
    Curl<curl_slist> enveloppe;
    // The envelope decides who receives the mail and includes the hidden copies; the "To" header
    // built next names only the open recipients, so the copies stay invisible.
    for (const QString &a : message.destinataires + message.copiesCachees)
        ajouterListe(enveloppe, "<" + a.toUtf8() + ">");
    curl_easy_setopt(c.get(), CURLOPT_MAIL_RCPT, enveloppe.get());

    QStringList a;
    for (const QString &d : message.destinataires)
        a << QLatin1Char('<') + d + QLatin1Char('>');
    Curl<curl_slist> entetes;
    ajouterListe(entetes, "Date: " + dateMail());
    ajouterListe(entetes, "From: " + de);
    ajouterListe(entetes, "To: " + a.join(QLatin1String(", ")).toUtf8());
    ajouterListe(entetes, "Subject: " + encoderEnTete(message.sujet));
    ajouterListe(entetes,
                 "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@"
                     + domaineDe(message.expediteur).toUtf8() + ">");
    ajouterListe(entetes, "MIME-Version: 1.0");
    curl_easy_setopt(c.get(), CURLOPT_HTTPHEADER, entetes.get());

    // Declared after the handle it belongs to, so it is destroyed before it.
    Curl<curl_mime> mime(curl_mime_init(c.get()));
    curl_mimepart *texte = curl_mime_addpart(mime.get());
    const QByteArray corps = finsDeLigneMail(message.texte);
    // The length is passed explicitly, so the text does not end at an embedded null character;
    // libcurl keeps its own copy.
    curl_mime_data(texte, corps.constData(), size_t(corps.size()));
    curl_mime_type(texte, "text/plain; charset=utf-8");
    // Quoted-printable keeps the lines short and the accented text within ASCII for servers that
    // accept nothing else.
    curl_mime_encoder(texte, "quoted-printable");
    const QByteArray chemin = message.fichierJoint.toLocal8Bit();
    if (!chemin.isEmpty()) {
        curl_mimepart *piece = curl_mime_addpart(mime.get());
        // The file is read during the transfer, not here, so it must stay in place until
        // curl_easy_perform() returns.
        curl_mime_filedata(piece, chemin.constData());
        // This must follow curl_mime_filedata(), which sets the name from the path; a null name
        // removes it again.
        curl_mime_filename(piece, message.nomJoint.isEmpty()
                                      ? nullptr
                                      : message.nomJoint.toUtf8().constData());
        curl_mime_type(piece, message.typeJoint.isEmpty()
                                  ? "application/octet-stream"
                                  : message.typeJoint.toLatin1().constData());
        curl_mime_encoder(piece, "base64");
    }
    curl_easy_setopt(c.get(), CURLOPT_MIMEPOST, mime.get());

    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, detail);

    const CURLcode code = curl_easy_perform(c.get());
    if (code == CURLE_OK)
        return true;

    long reponse = 0;
    curl_easy_getinfo(c.get(), CURLINFO_RESPONSE_CODE, &reponse);
    // The connection time stays 0 when no connection was made, which is how erreurDe() learns
    // whether the server was reached.
    curl_off_t connexion = 0;
    curl_easy_getinfo(c.get(), CURLINFO_CONNECT_TIME_T, &connexion);
    // The buffer starts zeroed, so an empty first byte means libcurl gave no detail and its
    // general text for the code is used.
    m_lastError = QString::fromUtf8(detail[0] ? detail : curl_easy_strerror(code));
    qWarning().noquote() << "smtp send failed:" << m_lastError;
    // Emitted before returning, so a directly connected slot has run by the time the caller sees
    // false.
    emit smtpError(erreurDe(code, reponse, connexion > 0));
    return false;
}

// Printable ASCII passes unchanged, and an empty text stays empty. Anything else becomes base64
// encoded words: "Été" is 5 bytes in UTF-8 and gives "=?UTF-8?B?w4l0w6k=?=".
QByteArray encoderEnTete(const QString &texte)
{
    bool ascii = true;
    for (const QChar ch : texte) {
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7e) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return texte.toLatin1();

    QList<QByteArray> mots;
    QByteArray courant;
    for (int i = 0; i < texte.size(); ++i) {
        // a surrogate pair stays in one word
        const int n = texte.at(i).isHighSurrogate() && i + 1 < texte.size() ? 2 : 1;
        const QByteArray octets = texte.mid(i, n).toUtf8();
        // The loop adds the remaining 1, so a pair advances by two in total.
        i += n - 1;
        // Splitting happens between whole characters, as each word must decode on its own. With
        // twenty "é" of 2 bytes, nineteen fill 38 bytes and the twentieth, which would make 40,
        // starts the next word.
        if (courant.size() + octets.size() > OCTETS_PAR_MOT) {
            mots << courant;
            courant.clear();
        }
        courant += octets;
    }
    if (!courant.isEmpty())
        mots << courant;
    QByteArray entete;
    for (const QByteArray &mot : mots) {
        // The line break and space fold the header; readers drop the white space between adjacent
        // encoded words, so the text joins up again.
        if (!entete.isEmpty())
            entete += "\r\n ";
        entete += "=?UTF-8?B?" + mot.toBase64() + "?=";
    }
    return entete;
}

bool texteEnTeteSur(const QString &texte)
{
    for (const QChar ch : texte) {
        const ushort u = ch.unicode();
        // Tabs are refused along with the other control characters, as are the Unicode line and
        // paragraph separators. An empty text passes, so adresseSure() tests for emptiness itself.
        if (u < 0x20 || u == 0x7f || u == 0x2028 || u == 0x2029 || u == 0x85)
            return false;
    }
    return true;
}
