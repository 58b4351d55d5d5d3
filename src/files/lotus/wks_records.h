#pragma once

// The records of WKS and WK1 files, framed as every record file is; the first is BOF and the last
// EOF, which ends the file once its header is read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "files/codec/records.h"
#include "files/io/file_replacement.h"

namespace norvu::inline files {

enum class wks_version : std::uint16_t { wks = 0x0404, wk1 = 0x0406 };

namespace wks_type {
inline constexpr std::uint16_t bof = 0;
inline constexpr std::uint16_t eof = 1;
inline constexpr std::uint16_t window1 = 7;
inline constexpr std::uint16_t column_width = 8;
inline constexpr std::uint16_t name = 11;
inline constexpr std::uint16_t integer = 13;
inline constexpr std::uint16_t number = 14;
inline constexpr std::uint16_t label = 15;
inline constexpr std::uint16_t formula = 16;
inline constexpr std::uint16_t error_cell = 20;
inline constexpr std::uint16_t na_cell = 21;
inline constexpr std::uint16_t protection = 36;
}  // namespace wks_type

/// The largest body that is read or written.
inline constexpr std::size_t max_wks_body = 2063;
inline constexpr record_format wks_records{.max_body = max_wks_body, .end_type = wks_type::eof};

/// The version of a file that begins with a BOF record of either kind; none for any other.
std::optional<wks_version> wks_version_of(std::string_view start);

/// WK1 when the final component of the path ends in ".wk1" in any case; otherwise WKS.
wks_version wks_version_by_name(std::string_view path);

using wks_record = codec_record;

/// Writes records to a file being saved, from BOF to EOF.
class wks_record_writer {
 public:
  wks_record_writer(file_replacement& file, wks_version version);
  /// For a file that already has its BOF.
  explicit wks_record_writer(file_replacement& file) : file_{file} {}

  /// A body that is too long is a programming error; the callers keep within `max_wks_body`.
  void write(std::uint16_t type, const byte_writer& body);

  /// Writes EOF and puts the file in place; false after a failed write.
  [[nodiscard]] bool finish();

 private:
  file_replacement& file_;
};

}  // namespace norvu::inline files
