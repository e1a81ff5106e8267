#include "idler/link_text.h"

// The build writes the address in (LARKIDLE_LINK_ADDRESS, a cache setting), without a scheme.
#ifndef LARKIDLE_LINK_ADDRESS
#error "the build sets LARKIDLE_LINK_ADDRESS"
#endif

std::string LinkText() { return std::string("<A href=\"") + LARKIDLE_LINK_ADDRESS + "\">Here</a>"; }
