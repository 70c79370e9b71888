/*
 * Treats the plan as three texts that count only together: one empty text makes it unsaved, and
 * viderPlanSoin() blanks all three.
 */
#include "results/plansoin.h"

#include "app/session.h"

bool planSoinEnregistre(const QString &axe, const QString &duree, const QString &forfait)
{
    return !axe.isEmpty() && !duree.isEmpty() && !forfait.isEmpty();
}

bool planSoinSessionEnregistre()
{
    return planSoinEnregistre(getAxeSoin(), getDureeSoin(), getForfaitSoin());
}

void viderPlanSoin()
{
    setAxeSoin(QString(""));
    setDureeSoin(QString(""));
    setForfaitSoin(QString(""));
}
