#ifndef QUESTIONTEST_H
#define QUESTIONTEST_H

// What the tests of the questionnaire share: its answers read and set by
// name, the stored rows, a tap on an answer, and the fixture: client
// "Alice Martin" in a fresh base, a root standing for the splash.

#include "tests/common/environnementtest.h"

#include <QAbstractButton>
#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <memory>

class Question;

int indexReponse(const QString &nom);
QString reponse(const QString &nom);
void fixer(const QString &nom, const QString &valeur);
int compterTout(const QString &table);
// The 33 stored answers of the client's row, NULL shown as "<null>".
QStringList ligneQuestion(int id);

template <class T = QWidget>
T *enfant(QWidget *fenetre, const QString &nom)
{
    return fenetre->findChild<T *>(nom);
}

QAbstractButton *bouton(QWidget *fenetre, const QString &nom);

// A tap near the left end of the button, on its indicator or its text.
void taper(QAbstractButton *b);

class QuestionTest : public QObject
{
    Q_OBJECT

protected slots:
    void initTestCase();
    void init();
    void cleanup();

protected:
    Question *ouvrir(const QString &parcours = QString(""));
    void installerAnglais();

    std::unique_ptr<EnvironnementTest> m_env;
    QWidget *m_racine = nullptr;
    std::unique_ptr<QTranslator> m_anglais;
    int m_client = 0;
};

#endif // QUESTIONTEST_H
