#include "convlib/support/word_utilities.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace norvu::inline convlib {

namespace {

constexpr unsigned word_bits = 32;

const unsigned char* bytes_at(const void* buffer, int offset) {
  return static_cast<const unsigned char*>(buffer) + offset;
}

unsigned char* bytes_at(void* buffer, int offset) {
  return static_cast<unsigned char*>(buffer) + offset;
}

template <typename Item>
void copy_forward(int n, const Item* source, Item* target) {
  for (int i = 0; i < n; ++i) target[i] = source[i];
}

std::uint32_t bit_in_word(int n) {
  return std::uint32_t{1} << (n % word_bits);
}

/// The low bits that a field at `position` (at most 32) can hold.
std::uint32_t field_mask(unsigned position, int width) {
  const unsigned bits = std::min(static_cast<unsigned>(width), word_bits - position);
  return static_cast<std::uint32_t>((std::uint64_t{1} << bits) - 1);
}

template <typename Fold>
int compare_bytes(int n, const unsigned char* a, const unsigned char* b, Fold fold) {
  for (int i = 0; i < n; ++i) {
    if (const int difference = fold(a[i]) - fold(b[i]); difference != 0) return difference;
  }
  return 0;
}

}  // namespace

void movi_(const int* n, const std::int32_t* source, std::int32_t* target) {
  copy_forward(*n, source, target);
}

void movl_(const int* n, const std::int32_t* source, std::int32_t* target) {
  copy_forward(*n, source, target);
}

void movch_(const int* n, const void* source, const int* source_offset, void* target,
            const int* target_offset) {
  copy_forward(*n, bytes_at(source, *source_offset), bytes_at(target, *target_offset));
}

void movf_(const int* n, const void* source, void* target) {
  if (*n > 0) std::memmove(target, source, *n * sizeof(double));
}

void movbl_(const int* n, void* buffer) {
  std::fill_n(bytes_at(buffer, 0), *n, ' ');
}

void movblx_(const int* n, void* buffer, const int* offset) {
  movbl_(n, bytes_at(buffer, *offset));
}

void xlas_(void* buffer, const int* index, const char* character) {
  *bytes_at(buffer, *index) = static_cast<unsigned char>(*character);
}

void bytst_(void* buffer, const int* index, const int* byte) {
  *bytes_at(buffer, *index) = static_cast<unsigned char>(*byte);
}

void xlsa_(const void* buffer, const int* index, int* byte) {
  *byte = *bytes_at(buffer, *index);
}

void bytld_(const void* buffer, const int* index, int* byte) {
  xlsa_(buffer, index, byte);
}

void xlsau_(const void* buffer, const int* index, int* byte) {
  *byte = std::toupper(*bytes_at(buffer, *index));
}

void xlcs_(const char* value, const int* n, void* buffer, int value_length) {
  for (int i = 0; i < *n; ++i) *bytes_at(buffer, i) = i < value_length ? *bytes_at(value, i) : 0;
}

void mbtst_(std::uint32_t* bits, const int* n) {
  bits[*n / word_bits] |= bit_in_word(*n);
}

void mbtcl_(std::uint32_t* bits, const int* n) {
  bits[*n / word_bits] &= ~bit_in_word(*n);
}

int mbtts_(const std::uint32_t* bits, const int* n) {
  return (bits[*n / word_bits] & bit_in_word(*n)) != 0;
}

std::uint32_t ibin_(const std::uint32_t* word, const int* position, const int* width,
                    const std::uint32_t* value) {
  const unsigned shift = std::min(static_cast<unsigned>(*position), word_bits - 1);
  const std::uint32_t mask = field_mask(shift, *width) << shift;
  return ((*value << shift) & mask) | (*word & ~mask);
}

std::uint32_t ibex_(const std::uint32_t* word, const int* position, const int* width) {
  const auto shift = static_cast<unsigned>(*position);
  return shift >= word_bits ? 0 : (*word >> shift) & field_mask(shift, *width);
}

std::uint32_t ibex42_(const std::uint32_t* word, const int* position, const int* width) {
  return ibex_(word, position, width);
}

std::uint32_t lor_(const std::uint32_t* a, const std::uint32_t* b) {
  return *a | *b;
}

std::uint32_t land_(const std::uint32_t* a, const std::uint32_t* b) {
  return *a & *b;
}

int cmbyt_(const int* n, const void* a, const int* position_a, const void* b,
           const int* position_b) {
  return compare_bytes(*n, bytes_at(a, *position_a - 1), bytes_at(b, *position_b - 1),
                       [](int byte) { return byte; });
}

int cmbytu_(const int* n, const void* a, const int* position_a, const void* b,
            const int* position_b) {
  return compare_bytes(*n, bytes_at(a, *position_a - 1), bytes_at(b, *position_b - 1),
                       [](int byte) { return std::toupper(byte); });
}

int xlcmpu_(const int* n, const void* a, const int* offset_a, const int* m, const void* b,
            const int* offset_b) {
  const int position_a = *offset_a + 1;
  const int position_b = *offset_b + 1;
  return *n == *m && cmbytu_(n, a, &position_a, b, &position_b) == 0;
}

}  // namespace norvu::inline convlib
