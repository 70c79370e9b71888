/*
 * Turns each message into one dated line and appends it to the log, opening and closing the file
 * every time so that no handle stays open between messages.
 */
#include "app/journal.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

QString motNiveau(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return QStringLiteral("Debug");
    case QtInfoMsg:
        return QStringLiteral("Info");
    case QtWarningMsg:
        return QStringLiteral("Warning");
    case QtCriticalMsg:
        return QStringLiteral("Critical");
    case QtFatalMsg:
        return QStringLiteral("Fatal");
    }
    return QString();
}

QMutex verrouJournal;

} // namespace

QString ligneJournal(QtMsgType type, const QDateTime &quand, const QString &msg)
{
    // The three texts are put in by a single call, so a "%1" inside the message itself stays as
    // written.
    return QStringLiteral("%1 %2: %3")
        .arg(quand.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), motNiveau(type), msg);
}

void messageHandler(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    // Messages can come from several threads; the lock, held until the function returns, keeps
    // their lines from mixing.
    QMutexLocker verrou(&verrouJournal);
    QFile fichier(QStringLiteral("velmra_log.txt"));
    fichier.open(QIODevice::WriteOnly | QIODevice::Append);
    QByteArray ligne = ligneJournal(type, QDateTime::currentDateTime(), msg).toLocal8Bit();
    ligne.append('\n');
    fichier.write(ligne);
    fichier.flush();
    fichier.close();
}
