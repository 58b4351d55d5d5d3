#pragma once

// The set-up and the settings of the file interface.

#include <cstdint>

#include "convlib/file/cfi_types.h"

namespace norvu::inline convlib {

struct cfi_module_state {
  bool initialised = false;
  int caller_kind = 0;
  int trap_entry = 0;
  int trap_value = 0;
  int purge_keep = 0;
  unsigned bits = 0;  ///< 0x10 OSEDIT, 0x20 setting 19
  std::int32_t setting13 = 0;
  unsigned char record12[20] = {};
  counted_spec spec15 = {};
};

inline constexpr unsigned cfi_osedit = 0x10, cfi_setting19 = 0x20;

cfi_module_state& cfi_state();

/// Applies the options of "KVTR_OPTION".
void cfi_read_options(std::string_view text);

}  // namespace norvu::inline convlib
