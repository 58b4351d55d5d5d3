#include "convlib/machine/conversion.h"

#include <algorithm>

#include "convlib/machine/charset_tables.h"

namespace norvu::inline convlib {

namespace {

bool same_formats(const mach_desc& a, const mach_desc& b) {
  return a.byte_order == b.byte_order && a.float_format == b.float_format &&
         a.double_format == b.double_format && a.charset == b.charset;
}

/// The first of entries 0..14 with the formats of `wanted`.
std::optional<int> matching_entry(const mach_desc& wanted) {
  for (int index = 0; index < mach_local_machine; ++index) {
    if (same_formats(*MACH_ask_machine(index), wanted)) return index;
  }
  return std::nullopt;
}

bool byte_orders_differ() {
  const mach_conversion& conversion = mach_current_conversion();
  return conversion.source.byte_order != conversion.target.byte_order;
}

template <int size>
std::int32_t reverse_items(std::int32_t n, void* buffer) {
  auto* bytes = static_cast<unsigned char*>(buffer);
  if (byte_orders_differ()) {
    for (std::int32_t i = 0; i < n; ++i) mach_reverse_bytes(bytes + i * size, size);
  }
  return n * size;
}

const std::array<unsigned char, 256>* character_table() {
  const mach_conversion& conversion = mach_current_conversion();
  if (conversion.source.charset == conversion.target.charset) return nullptr;
  return conversion.target.charset == mach_charset::ebcdic ? &ascii_to_ebcdic : &ebcdic_to_ascii;
}

void translate(const std::array<unsigned char, 256>& table, char& item) {
  item = static_cast<char>(table[static_cast<unsigned char>(item)]);
}

}  // namespace

mach_conversion& mach_current_conversion() {
  static mach_conversion conversion{*MACH_ask_machine(mach_local_machine),
                                    *MACH_ask_machine(mach_local_machine), mach_local_machine,
                                    mach_local_machine};
  return conversion;
}

void mach_reverse_bytes(unsigned char* item, int size) {
  std::reverse(item, item + size);
}

std::uint8_t MACH_set_conversion(const mach_desc* source, const mach_desc* target) {
  mach_conversion& conversion = mach_current_conversion();
  conversion.source = *source;
  conversion.target = *target;
  if (const auto found = matching_entry(*source)) conversion.source_index = *found;
  if (const auto found = matching_entry(*target)) conversion.target_index = *found;
  conversion.source.name = MACH_ask_machine(conversion.source_index)->name;
  conversion.target.name = MACH_ask_machine(conversion.target_index)->name;
  return same_formats(*source, *target) ? 0 : 1;
}

void MACH_get_conversion(mach_desc* source, mach_desc* target) {
  *source = mach_current_conversion().source;
  *target = mach_current_conversion().target;
}

void MACH_convert_char(char* item) {
  if (const auto* table = character_table()) translate(*table, *item);
}

std::int32_t MACH_convert_chars(std::int32_t n, char* buffer) {
  if (const auto* table = character_table()) {
    std::for_each(buffer, buffer + n, [table](char& item) { translate(*table, item); });
  }
  return n;
}

void MACH_convert_string(char* text) {
  if (const auto* table = character_table()) {
    for (; *text != '\0'; ++text) translate(*table, *text);
  }
}

void MACH_convert_short(void* item) {
  reverse_items<2>(1, item);
}

std::int32_t MACH_convert_shorts(std::int32_t n, void* buffer) {
  return reverse_items<2>(n, buffer);
}

void MACH_convert_int(void* item) {
  reverse_items<4>(1, item);
}

std::int32_t MACH_convert_ints(std::int32_t n, void* buffer) {
  return reverse_items<4>(n, buffer);
}

}  // namespace norvu::inline convlib
