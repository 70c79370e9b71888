#include "question.h"

Question::Question(QWidget *parent)
    : mafenetre(parent)
{
    resize(1280, 800);
    showFullScreen();
    setAttribute(Qt::WA_DeleteOnClose);
}

Question::~Question() = default;
