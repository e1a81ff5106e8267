// The test programs' entry point. Under Wine it first makes sure that the ANSI code page is
// Windows-1252: every text of ours crosses to Windows as 1252 bytes through the A functions, so a
// prefix with another code page would turn correct code into failing tests far from the cause.
#include <gtest/gtest.h>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  if (GetACP() != 1252) {
    std::fprintf(stderr, "test setup: the ANSI code page is %u, not 1252; run the tests through "
                         "scripts/wine-run, which sets an en_US locale\n", GetACP());
    return 2;
  }
#endif
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
