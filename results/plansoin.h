#ifndef PLANSOIN_H
#define PLANSOIN_H

// The cabin-care plan of the session state.

#include <QString>

// A plan counts as saved when its axis, duration and package are all set.
bool planSoinEnregistre(const QString &axe, const QString &duree, const QString &forfait);

// The same for the plan of the session state.
bool planSoinSessionEnregistre();

// Empties the plan of the session state (a new client's consultation).
void viderPlanSoin();

#endif // PLANSOIN_H
