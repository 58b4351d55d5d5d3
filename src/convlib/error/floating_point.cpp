/*
 * Reports floating-point traps as loudly as the current mode asks, from silence up to a raised
 * error. fpinit_ enables the traps and installs report_trap, which names the cause and hands it to
 * KVFPE_message. The mode, the saved mode and the event count are shared by all callers in the
 * process.
 */
#include "convlib/error/floating_point.h"

#include <cstring>
#include <string_view>

#include "convlib/error/error.h"
#include "convlib/platform/fp_traps.h"
#include "convlib/platform/process_services.h"

namespace norvu::inline convlib {

namespace {

constexpr int notes_shown = 10;

struct fpe_reporting {
  bool mode_read = false;
  int mode = fpe_note_and_log;
  int saved_mode = fpe_continue_silently;
  int events = 0;
};

fpe_reporting reporting;

int mode_from_environment() {
  const char* value = platform_getenv("KVTR_CONTINUE_ON_FPE");
  if (!value) return fpe_note_and_log;
  const std::string_view text = value;
  // Accepts exactly one digit: "3" selects fpe_note_and_report, while "12" or an empty value falls
  // back to fpe_note_and_log.
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '4') return text[0] - '0';
  return fpe_note_and_log;
}

const char* cause_text(fp_trap_cause cause) {
  switch (cause) {
    case fp_trap_cause::divide_by_zero: return "Floating Point Divide by Zero";
    case fp_trap_cause::invalid_operation: return "Floating Point Invalid Operation";
    case fp_trap_cause::overflow: return "Floating Point Overflow";
    case fp_trap_cause::stack_check: return "Floating Point Stack Check";
    default: return nullptr;
  }
}

void report_trap(fp_trap_cause cause) {
  if (const char* text = cause_text(cause)) {
    KVFPE_message(text);
    return;
  }
  char text[48];
  std::snprintf(text, sizeof text, "Floating Point Exception 0x%x", static_cast<unsigned>(cause));
  KVFPE_message(text);
}

}  // namespace

void fpinit_() {
  platform_fp_enable_traps();
  platform_fp_install_handler(report_trap);
  if (!reporting.mode_read) {
    reporting.mode = mode_from_environment();
    reporting.mode_read = true;
  }
}

void KVFPE_message(const char* text) {
  // Stops at 200, so the count cannot overflow, and the log lines below end after event 199. Notes
  // end sooner, after event 9.
  if (reporting.events < fpe_max_events) ++reporting.events;
  const int count = reporting.events;
  switch (reporting.mode) {
    case fpe_note_and_log:
      if (count < notes_shown) ERROR_note(__FILE__, __LINE__, "%s", text);
      if (count < fpe_max_events) lprintf(">>> FPE error: %s\n", text);
      break;
    case fpe_note_and_report: {
      ERROR_note(__FILE__, __LINE__, "%s", text);
      const char* const texts[] = {text};
      TSERR_report_error(1, texts, 1, 0);
      break;
    }
    case fpe_raise_error:
      // The hook's answer is not used here; the error is raised either way, and ERROR_raise does
      // not return.
      if (error_signal_hook hook = ERROR_ask_signal_handler()) hook(error_floating_point);
      ERROR_raise(__FILE__, __LINE__, error_floating_point, "%s", text);
    default: break;
  }
}

void fpe_message_(const cmsg* text) {
  // The extra zeroed byte keeps the text terminated even at the greatest length.
  char shown[cmsg_max_length + 1] = {};
  if (text) {
    const int length = text->length < 0 ? 0 : std::min(text->length, cmsg_max_length);
    std::memcpy(shown, text->text, static_cast<std::size_t>(length));
  }
  KVFPE_message(shown);
}

int KVFPE_force_note_flag(int mode) {
  const int previous = reporting.mode;
  reporting.mode = mode;
  return previous;
}

void KVFPE_disable_fpe_errors() {
  // A second disable must not store the silent mode over the saved one, or enabling would have
  // nothing to restore.
  if (reporting.mode == fpe_continue_silently) return;
  reporting.saved_mode = reporting.mode;
  reporting.mode = fpe_continue_silently;
}

void KVFPE_enable_fpe_errors() {
  if (reporting.mode != fpe_continue_silently) return;
  reporting.mode = reporting.saved_mode;
  reporting.saved_mode = fpe_continue_silently;
}

int int_overflow_to_zero_(const int* value) {
  return *value;
}
void double_nan_to_zero_() {}

// Nested objects unwind in reverse order, so traps stay masked until the outermost one ends.
fpe_traps_masked::fpe_traps_masked() : saved_control_(platform_fp_mask_all()) {}
fpe_traps_masked::~fpe_traps_masked() {
  platform_fp_set_control(saved_control_);
}

}  // namespace norvu::inline convlib
