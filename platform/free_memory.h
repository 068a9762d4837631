// Memory the program freed, given back to the system.
#pragma once

namespace vrk {

// Hands the free pages of the program's heap back to the system, so that
// what a large piece of work held and gave up no longer counts in its
// resident size. Takes a few milliseconds on a large heap; nothing where
// the C library cannot do it.
void GiveFreeMemoryBack();

}  // namespace vrk
