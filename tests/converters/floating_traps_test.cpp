/*
 * Checks that the converters handle extreme reals while floating-point exceptions trap, as they do
 * under the runtime. The conversion routines are called directly in this process, through the
 * shared state EXUT1, instead of running the programs. A death test gives them a child process of
 * their own, so the traps end with it.
 */
#include <cfenv>
#include <cstdlib>
#include <limits>

#include "converters/converter_fixture.h"
#include "converters/dump.h"
#include "converters/load.h"
#include "converters/refusal.h"
#include "converters/state.h"

#if defined(__x86_64__)
#include <xmmintrin.h>
#endif

using namespace norvu;

namespace {

using test::real_word;

/// Lets what the runtime's start-up lets trap: invalid operations, divisions by zero, overflows
/// and denormal operands.
void enable_traps() {
  // Covers three of the four traps; the denormal one has to be set by hand below, in both the SSE
  // and the x87 control registers. A cleared mask bit lets the exception trap.
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
#if defined(__x86_64__)
  _mm_setcsr(_mm_getcsr() & ~_MM_MASK_DENORM);
  unsigned short control = 0;
  asm volatile("fnstcw %0" : "=m"(control));
  control &= ~0x02;
  asm volatile("fldcw %0" : : "m"(control));
#endif
}

/// Converts `from` to `to` in this process; returns the refusal's text, or "" on success.
std::string convert_here(open_routine* open, section_routine* section, const std::string& from,
                         const std::string& to) {
  int status = files_opened;
  // The lengths of the two names come last and by value, as Fortran passes them.
  open(from.data(), &EXUT1.unit_in, to.data(), &EXUT1.unit_out, &status,
       static_cast<int>(from.size()), static_cast<int>(to.size()));
  if (status != files_opened) return "not opened";
  std::string refused;
  try {
    records_convert({false}, section);
    // Closing belongs inside the try, since a failed write may show only here.
    EXUT1.files->close();
  } catch (const refusal& reason) {
    refused = reason.what();
  }
  // Also done after a refusal, so that the next conversion starts without these files.
  EXUT1.files.reset();
  return refused;
}

TEST_F(Converters, ConvertAnyRealWhileTheRuntimeTraps) {
  // The first two words are integers, the rest reals. There 1 and 7,136,238 are denormals, being
  // below 2^23, and so is 1e-38, while 3e38 is close to the largest float.
  const std::string binary = fixed_block(
      "CSTM", {{1, 2, 1, 7'136'238, real_word(-2.5F), real_word(1e-38F), real_word(3e38F),
                real_word(std::numeric_limits<float>::denorm_min()), 0, 0, 0, 0, 0, 0}});
  folder.write("a.ut1", binary);

  const auto check = [&] {
    // The routines' dialogue would clutter the test's output.
    if (!std::freopen("/dev/null", "w", stdout)) std::_Exit(2);
    enable_traps();
    std::string refused =
        convert_here(ep2211_, ep2212_, folder.path("a.ut1"), folder.path("a.txt"));
    refused += convert_here(ep2201_, ep2202_, folder.path("a.txt"), folder.path("b.ut1"));
    if (!refused.empty() || folder.read("b.ut1") != binary) {
      std::fputs(("no round trip: " + refused).c_str(), stderr);
      std::_Exit(1);
    }

    std::string coded = folder.read("a.txt");
    // 3e38 is written with E+39; E+40 makes it 3e39, beyond a float, which must be refused without
    // a trap.
    coded.replace(coded.find("E+39"), 4, "E+40");
    folder.write("c.txt", coded);
    refused = convert_here(ep2201_, ep2202_, folder.path("c.txt"), folder.path("c.ut1"));
    if (refused.find("a real is out of range") == std::string::npos) {
      std::fputs(("not refused: " + refused).c_str(), stderr);
      std::_Exit(1);
    }
    std::_Exit(0);
  };
  // A trap would end the child by a signal and so fail this check.
  EXPECT_EXIT(check(), testing::ExitedWithCode(0), "");
}

}  // namespace
