#include "transition.h"

void passerLaMain(QWidget *courant, mafenetre *suivant)
{
    suivant->setModal(true);
    QObject::connect(suivant, &mafenetre::OkToclose, courant, &QWidget::close, connexionRelais);
    suivant->show();
}
