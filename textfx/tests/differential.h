// Runs every decorator and its literal reference on one input and compares results, the caller's
// variables afterwards and the number of yields. Shared by the tests and the fuzzer.
#pragma once

#include <string>

namespace reference {

// "" when all agree, else what differed first. The patterns feed SwapTwoPatterns, n feeds
// ExtractCharacterAt.
std::string FirstDifference(const std::string& text, const std::string& first, const std::string& second,
                            int n);

}  // namespace reference
