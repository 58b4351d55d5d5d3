#include "engine/base/bytes.h"

#include <stdexcept>

namespace norvu::inline engine {

namespace {

void store(std::span<std::uint8_t> bytes, std::size_t offset, std::uint64_t value,
           std::size_t width) {
  if (offset > bytes.size() || width > bytes.size() - offset) {
    throw std::out_of_range{"field outside its record"};
  }
  for (std::uint8_t& byte : bytes.subspan(offset, width)) {
    byte = static_cast<std::uint8_t>(value);
    value >>= 8;
  }
}

std::string_view before_nul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

byte_reader& byte_reader::seek(std::size_t offset) {
  if (ok_ && offset <= bytes_.size()) {
    position_ = offset;
  } else {
    fail();
  }
  return *this;
}

std::string_view byte_reader::padded_text(std::size_t width) {
  return before_nul(text(width));
}

std::string_view byte_reader::terminated_text() {
  const std::string_view found = before_nul(text_of(bytes_.subspan(position_)));
  skip(found.size());
  if (!at_end()) skip(1);
  return found;
}

byte_writer& byte_writer::append(std::uint64_t value, std::size_t width) {
  zeros(width);
  store(buffer_, size() - width, value, width);
  return *this;
}

byte_writer& byte_writer::bytes(byte_view bytes) {
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  return *this;
}

byte_writer& byte_writer::zeros(std::size_t count) {
  buffer_.resize(size() + count);
  return *this;
}

byte_writer& byte_writer::padded_text(std::string_view text, std::size_t width) {
  const std::string_view kept = text.substr(0, width);
  return this->text(kept).zeros(width - kept.size());
}

std::int16_t msg_get_u16(byte_view bytes, std::size_t offset) {
  return byte_reader{bytes}.seek(offset).i16();
}

std::uint32_t msg_get_u32(byte_view bytes, std::size_t offset) {
  return byte_reader{bytes}.seek(offset).u32();
}

double msg_get_double(byte_view bytes, std::size_t offset) {
  return byte_reader{bytes}.seek(offset).f64();
}

void msg_put_u16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint64_t value) {
  store(bytes, offset, value, sizeof(std::uint16_t));
}

void msg_put_u32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint64_t value) {
  store(bytes, offset, value, sizeof(std::uint32_t));
}

void msg_put_double(std::span<std::uint8_t> bytes, std::size_t offset, double value) {
  store(bytes, offset, std::bit_cast<std::uint64_t>(value), sizeof value);
}

}  // namespace norvu::inline engine
