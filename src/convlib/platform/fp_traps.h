#pragma once

// The x86-64 floating-point unit: trap masks, and the continuation after a trap. A trap is
// taken in two steps: on the floating-point signal the traps are masked and the failing
// instruction runs again under a single-step trap; on that trap the register it changed is
// zeroed and the traps are unmasked. Scalar SSE code only.

namespace norvu::inline convlib {

/// The causes, as the other platform's exception codes.
enum class fp_trap_cause : unsigned {
  divide_by_zero = 0xC000008E,
  invalid_operation = 0xC0000090,
  overflow = 0xC0000091,
  stack_check = 0xC0000092,
  denormal_operand = 0xC000008D,
  inexact = 0xC000008F,
  underflow = 0xC0000093,
};

/// Clears the status and unmasks invalid operation, denormal operand, division by zero and
/// overflow.
void platform_fp_enable_traps();
/// Sets the SSE control and status word; traps are enabled unless it masks them all.
void platform_fp_set_control(unsigned control);
/// Masks every trap, and answers the word before.
unsigned platform_fp_mask_all();

using platform_fp_reporter = void (*)(fp_trap_cause cause);
/// Catches the floating-point signal, unless a handler is already in place; each trap goes to
/// `reporter` and the failing operation gives 0.0.
void platform_fp_install_handler(platform_fp_reporter reporter);

}  // namespace norvu::inline convlib
