#pragma once

// Words, bytes and bits for callers that pass every argument by address. An index or an offset
// counts from 0, a position from 1.

#include <cstdint>

namespace norvu::inline convlib {

extern "C" {

/// Copy first to last, so a target just above its source repeats the first items.
void movi_(const int* n, const std::int32_t* source, std::int32_t* target);
void movl_(const int* n, const std::int32_t* source, std::int32_t* target);
void movch_(const int* n, const void* source, const int* source_offset, void* target,
            const int* target_offset);

/// Copies 8-byte values; the areas may overlap.
void movf_(const int* n, const void* source, void* target);

/// Fill with blanks.
void movbl_(const int* n, void* buffer);
void movblx_(const int* n, void* buffer, const int* offset);

void xlas_(void* buffer, const int* index, const char* character);
void bytst_(void* buffer, const int* index, const int* byte);

/// Fetch a byte as 0..255; `xlsau_` in upper case.
void xlsa_(const void* buffer, const int* index, int* byte);
void bytld_(const void* buffer, const int* index, int* byte);
void xlsau_(const void* buffer, const int* index, int* byte);

/// Copies `n` bytes of a character value, with zero bytes past its length.
void xlcs_(const char* value, const int* n, void* buffer, int value_length);

/// Set, clear and test bit `n` of an array of words.
void mbtst_(std::uint32_t* bits, const int* n);
void mbtcl_(std::uint32_t* bits, const int* n);
int mbtts_(const std::uint32_t* bits, const int* n);

/// Insert and extract the field of `width` bits from bit `position` up, cut off at bit 31.
std::uint32_t ibin_(const std::uint32_t* word, const int* position, const int* width,
                    const std::uint32_t* value);
std::uint32_t ibex_(const std::uint32_t* word, const int* position, const int* width);
std::uint32_t ibex42_(const std::uint32_t* word, const int* position, const int* width);

std::uint32_t lor_(const std::uint32_t* a, const std::uint32_t* b);
std::uint32_t land_(const std::uint32_t* a, const std::uint32_t* b);

/// The difference of the first unequal pair of bytes, or 0; `cmbytu_` ignores case.
int cmbyt_(const int* n, const void* a, const int* position_a, const void* b,
           const int* position_b);
int cmbytu_(const int* n, const void* a, const int* position_a, const void* b,
            const int* position_b);

/// 1 when the two ranges have one length and are equal but for case.
int xlcmpu_(const int* n, const void* a, const int* offset_a, const int* m, const void* b,
            const int* offset_b);
}

}  // namespace norvu::inline convlib
