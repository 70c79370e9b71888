#ifndef SAUVEGARDE_H
#define SAUVEGARDE_H

#include <QApplication>
#include <QDateTime>

// The application object: installs the log handler.
class Sauvegarde : public QApplication
{
public:
    Sauvegarde(int &argc, char **argv);
    ~Sauvegarde() override;
};

// Appends one line per message to "velmra_log.txt" in the working folder.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &msg);

// The log line of one message, without its line feed.
QString ligneJournal(QtMsgType type, const QDateTime &quand, const QString &msg);

#endif // SAUVEGARDE_H
