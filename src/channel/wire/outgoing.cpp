/*
 * Builds a message packet by packet: the constructor adds the first, the `put_` methods write into
 * packets already added, and `add_text` appends packets of text. Packet numbers and the count are
 * filled in by `packets()`, since the total is not known earlier.
 */
#include "channel/wire/outgoing.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/base/bytes.h"

namespace norvu::inline channel {

con_outgoing::con_outgoing(con_op code) : code_{code} {
  add_packet();
}

con_outgoing& con_outgoing::add_packet() {
  return add_packet(con_code(code_));
}

con_outgoing& con_outgoing::add_packet(std::uint8_t kind) {
  // The number and the count take one byte each, which sets the limit.
  if (size() == con_max_packets) throw std::length_error("a message has at most 255 packets");
  con_packet& packet = packets_.emplace_back();
  packet[con_byte::code] = kind;
  return *this;
}

// Finds the packet and the place in it: offset 24 is byte 4 of the second packet. A field may not
// touch the header or run into the next packet, so four bytes at byte 17 throw, as 17 + 4 is more
// than 20.
std::span<std::uint8_t> con_outgoing::field(std::size_t offset, std::size_t width) {
  const std::size_t packet = offset / con_packet_size;
  const std::size_t within = offset % con_packet_size;
  if (packet >= packets_.size() || within < con_byte::payload || within + width > con_packet_size) {
    throw std::out_of_range("a field outside the payload of the packets added");
  }
  return std::span{packets_[packet]}.subspan(within, width);
}

con_outgoing& con_outgoing::put_u8(std::size_t offset, std::uint64_t value) {
  // Only the low eight bits are kept: 300 is stored as 44.
  field(offset, 1)[0] = static_cast<std::uint8_t>(value);
  return *this;
}

con_outgoing& con_outgoing::put_u16(std::size_t offset, std::uint64_t value) {
  msg_put_u16(field(offset, 2), 0, value);
  return *this;
}

con_outgoing& con_outgoing::put_u32(std::size_t offset, std::uint64_t value) {
  msg_put_u32(field(offset, 4), 0, value);
  return *this;
}

con_outgoing& con_outgoing::put_double(std::size_t offset, double value) {
  msg_put_double(field(offset, 8), 0, value);
  return *this;
}

con_outgoing& con_outgoing::put_text(std::size_t offset, std::string_view text,
                                     std::size_t length) {
  const std::span<std::uint8_t> bytes = field(offset, length);
  // Clears what an earlier text left behind. A text as long as the field or longer fills it
  // without a NUL.
  std::ranges::fill(bytes, std::uint8_t{0});
  std::ranges::copy(bytes_of(text.substr(0, length)), bytes.begin());
  return *this;
}

con_outgoing& con_outgoing::put_range(std::size_t offset, packed_range range, bool with_flags) {
  put_u16(offset, static_cast<std::uint16_t>(range.first_row()));
  put_u16(offset + 2, static_cast<std::uint16_t>(range.first_col()));
  put_u16(offset + 4, static_cast<std::uint16_t>(range.last_row()));
  put_u16(offset + 6, static_cast<std::uint16_t>(range.last_col()));
  if (with_flags) put_u8(offset + 8, range.flags());
  return *this;
}

std::size_t con_outgoing::text_room() const {
  const int packets_left = con_max_packets - size();
  if (packets_left < 1) return 0;
  // One byte is held back for the closing NUL.
  return static_cast<std::size_t>(packets_left) * con_payload_size - 1;
}

con_outgoing& con_outgoing::add_text(std::string_view text) {
  text = text.substr(0, text_room());
  const int count = con_text_packets(text.size());
  for (int i = 0; i < count; ++i) {
    add_packet(con_kind_str);
    const std::string_view chunk =
        text.substr(std::min(text.size(), i * con_payload_size), con_payload_size);
    std::ranges::copy(bytes_of(chunk), packets_.back().begin() + con_byte::payload);
  }
  return *this;
}

std::vector<con_packet> con_outgoing::packets() const {
  // Numbering is done on a copy, so more packets can be added afterwards and numbered afresh.
  // Three packets become 1, 2 and 3, each with count 3.
  std::vector<con_packet> numbered = packets_;
  for (std::size_t k = 0; k < numbered.size(); ++k) {
    numbered[k][con_byte::number] = static_cast<std::uint8_t>(k + 1);
    numbered[k][con_byte::count] = static_cast<std::uint8_t>(numbered.size());
  }
  return numbered;
}

}  // namespace norvu::inline channel
