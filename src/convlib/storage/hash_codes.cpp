/*
 * Turns a key into a 32-bit code, the code into a slot number, and decides whether two keys are
 * the same. A lookup goes through these steps in order: `rt_hash_key_code` picks a formula by key
 * type, `rt_hash_slot_of` scales the result to the table's slots, and `rt_hash_keys_equal` then
 * compares the given key with the entries chained there. Different keys may share a code, so the
 * comparison has the last word. Nothing here changes the table.
 */
#include <cmath>
#include <cstring>
#include <string_view>

#include "convlib/storage/hash_record.h"

namespace norvu::inline convlib {

namespace {

constexpr std::string_view alphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#$%^&*()-_+=~`{}[]:;,.<>?/";

// Built at compile time. A character outside the alphabet keeps position 0, the same as 'a'.
constexpr std::array<std::uint32_t, 256> alphabet_positions = [] {
  std::array<std::uint32_t, 256> positions{};
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    positions[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint32_t>(i);
  }
  return positions;
}();

constexpr double golden = 0.6180339887;

double fraction(double value) {
  return value - std::floor(value);
}

std::uint32_t string_code(const char* text) {
  // Powers of 91, starting again after five characters. "ba" gives 1 * 1 + 0 * 91 = 1 and "ab"
  // gives 0 * 1 + 1 * 91 = 91; sums that grow too large wrap modulo 2^32.
  constexpr std::uint32_t weights[5] = {1, 91, 91 * 91, 91 * 91 * 91, 91u * 91 * 91 * 91};
  std::uint32_t code = 0;
  for (std::size_t i = 0; text[i] != '\0'; ++i) {
    code += alphabet_positions[static_cast<unsigned char>(text[i])] * weights[i % 5];
  }
  return code;
}

std::uint32_t byte_code(const void* key, std::size_t size) {
  const auto* bytes = static_cast<const signed char*>(key);
  std::uint32_t code = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // The bytes are signed, so 0xFF counts as -1 before the unsigned multiplication wraps it. The
    // shifts run 0, 7, 14, 21 and then repeat.
    code += static_cast<std::uint32_t>(bytes[i]) * (std::uint32_t{1} << (7 * (i % 4)));
  }
  return code;
}

std::uint32_t four_tag_code(const void* key) {
  std::uint32_t tags[4];
  std::memcpy(tags, key, sizeof tags);
  double sum = 0;
  for (int k = 0; k < 4; ++k) sum += fraction(tags[k] * golden) / (k + 1);
  // Each fraction is below 1, so the sum stays below 1 + 1/2 + 1/3 + 1/4 = 2.0833. Dividing by
  // 2.084 keeps the quotient under 1 and the product within 32 bits.
  return static_cast<std::uint32_t>(sum / 2.084 * 4294967295.0);
}

template <typename Word>
Word load(const void* key) {
  Word word;
  // Copied rather than read through a cast pointer, because a stored key may be unaligned: after
  // an 8-byte link and 4 bytes of data it starts at offset 12.
  std::memcpy(&word, key, sizeof word);
  return word;
}

template <typename Real>
bool near(const void* a, const void* b) {
  Real x[3];
  Real y[3];
  std::memcpy(x, a, sizeof x);
  std::memcpy(y, b, sizeof y);
  const Real dx = x[0] - y[0];
  const Real dy = x[1] - y[1];
  const Real dz = x[2] - y[2];
  // The squared distance is compared, so points less than 1e-10 apart count as equal.
  return dx * dx + dy * dy + dz * dz < 1e-20;
}

}  // namespace

std::size_t rt_hash_key_bytes(const rt_hash_table& table, const void* key) {
  if (table.key_type == rt_hash_string_key) return std::strlen(static_cast<const char*>(key)) + 1;
  return static_cast<std::size_t>(table.key_size);
}

std::uint32_t rt_hash_key_code(const rt_hash_table& table, const void* key) {
  switch (table.key_type) {
    case rt_hash_string_key: return string_code(static_cast<const char*>(key));
    case rt_hash_float3_key:
    case rt_hash_double3_key: return byte_code(key, static_cast<std::size_t>(table.key_size));
    case rt_hash_pointer_key: {
      const auto address = load<std::uint64_t>(key);
      return static_cast<std::uint32_t>(address ^ (address >> 32));
    }
    case rt_hash_tag4_key: return four_tag_code(key);
    default: return load<std::uint32_t>(key);
  }
}

bool rt_hash_keys_equal(const rt_hash_table& table, const void* stored, const void* given) {
  switch (table.key_type) {
    case rt_hash_string_key:
      return std::strcmp(static_cast<const char*>(stored), static_cast<const char*>(given)) == 0;
    case rt_hash_float3_key:
      return table.comparator != nullptr ? table.comparator(stored, given) == 0
                                         : near<float>(stored, given);
    case rt_hash_double3_key:
      return table.comparator != nullptr ? table.comparator(stored, given) == 0
                                         : near<double>(stored, given);
    default: return std::memcmp(stored, given, static_cast<std::size_t>(table.key_size)) == 0;
  }
}

std::int32_t rt_hash_slot_of(const rt_hash_table& table, std::uint32_t code) {
  // With 10 slots, code 1 gives 0.618 * 10, hence slot 6. The result depends on `slot_count`, so
  // entries must be placed anew whenever that changes.
  const auto slot = static_cast<std::int32_t>(table.slot_count * fraction(code * golden));
  return std::min(slot, table.slot_count - 1);
}

void rt_hash_copy_out(const rt_hash_table& table, rt_hash_entry* entry, rt_hash_copy& copy) {
  std::byte* const key = rt_hash_key_of(table, entry);
  std::memcpy(copy.key.data(), key, rt_hash_key_bytes(table, key));
  std::memcpy(copy.data.data(), rt_hash_data_of(entry), static_cast<std::size_t>(table.data_size));
}

}  // namespace norvu::inline convlib
