#pragma once

// The current conversion, shared by the conversion routines of this folder.

#include "convlib/machine/machine.h"

namespace norvu::inline convlib {

struct mach_conversion {
  mach_desc source;
  mach_desc target;
  int source_index;  ///< the table entries that matched when last set
  int target_index;
};

mach_conversion& mach_current_conversion();

/// Reverses the bytes of one item.
void mach_reverse_bytes(unsigned char* item, int size);

}  // namespace norvu::inline convlib
