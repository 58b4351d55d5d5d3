/*
 * Catches a fixed table of system signals and turns them into errors. deliver translates the
 * system's number into the reported one, and general_fault_handler catches the signal again,
 * offers it to the hook and otherwise raises it.
 */
#include <csignal>

#include "convlib/error/error_state.h"
#include "convlib/platform/process_services.h"

namespace norvu::inline convlib {

namespace {

/// Signal 22 of the other platform is its abort signal; here that is SIGABRT.
constexpr int abort_signal_code = 22;

// Hooks and messages see reported_as, so SIGABRT arrives as 22 whatever number the system gives
// it.
struct caught_signal {
  int system_signal;
  int reported_as;
  /// A terminal's interrupt that the process was started to ignore, as a shell starts a
  /// background job, stays ignored.
  bool inherited_ignore_kept = false;
};

constexpr caught_signal signal_table[] = {
    {SIGINT, 2, true}, {SIGILL, 4}, {SIGTERM, 15}, {SIGSEGV, 11}, {SIGABRT, abort_signal_code},
};

const caught_signal* find_reported(int reported) {
  for (const caught_signal& entry : signal_table) {
    if (entry.reported_as == reported) return &entry;
  }
  return nullptr;
}

void deliver(int system_signal, int code) {
  for (const caught_signal& entry : signal_table) {
    if (entry.system_signal == system_signal) general_fault_handler(entry.reported_as, code);
  }
}

void install(const caught_signal& entry) {
  if (!platform_catch_signal(entry.system_signal, deliver)) {
    ERROR_collapse(__FILE__, __LINE__, "Got error trying to set signal handler for %d\n",
                   entry.reported_as);
  }
}

}  // namespace

void error_install_signal_table() {
  for (const caught_signal& entry : signal_table) {
    if (entry.inherited_ignore_kept && platform_signal_is_ignored(entry.system_signal)) continue;
    install(entry);
  }
}

void general_fault_handler(int signal, int code) {
  error_state& module = error_module();
  module.last.signal_code = code;
  if (module.hooks.signal_resetter) module.hooks.signal_resetter();
  const caught_signal* entry = find_reported(signal);
  if (!entry) {
    ERROR_collapse(__FILE__, __LINE__, "trying to reestablish an unknown signal %d", signal);
  }
  // Done before the raise, because handlers leave by a jump and nothing after it would run.
  install(*entry);
  // A hook result of 0 means the signal is dealt with, and the interrupted code resumes.
  if (module.hooks.signal_handler && module.hooks.signal_handler(signal) == 0) return;
  // The negative code keeps the suppressor from silencing it.
  ERROR_raise(__FILE__, __LINE__, -signal, "O/S ERROR: signal %d, code %08x", signal,
              static_cast<unsigned>(code));
}

}  // namespace norvu::inline convlib
