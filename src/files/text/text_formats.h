#pragma once

// The formats of Import Data and Export Data, each with the end of its files' names.

#include <string_view>

#include "files/text/export.h"
#include "files/text/import.h"

namespace norvu::inline files {

/// Such as ".csv".
std::string_view text_format_extension(import_kind kind);
std::string_view text_format_extension(export_kind kind);

}  // namespace norvu::inline files
