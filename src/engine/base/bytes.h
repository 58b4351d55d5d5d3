#pragma once

// Little-endian binary data, as files and hosts exchange it.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace norvu::inline engine {

using byte_view = std::span<const std::uint8_t>;
using byte_buffer = std::vector<std::uint8_t>;

inline byte_view bytes_of(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view text_of(byte_view bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// A bounds-checked cursor over bytes that it does not own. A read that would pass the end gives
/// zero (or nothing), moves to the end and fails the reader for good, so a decoder reads a whole
/// record and asks `ok()` once.
class byte_reader {
 public:
  byte_reader() = default;
  explicit byte_reader(byte_view bytes) : bytes_{bytes} {}

  bool ok() const { return ok_; }
  bool at_end() const { return position_ == bytes_.size(); }
  std::size_t size() const { return bytes_.size(); }
  std::size_t position() const { return position_; }
  std::size_t remaining() const { return bytes_.size() - position_; }

  /// Declares the data bad, as a read past the end does.
  void fail() {
    ok_ = false;
    position_ = bytes_.size();
  }

  /// Moves to an offset from the start. A failed reader stays at the end.
  byte_reader& seek(std::size_t offset);
  void skip(std::size_t count) { bytes(count); }

  std::uint8_t u8() { return read<std::uint8_t>(); }
  std::uint16_t u16() { return read<std::uint16_t>(); }
  std::uint32_t u32() { return read<std::uint32_t>(); }
  std::uint64_t u64() { return read<std::uint64_t>(); }
  std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
  std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  double f64() { return std::bit_cast<double>(u64()); }

  byte_view bytes(std::size_t count) {
    if (count > remaining()) {
      fail();
      return {};
    }
    return bytes_.subspan(std::exchange(position_, position_ + count), count);
  }

  /// Everything not yet read.
  byte_view rest() { return bytes(remaining()); }

  /// Exactly `count` characters, NULs included.
  std::string_view text(std::size_t count) { return text_of(bytes(count)); }

  /// A field of `width` bytes, as the text before its first NUL.
  std::string_view padded_text(std::size_t width);

  /// The text up to the next NUL, which is consumed, or else up to the end.
  std::string_view terminated_text();

 private:
  template <typename Unsigned>
  Unsigned read() {
    std::uint64_t value = 0;
    const byte_view field = bytes(sizeof(Unsigned));
    for (std::size_t i = 0; i < field.size(); ++i) value |= std::uint64_t{field[i]} << (8 * i);
    return static_cast<Unsigned>(value);
  }

  byte_view bytes_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

/// Appends fields to a buffer of its own. An integer field takes the low bits of its argument, so
/// negative values come out in two's complement.
class byte_writer {
 public:
  byte_writer& u8(std::uint64_t value) { return append(value, 1); }
  byte_writer& u16(std::uint64_t value) { return append(value, 2); }
  byte_writer& u32(std::uint64_t value) { return append(value, 4); }
  byte_writer& u64(std::uint64_t value) { return append(value, 8); }
  byte_writer& f64(double value) { return u64(std::bit_cast<std::uint64_t>(value)); }

  byte_writer& bytes(byte_view bytes);
  byte_writer& zeros(std::size_t count);
  byte_writer& text(std::string_view text) { return bytes(bytes_of(text)); }
  byte_writer& terminated_text(std::string_view text) { return this->text(text).u8(0); }

  /// A field of `width` bytes: the text, cut or padded with NULs.
  byte_writer& padded_text(std::string_view text, std::size_t width);

  std::size_t size() const { return buffer_.size(); }
  byte_view view() const { return buffer_; }
  void clear() { buffer_.clear(); }

  /// Hands the buffer over and starts an empty one.
  byte_buffer take() { return std::exchange(buffer_, {}); }

 private:
  byte_writer& append(std::uint64_t value, std::size_t width);

  byte_buffer buffer_;
};

// Fields at fixed offsets of a packet. A field that does not lie inside it reads as 0; writing one
// is a programming error, which throws std::out_of_range.

std::int16_t msg_get_u16(byte_view bytes, std::size_t offset = 0);
std::uint32_t msg_get_u32(byte_view bytes, std::size_t offset = 0);
double msg_get_double(byte_view bytes, std::size_t offset = 0);

void msg_put_u16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint64_t value);
void msg_put_u32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint64_t value);
void msg_put_double(std::span<std::uint8_t> bytes, std::size_t offset, double value);

}  // namespace norvu::inline engine
