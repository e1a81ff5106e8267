// The link of the load and unload lines: an anchor whose visible text is "Here" and whose target is
// the address, set at build time, where a copy of the program can be had.
#pragma once

#include <string>

std::string LinkText();
