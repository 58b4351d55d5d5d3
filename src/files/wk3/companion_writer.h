#pragma once

#include "engine/base/sheet_id.h"

namespace norvu::inline files {

class file_replacement;
struct codec_job;

/// Writes the format file of a WK3 worksheet: fonts, colours, styles and row heights.
void fm3_write(codec_job& job, file_replacement& file);

}  // namespace norvu::inline files
