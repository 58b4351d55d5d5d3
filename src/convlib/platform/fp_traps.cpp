/*
 * Lets a program go on after a trapping SSE instruction. on_trap reports the cause, saves
 * registers and control words in pending and edits the signal context, which takes effect when the
 * handler returns. The instruction then runs masked, and after_trapped_instruction compares,
 * zeroes and restores. The remaining functions set the x87 and SSE masks and install the two
 * handlers.
 */
#include "convlib/platform/fp_traps.h"

#include <ucontext.h>
#include <xmmintrin.h>

#include <array>
#include <cfenv>
#include <csignal>
#include <cstdint>
#include <cstring>

namespace norvu::inline convlib {

namespace {

constexpr unsigned mxcsr_flags = 0x3F;
constexpr unsigned mxcsr_masks = 0x1F80;
constexpr unsigned mxcsr_denormal_mask = 0x100;
constexpr unsigned x87_masks = 0x3F;
constexpr unsigned x87_status = 0x80FF;
constexpr unsigned long trap_flag = 0x100;
constexpr int xmm_registers = 16;

using xmm_file = std::array<std::array<std::uint32_t, 4>, xmm_registers>;

/// The state between the two steps of one trap.
struct pending_trap {
  bool active = false;
  xmm_file before{};
  unsigned mxcsr = 0;
  unsigned short x87_control = 0;
};

// One record serves the whole process, so both steps of a trap must finish before another begins.
pending_trap pending;
platform_fp_reporter reporter = nullptr;

fp_trap_cause cause_of(int code) {
  switch (code) {
    case FPE_FLTDIV:
    case FPE_INTDIV: return fp_trap_cause::divide_by_zero;
    case FPE_FLTOVF: return fp_trap_cause::overflow;
    case FPE_FLTUND: return fp_trap_cause::underflow;
    case FPE_FLTRES: return fp_trap_cause::inexact;
    case FPE_FLTINV: return fp_trap_cause::invalid_operation;
    default: return fp_trap_cause::denormal_operand;
  }
}

xmm_file read_xmm(const _libc_fpstate& state) {
  xmm_file registers{};
  for (int i = 0; i < xmm_registers; ++i) {
    std::memcpy(registers[i].data(), state._xmm[i].element, sizeof registers[i]);
  }
  return registers;
}

void on_trap(int, siginfo_t* info, void* context) {
  auto* machine = static_cast<ucontext_t*>(context);
  _libc_fpstate* state = machine->uc_mcontext.fpregs;
  if (!state) return;
  if (reporter) reporter(cause_of(info->si_code));
  pending.active = true;
  pending.before = read_xmm(*state);
  pending.mxcsr = state->mxcsr & ~mxcsr_flags;
  pending.x87_control = state->cwd;
  state->mxcsr = (state->mxcsr | mxcsr_masks) & ~mxcsr_flags;
  state->cwd |= x87_masks;
  state->swd &= ~x87_status;
  // The context still points at the failing instruction, so the trap flag stops the thread right
  // after its second run.
  machine->uc_mcontext.gregs[REG_EFL] |= trap_flag;
}

void after_trapped_instruction(int, siginfo_t*, void* context) {
  auto* machine = static_cast<ucontext_t*>(context);
  machine->uc_mcontext.gregs[REG_EFL] &= ~trap_flag;
  _libc_fpstate* state = machine->uc_mcontext.fpregs;
  if (!pending.active || !state) return;
  pending.active = false;
  const xmm_file after = read_xmm(*state);
  for (int i = 0; i < xmm_registers; ++i) {
    for (int word = 0; word < 4; ++word) {
      // The context does not name the destination register, so it is found by what changed; the
      // 32-bit words that stayed the same are kept.
      if (after[i][word] != pending.before[i][word]) state->_xmm[i].element[word] = 0;
    }
  }
  state->mxcsr = pending.mxcsr;
  state->cwd = pending.x87_control;
  state->swd &= ~x87_status;
}

bool catch_signal(int signal, void (*handler)(int, siginfo_t*, void*)) {
  struct sigaction action {};
  action.sa_sigaction = handler;
  action.sa_flags = SA_SIGINFO | SA_NODEFER;
  sigemptyset(&action.sa_mask);
  return sigaction(signal, &action, nullptr) == 0;
}

}  // namespace

void platform_fp_enable_traps() {
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  // The standard exception macros have none for denormal operands, so that mask is cleared in the
  // SSE word directly.
  _mm_setcsr(_mm_getcsr() & ~(mxcsr_denormal_mask | mxcsr_flags));
}

void platform_fp_set_control(unsigned control) {
  feclearexcept(FE_ALL_EXCEPT);
  // One clear mask bit is enough: 0x1F80 turns traps off, while 0x1E80 unmasks the three x87
  // exceptions below, though its own clear bit is for denormals.
  const bool traps = (control & mxcsr_masks) != mxcsr_masks;
  if (traps) {
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  } else {
    fedisableexcept(FE_ALL_EXCEPT);
  }
  // Written last, because the calls above change the SSE word too.
  _mm_setcsr(control & ~mxcsr_flags);
}

unsigned platform_fp_mask_all() {
  const unsigned before = _mm_getcsr();
  fedisableexcept(FE_ALL_EXCEPT);
  feclearexcept(FE_ALL_EXCEPT);
  // FE_ALL_EXCEPT leaves out denormal operands, so their mask is set here.
  _mm_setcsr((before | mxcsr_masks) & ~mxcsr_flags);
  return before;
}

void platform_fp_install_handler(platform_fp_reporter report) {
  reporter = report;
  struct sigaction current {};
  if (sigaction(SIGFPE, nullptr, &current) != 0) return;
  // SA_SIGINFO tells which handler field is valid. on_trap itself does not count as taken, so a
  // repeated call installs it again.
  const bool taken = (current.sa_flags & SA_SIGINFO)
                         ? current.sa_sigaction != on_trap
                         : current.sa_handler != SIG_DFL && current.sa_handler != SIG_IGN;
  if (taken) return;
  // The second step is in place before the first can occur.
  catch_signal(SIGTRAP, after_trapped_instruction);
  catch_signal(SIGFPE, on_trap);
}

}  // namespace norvu::inline convlib
