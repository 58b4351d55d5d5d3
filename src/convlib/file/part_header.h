#pragma once

// The header at the start of part files: the writer's machine, release, header word, two texts
// and a date, in 16-bit words of the writer's byte order.

#include <cstdint>
#include <string>

#include "convlib/file/cfi_types.h"

namespace norvu::inline convlib {

namespace part_field {
inline constexpr unsigned machine = 0x01, header_word = 0x02, text1 = 0x04, text2 = 0x08,
                          date = 0x10, all = 0x1F;
}

/// Reads (or with `write` rewrites) the selected fields through an open stream channel, keeping
/// its position and the current machine conversion.
int udModPrtHdr(int channel, unsigned fields, bool write, ud_hdr& header);
int udGetRelNo(int channel, std::int32_t& release);

/// The machine-table entry of a writer's machine code; nothing for a code of no machine.
std::optional<int> part_machine_entry(std::uint16_t code);

int cfi_channel_machine(int channel, std::int32_t& machine);
int cfi_channel_release(int channel, std::int32_t& release);

/// Reads every field of a part file into `header`, quietly leaving it when that fails.
void cfi_read_part_fields(const std::string& spec, ud_hdr& header);

}  // namespace norvu::inline convlib
