#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/sheet_id.h"

namespace norvu::inline files {

/// The formats in which a whole sheet is kept.
enum class file_type { nv2, wk1, wks, nv3, xls, wk3 };

/// What is known of a path, or what is asked about it.
enum class file_info_bits : unsigned {
  none = 0,
  directory = 1,
  readable = 2,
  writable = 4,
  nv3 = 8,
  nv2 = 16,
  wks = 32,
  wk1 = 64,
  xls = 128,
  wk3 = 256,
  any_content = nv3 | nv2 | wks | wk1 | xls | wk3,
};

constexpr file_info_bits operator|(file_info_bits a, file_info_bits b) {
  return static_cast<file_info_bits>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Whether the two have a bit in common.
constexpr bool has_any(file_info_bits bits, file_info_bits wanted) {
  return (static_cast<unsigned>(bits) & static_cast<unsigned>(wanted)) != 0;
}

/// Runs the tests that `wanted` names and returns what was found true; `none` for a path that does
/// not exist. `directory` is always tested, and `readable` along with any content. At most one
/// content bit comes back; asking for either of `wks` and `wk1` may give the other.
file_info_bits file_info(const std::string& path, file_info_bits wanted);

/// By the end of the name, in either case.
std::optional<file_type> file_type_by_extension(std::string_view path);

/// The end of the names of its files, such as ".nv3".
std::string_view file_type_extension(file_type type);

/// By the extension or, failing that, by the content.
std::optional<file_type> file_type_detect(const std::string& path);

/// Whether the file's content is of this type. If not, says why in the sheet's error dialog.
bool file_check_type(sheet_id sheet, const std::string& path, file_type type);

/// Fills a new, empty sheet. False after a report; what was read stays.
bool file_read_sheet(sheet_id sheet, const std::string& path, file_type type);

/// Saves the sheet. False after a report.
bool file_write_sheet(sheet_id sheet, const std::string& path, file_type type);

}  // namespace norvu::inline files
