/*
 * Decodes texts and ranges from a host's message. Both range readers share `range_of`, which keeps
 * only the known flag bits and normalises the corners.
 */
#include "channel/wire/message.h"

#include <algorithm>

namespace norvu::inline channel {

con_text con_read_text(const con_message& message, int first) {
  con_text read;
  if (first < 1) return read;
  for (int packet = first; packet <= message.packets(); ++packet) {
    if (message.kind(packet) != con_kind_str) break;
    const byte_view payload =
        message.bytes().subspan(con_at(packet, con_byte::payload), con_payload_size);
    // Without a NUL the whole payload is text and reading goes on in the next packet; with one,
    // the bytes after it are ignored.
    const auto nul = std::ranges::find(payload, std::uint8_t{0});
    read.text.append(text_of({payload.begin(), nul}));
    ++read.packets;
    if (nul != payload.end()) break;
  }
  return read;
}

namespace {

/// Bits 5..7 of a range field's flags byte are zero.
constexpr unsigned field_flag_bits = range_flag::single_cell | range_flag::all_absolute;

packed_range range_of(const con_message& message, std::size_t offset, std::uint8_t flags) {
  const cell_address first{message.i16(offset), message.i16(offset + 2)};
  const cell_address last{message.i16(offset + 4), message.i16(offset + 6)};
  return range_normalize(con_range_set_flags(packed_range{first, last, 0}, flags));
}

}  // namespace

packed_range con_read_range(const con_message& message, std::size_t offset) {
  return range_of(message, offset, message.u8(offset + 8));
}

// The byte after the last column belongs to another field here, so the flags are given as 0 rather
// than read.
packed_range con_read_bare_range(const con_message& message, std::size_t offset) {
  return range_of(message, offset, 0);
}

packed_range con_range_set_flags(packed_range range, std::uint8_t flags) {
  // The given flags replace those of the range: 0xFF becomes 0x1F.
  return packed_range{range.first(), range.last(), flags & field_flag_bits};
}

}  // namespace norvu::inline channel
