#pragma once

#include "engine/base/bytes.h"
#include "files/codec/job.h"
#include "files/wk3/layout.h"

namespace norvu::inline files {

struct wk3_reader {
  codec_job job;
  wk3_layout layout;
};

/// Stores the cell of a record of type 20 (ERRCELL) to 25 (FORMULACELL).
void wk3_read_cell(wk3_reader& in, unsigned type, byte_reader body);

}  // namespace norvu::inline files
