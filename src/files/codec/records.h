#pragma once

// The record layer of the Lotus and Excel files: a u16 type, a u16 body length and the body, all
// little-endian. The formats differ only in what `record_format` says.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/bytes.h"

namespace norvu::inline files {

class file_replacement;
struct codec_job;

/// How one format frames its records.
struct record_format {
  /// The largest body that is read or written.
  std::size_t max_body = 0;
  /// A record of this type ends the file as soon as its header is read, and a file that ends
  /// without one is broken. Without it, the file ends with its last whole record.
  std::optional<std::uint16_t> end_type;
};

/// The largest body of WK3, its companion file and XLS.
inline constexpr std::size_t max_record_body = 2080;
inline constexpr record_format codec_records{.max_body = max_record_body, .end_type = std::nullopt};

struct codec_record {
  std::uint16_t type = 0;
  byte_view body;
  std::size_t position = 0;  ///< of its header in the file
};

/// Walks the records of a whole file held in memory.
class record_stream {
 public:
  record_stream(byte_view file, const record_format& format) : file_{file}, format_{format} {}

  /// None at the end of the file, and for a record that is cut short or too long; `broken` tells
  /// the two apart.
  std::optional<codec_record> next();
  bool broken() const { return broken_; }

  /// How many bytes have been read; the header of the record that ended the file is counted, its
  /// body is not.
  std::size_t position() const { return file_.position(); }

 private:
  byte_reader file_;
  record_format format_;
  bool ended_ = false;
  bool broken_ = false;
};

/// Writes records to a file being saved. False, and nothing written, for a body that is too long
/// for the format.
bool record_write(file_replacement& file, const record_format& format, std::uint16_t type,
                  byte_view body);

/// Writes a WK3 or XLS file's records in order, each traced under the job with its offset; a failed
/// write is the job's error.
struct traced_record_writer {
  codec_job& job;
  file_replacement& file;
  std::string_view (*name_of)(unsigned type);
  std::size_t position = 0;

  void record(std::uint16_t type, const byte_writer& body);
};

}  // namespace norvu::inline files
