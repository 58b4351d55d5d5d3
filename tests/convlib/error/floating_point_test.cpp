/*
 * Tests how floating-point events are noted, logged, raised as errors or turned into zero,
 * depending on the mode in force. The event tests run in child processes that start the error
 * module first, then call fpinit_, then report events; the parent counts what the log holds. The
 * mode comes from an environment variable or from KVFPE_force_note_flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "convlib/error/error.h"
#include "convlib/error/error_fixture.h"
#include "convlib/error/floating_point.h"

namespace norvu::test {
namespace {

using ::testing::ExitedWithCode;
using ::testing::HasSubstr;

// Overlapping matches count too, since the search resumes one character on: "aa" occurs twice in
// "aaa".
std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

class FloatingPointEvents : public ErrorModule {
 protected:
  /// The log of a child that reports `events` events in the mode the variable selects.
  std::string reported(const char* mode, int events) {
    const auto story = [&] {
      // The variable is set in the child, so one call's mode does not carry over to the next; a
      // null mode leaves it as inherited.
      if (mode) setenv("KVTR_CONTINUE_ON_FPE", mode, 1);
      start_with_log();
      fpinit_();
      for (int i = 0; i < events; ++i) KVFPE_message("Floating Point Overflow");
      std::exit(0);
    };
    EXPECT_EXIT(story(), ExitedWithCode(0), "");
    return log_text();
  }
};

// Without a mode set, 250 events leave 9 notes and 199 log lines, each one short of the round
// number. The later count of 3 also shows that every start begins a new log.
TEST_F(FloatingPointEvents, AreNotedTenTimesAndLoggedTwoHundredTimes) {
  const std::string log = reported(nullptr, 250);
  EXPECT_EQ(count_of(log, "NOTE::"), 9u);
  EXPECT_EQ(count_of(log, ">>> FPE error: Floating Point Overflow\n"), 199u);
  EXPECT_EQ(count_of(reported("12", 3), ">>> FPE error"), 3u);
  EXPECT_EQ(count_of(reported("1", 3), "FPE"), 0u);
}

// Mode 4 turns an event into error 8, which the usual handlers can catch.
TEST_F(FloatingPointEvents, RaiseAnErrorWhenAsked) {
  const auto story = [&] {
    setenv("KVTR_CONTINUE_ON_FPE", "4", 1);
    start_with_log();
    fpinit_();
    std::exit(raised_code([] { KVFPE_message("Floating Point Invalid Operation"); }) == 8 ? 3 : 4);
  };
  EXPECT_EXIT(story(), ExitedWithCode(3), "");
  EXPECT_THAT(log_text(), HasSubstr("+++ Floating Point Invalid Operation"));
}

TEST_F(FloatingPointEvents, ComeByAddressToo) {
  const auto story = [&] {
    start_with_log();
    fpinit_();
    cmsg text{};
    CMSG_convert_c_to_cmsg("Floating Point Stack Check", &text);
    fpe_message_(&text);
    const int value = 12345;
    double_nan_to_zero_();
    std::exit(int_overflow_to_zero_(&value) == value ? 0 : 4);
  };
  EXPECT_EXIT(story(), ExitedWithCode(0), "");
  EXPECT_THAT(log_text(), HasSubstr(">>> FPE error: Floating Point Stack Check\n"));
}

// KVFPE_force_note_flag returns the mode it replaces. Enabling brings back fpe_note_and_report,
// not the silent mode forced in between.
TEST(FloatingPointModes, DisablingRestoresTheModeInForce) {
  KVFPE_force_note_flag(fpe_note_and_report);
  KVFPE_disable_fpe_errors();
  EXPECT_EQ(KVFPE_force_note_flag(fpe_continue_silently), fpe_continue_silently);
  KVFPE_enable_fpe_errors();
  EXPECT_EQ(KVFPE_force_note_flag(fpe_note_and_log), fpe_note_and_report);
}

TEST(FloatingPointTraps, TrappedOperationsGiveZeroAndMaskingLetsThemThrough) {
  const auto story = [] {
    // As in a program whose start catches no floating-point signal (the sanitizers' does).
    std::signal(SIGFPE, SIG_DFL);
    KVFPE_force_note_flag(fpe_continue_silently);
    fpinit_();
    // Volatile makes the operations happen at run time, where they can trap; huge * huge exceeds
    // the range of a double.
    volatile double zero = 0.0, huge = 1e308;
    const bool trapped = 1.0 / zero == 0.0 && zero / zero == 0.0 && huge * huge == 0.0;
    bool masked = false;
    {
      // While this object lives, 1.0 / zero is infinity and so greater than huge; a trapped
      // division would give 0.
      const fpe_traps_masked quiet;
      masked = 1.0 / zero > huge;
    }
    const bool trapping_again = 2.0 / zero == 0.0;
    std::exit(trapped && masked && trapping_again ? 3 : 4);
  };
  EXPECT_EXIT(story(), ExitedWithCode(3), "");
}

}  // namespace
}  // namespace norvu::test
