#pragma once

// The record layer of the Lotus and Excel files: a u16 type, a u16 body length and the body, all
// little-endian.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/bytes.h"

namespace norvu::inline files {

class file_replacement;
struct codec_job;

/// The largest body that the readers and writers handle.
inline constexpr std::size_t max_record_body = 2080;

struct codec_record {
  std::uint16_t type = 0;
  byte_view body;
  std::size_t position = 0;  ///< of its header in the file
};

/// Walks the records of a whole file held in memory.
class record_stream {
 public:
  explicit record_stream(byte_view file) : file_{file} {}

  /// None at the end of the file, and for a record that is cut short or too long; `broken` tells
  /// the two apart.
  std::optional<codec_record> next();
  bool broken() const { return broken_; }

 private:
  byte_reader file_;
  bool broken_ = false;
};

/// Writes records to a file being saved. False, and nothing written, for a body that is too long.
bool record_write(file_replacement& file, std::uint16_t type, byte_view body);

/// Writes a file's records in order, each traced under the job with its offset; a failed write
/// is the job's error.
struct traced_record_writer {
  codec_job& job;
  file_replacement& file;
  std::string_view (*name_of)(unsigned type);
  std::size_t position = 0;

  void record(std::uint16_t type, const byte_writer& body);
};

}  // namespace norvu::inline files
