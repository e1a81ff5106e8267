#include "idler/link_text.h"

// Written by the build from its LARKIDLE_LINK_ADDRESS setting, without a scheme.
#include "link_address.h"

std::string LinkText() { return std::string("<A href=\"") + LARKIDLE_LINK_ADDRESS + "\">Here</a>"; }
