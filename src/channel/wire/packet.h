#pragma once

// The unit of transfer: the 20 data bytes of one client message.

#include <array>
#include <cstddef>
#include <cstdint>

namespace norvu::inline channel {

using con_packet = std::array<std::uint8_t, 20>;

inline constexpr std::size_t con_packet_size = 20;
inline constexpr std::size_t con_payload_size = 16;
/// A message counts its packets in one byte.
inline constexpr int con_max_packets = 255;
/// Channel 0 is the handshake; hosts are on 1..63.
inline constexpr int con_channel_count = 64;

/// The header bytes of every packet.
namespace con_byte {
inline constexpr std::size_t receiver = 0;
inline constexpr std::size_t number = 1;  ///< k, counted from 1
inline constexpr std::size_t count = 2;   ///< n
inline constexpr std::size_t code = 3;
inline constexpr std::size_t payload = 4;
}  // namespace con_byte

/// The channel that a packet's receiver byte names: a receiver counts only its low 6 bits.
constexpr int con_receiver_channel(std::uint8_t receiver) {
  constexpr unsigned channel_bits = 0x3f;
  return static_cast<int>(receiver & channel_bits);
}

/// Byte 3 of a packet after the first: a chunk of text, or a value of a call.
inline constexpr std::uint8_t con_kind_str = 40;
inline constexpr std::uint8_t con_kind_arg = 0;

/// The offset within a message of byte `byte` of packet `packet` (counted from 1), as the
/// layouts write "packet k [b]".
constexpr std::size_t con_at(int packet, std::size_t byte) {
  return static_cast<std::size_t>(packet - 1) * con_packet_size + byte;
}

}  // namespace norvu::inline channel
