#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "channel/wire/packet.h"
#include "engine/base/bytes.h"
#include "engine/sheet/range.h"

namespace norvu::inline channel {

/// A complete message from a host: its n packets one after the other, packet k at (k-1) x 20.
/// A field that lies beyond the packets that came reads as 0, so a handler may read every field
/// of its layout without counting packets first.
class con_message {
 public:
  con_message() = default;
  /// `bytes` holds whole packets, at least one.
  explicit con_message(byte_buffer bytes) : bytes_{std::move(bytes)} {}

  byte_view bytes() const { return bytes_; }
  int packets() const { return static_cast<int>(bytes_.size() / con_packet_size); }
  std::uint8_t code() const { return u8(con_byte::code); }
  std::uint8_t receiver() const { return u8(con_byte::receiver); }

  // Offsets count from the start of the message: con_at(2, 4) is byte 4 of packet 2.
  std::uint8_t u8(std::size_t offset) const {
    return offset < bytes_.size() ? bytes_[offset] : std::uint8_t{0};
  }
  /// Rows and columns are read signed and checked by the operation.
  std::int16_t i16(std::size_t offset) const { return msg_get_u16(bytes_, offset); }
  std::uint16_t u16(std::size_t offset) const { return static_cast<std::uint16_t>(i16(offset)); }
  std::uint32_t u32(std::size_t offset) const { return msg_get_u32(bytes_, offset); }
  double f64(std::size_t offset) const { return msg_get_double(bytes_, offset); }

  /// Byte 3 of packet k; 0 for a packet that is not there.
  std::uint8_t kind(int packet) const { return u8(con_at(packet, con_byte::code)); }

 private:
  byte_buffer bytes_;
};

/// A text read from `Str` packets, and how many packets it took.
struct con_text {
  std::string text;
  int packets = 0;
};

/// The text that starts at packet `first` (counted from 1): the `Str` packets from there up to
/// the one holding a NUL, never beyond the message. No `Str` packet there gives an empty text
/// that takes no packets.
con_text con_read_text(const con_message& message, int first);

/// A range field at `offset`: four u16 (first row, first column, last row, last column) and the
/// flags byte. Normalised; invalid when a coordinate lies off the sheet.
packed_range con_read_range(const con_message& message, std::size_t offset);

/// The same four numbers with no flags byte after them.
packed_range con_read_bare_range(const con_message& message, std::size_t offset);

/// The five flag bits of a range field, as a `range_flag` set.
packed_range con_range_set_flags(packed_range range, std::uint8_t flags);

}  // namespace norvu::inline channel
