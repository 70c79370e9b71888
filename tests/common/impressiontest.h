#ifndef IMPRESSIONTEST_H
#define IMPRESSIONTEST_H

// The platform's print dialog as the tests answer it.

#include <functional>

class QPrintDialog;

// Runs action on the next print dialog as soon as it is the modal window.
void surDialogueImpression(const std::function<void(QPrintDialog *)> &action);

#endif // IMPRESSIONTEST_H
