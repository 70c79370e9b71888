#ifndef JOURNAL_H
#define JOURNAL_H

#include <QDateTime>
#include <QString>

// Appends one line per message to "velmra_log.txt" in the working folder.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);

// The log line of one message, without its line feed.
QString ligneJournal(QtMsgType type, const QDateTime &quand, const QString &msg);

#endif // JOURNAL_H
