#ifndef QUESTION_H
#define QUESTION_H

#include "mafenetre.h"

// Questionnaire (skeleton: shows full screen until the screen is built).
class Question : public mafenetre
{
    Q_OBJECT

public:
    explicit Question(QWidget *parent = nullptr);
    ~Question() override;
};

#endif // QUESTION_H
