#include "platform/orientation.h"

bool preferencePaysage()
{
    // No display rotation preference exists on this platform.
    return false;
}
