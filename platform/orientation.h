#ifndef ORIENTATION_H
#define ORIENTATION_H

// Asks the display to keep landscape orientation where the platform offers
// such a preference. Returns whether a preference was set.
bool preferencePaysage();

#endif // ORIENTATION_H
