#pragma once

// Floating-point traps: invalid operations, divisions by zero, overflows and denormal operands
// trap; the runtime's handler reports the event, replaces the failing operation's result by
// 0.0 and lets the program go on. Where the program start has already caught the
// floating-point signal (libf2c's does), that handler stays and receives the traps.

#include "convlib/error/compact_message.h"

namespace norvu::inline convlib {

/// How loudly a floating-point event is reported.
enum fpe_mode : int {
  fpe_continue_silently = 1,
  fpe_note_and_log = 2,
  fpe_note_and_report = 3,
  fpe_raise_error = 4,
};

inline constexpr int fpe_max_events = 200;

/// The previous mode.
int KVFPE_force_note_flag(int mode);
void KVFPE_disable_fpe_errors();
void KVFPE_enable_fpe_errors();
void KVFPE_message(const char* text);

/// Masks every floating-point trap while it lives, and restores the traps it found.
class fpe_traps_masked {
 public:
  fpe_traps_masked();
  ~fpe_traps_masked();
  fpe_traps_masked(const fpe_traps_masked&) = delete;
  fpe_traps_masked& operator=(const fpe_traps_masked&) = delete;

 private:
  unsigned saved_control_;
};

extern "C" {
/// Clears the status, lets the four causes trap, installs the handler and reads the mode.
void fpinit_();
void fpe_message_(const cmsg* text);
int int_overflow_to_zero_(const int* value);
void double_nan_to_zero_();
}

}  // namespace norvu::inline convlib
