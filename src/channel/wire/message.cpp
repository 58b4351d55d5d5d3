#include "channel/wire/message.h"

#include <algorithm>

con_text con_read_text(const con_message& message, int first) {
  con_text read;
  if (first < 1) return read;
  for (int packet = first; packet <= message.packets(); ++packet) {
    if (message.kind(packet) != con_kind_str) break;
    const byte_view payload =
        message.bytes().subspan(con_at(packet, con_byte::payload), con_payload_size);
    const auto nul = std::ranges::find(payload, std::uint8_t{0});
    read.text.append(text_of({payload.begin(), nul}));
    ++read.packets;
    if (nul != payload.end()) break;
  }
  return read;
}

namespace {

packed_range range_of(const con_message& message, std::size_t offset, unsigned flags) {
  const cell_address first{message.i16(offset), message.i16(offset + 2)};
  const cell_address last{message.i16(offset + 4), message.i16(offset + 6)};
  return range_normalize(packed_range{first, last, flags});
}

}  // namespace

packed_range con_read_range(const con_message& message, std::size_t offset) {
  return range_of(message, offset, message.u8(offset + 8) & 0x1f);
}

packed_range con_read_bare_range(const con_message& message, std::size_t offset) {
  return range_of(message, offset, 0);
}

packed_range con_range_set_flags(packed_range range, std::uint8_t flags) {
  return packed_range{range.first(), range.last(), flags & 0x1fU};
}

std::uint8_t con_range_flags(packed_range range) {
  return static_cast<std::uint8_t>(range.flags());
}
