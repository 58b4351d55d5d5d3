#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "channel/wire/con_op.h"
#include "channel/wire/packet.h"
#include "engine/sheet/range.h"

namespace norvu::inline channel {

/// A message to a host, built packet by packet. Offsets are those of the layouts: con_at(2, 4) is
/// byte 4 of packet 2. Bytes that are not written are 0; k and n are filled in by `packets`, the
/// receiver byte by the sender.
class con_outgoing {
 public:
  explicit con_outgoing(con_op code);

  con_op code() const { return code_; }
  int size() const { return static_cast<int>(packets_.size()); }

  /// Adds a packet whose byte 3 is `kind`; by default the message's own code.
  con_outgoing& add_packet();
  con_outgoing& add_packet(std::uint8_t kind);

  // The field must lie in a packet that has been added.
  con_outgoing& put_u8(std::size_t offset, std::uint64_t value);
  con_outgoing& put_u16(std::size_t offset, std::uint64_t value);
  con_outgoing& put_u32(std::size_t offset, std::uint64_t value);
  con_outgoing& put_double(std::size_t offset, double value);
  /// `length` bytes of the text from `offset`, cut or padded with NULs.
  con_outgoing& put_text(std::size_t offset, std::string_view text, std::size_t length);
  /// A range field: four u16 and, unless `with_flags` is false, its flags byte.
  con_outgoing& put_range(std::size_t offset, packed_range range, bool with_flags = true);

  /// Appends the text as L/16+1 `Str` packets; the last holds its NUL. A text that would take
  /// the message past 255 packets is cut to fit.
  con_outgoing& add_text(std::string_view text);

  /// How many bytes of text still fit behind the packets added so far.
  std::size_t text_room() const;

  /// The packets with k and n filled in.
  std::vector<con_packet> packets() const;

 private:
  std::span<std::uint8_t> field(std::size_t offset, std::size_t width);

  con_op code_;
  std::vector<con_packet> packets_;
};

/// The number of `Str` packets a text of this length takes.
constexpr int con_text_packets(std::size_t length) {
  return static_cast<int>(length / con_payload_size) + 1;
}

}  // namespace norvu::inline channel
