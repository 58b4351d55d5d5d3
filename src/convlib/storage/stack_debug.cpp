/*
 * Holds the shredding flag, taken from the machine's checking level on the first initialisation
 * and changeable afterwards.
 */
#include "convlib/storage/stack_debug.h"

#include "convlib/machine/machine.h"

namespace norvu::inline convlib {

stkdbg_state STKDBG__global_state{false, 512, 0, 20};

void STKDBG_init_module() {
  static bool initialised = false;
  // A later call must not undo STKDBG_set_shredding_state.
  if (initialised) return;
  initialised = true;
  STKDBG__global_state.shredding = MACH_ask_checking_level() > 0;
}

void STKDBG_set_shredding_state(bool flag) {
  STKDBG__global_state.shredding = flag;
}

}  // namespace norvu::inline convlib
