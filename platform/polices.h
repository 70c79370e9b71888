#ifndef POLICES_H
#define POLICES_H

// Maps the font families that the forms name ("Helvetica Neue" and its cuts,
// "AkzidenzGrotesk") to an installed family with the same metrics.
void installerPolicesDeSubstitution();

#endif // POLICES_H
