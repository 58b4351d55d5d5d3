#pragma once

// Whether freed stack storage is to be shredded; set at start-up from the checking level.

#include <cstdint>

namespace norvu::inline convlib {

/// Only the shredding flag means anything here; the three figures keep the values that the
/// start-up has always given them, and nothing in the system reads them.
struct stkdbg_state {
  bool shredding;
  std::int32_t frame_limit;
  std::int32_t depth;
  std::int32_t report_limit;
};

extern stkdbg_state STKDBG__global_state;

void STKDBG_init_module();
void STKDBG_set_shredding_state(bool flag);

}  // namespace norvu::inline convlib
