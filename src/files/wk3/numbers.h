#pragma once

#include <cstdint>

#include "engine/base/bytes.h"

namespace norvu::inline files {

/// A 10-byte extended float, rounded to the nearest double.
double wk3_read_extended(byte_reader& in);

/// The exact 10-byte form of a double.
void wk3_write_extended(byte_writer& out, double value);

/// A small number of a SMALLNUMCELL record or a formula constant.
double wk3_small_number(std::uint16_t word);

}  // namespace norvu::inline files
