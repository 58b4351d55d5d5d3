#pragma once

#include "engine/base/bytes.h"
#include "files/codec/job.h"
#include "files/excel/tables.h"

namespace norvu::inline files {

struct xls_reader {
  codec_job job;
  xls_tables tables;
};

/// Stores the cell of a BLANK (0x01), NUMBER (0x03), LABEL (0x04), BOOLERR (0x05), FORMULA
/// (0x06) or RK (0x7E) record.
/// A record that is cut short fails `body`, and whatever it held is left out.
void xls_read_cell(xls_reader& in, unsigned type, byte_reader& body);

/// The number that an RK field holds.
double xls_rk_value(std::uint32_t word);

}  // namespace norvu::inline files
