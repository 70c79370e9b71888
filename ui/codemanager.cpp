#include "codemanager.h"

CodeManager::CodeManager(QWidget *parent)
    : mafenetre(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

CodeManager::~CodeManager() = default;
