// A program with its own main() on the converter runtime: it divides by zero once and prints
// what it got.

#include <cstdio>

#include "convlib/startup/startup.h"

using namespace norvu;

int main(int argc, char** argv) {
  SYS_init_cmain(argc, argv);
  volatile double zero = 0.0;
  const double quotient = 1.0 / zero;
  std::printf("%g\n", quotient);
  return 0;
}
