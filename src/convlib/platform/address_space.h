#pragma once

// One reserved range of address space from which memory is committed and given back. Everything
// in it lies within 2^31 bytes of its base, so that 32-bit offsets from the base can link blocks.

#include <cstddef>
#include <cstdint>

namespace norvu::inline convlib {

/// The base of the range, reserving it on first use; null when the system refuses.
std::byte* address_space_base();

inline constexpr std::size_t address_space_size = std::size_t{1} << 31;

/// Makes `size` bytes at `offset` of the range readable, writable and zero.
bool address_space_commit(std::size_t offset, std::size_t size);

/// Gives the pages back to the system; the range stays reserved.
bool address_space_decommit(std::size_t offset, std::size_t size);

}  // namespace norvu::inline convlib
