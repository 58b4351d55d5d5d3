#pragma once

// The records that callers of the file interface pass by address, and the interface's status
// codes. The layouts are fixed: programs that take every argument by address fill them in place.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace norvu::inline convlib {

inline constexpr int cfi_spec_capacity = 132;
inline constexpr int cfi_name_capacity = 30;
inline constexpr int cfi_channel_count = 20;
inline constexpr int cfi_block = 512;

/// A file specification: a length 0..132 and that many characters, not terminated.
struct counted_spec {
  std::int32_t length;
  char text[cfi_spec_capacity];
};

/// The simple name of a directory entry: a length 0..30.
struct counted_name {
  std::int32_t length;
  char text[32];
};

struct counted_short {
  std::int32_t length;
  char text[16];
};

/// A day counted from 1 January 1970 as day 3, and a time in units of six seconds.
struct ud_date {
  std::int32_t day;
  std::int32_t time;
};

/// Bits of `ud_hdr::valid`: which fields hold values, or are asked for.
namespace hdr_bit {
inline constexpr std::uint32_t owner = 0x01, protection = 0x02, header_word = 0x04, size = 0x08,
                               dates = 0x10, text1 = 0x20, text2 = 0x40, machine = 0x80;
}

struct ud_hdr {
  counted_name name;
  std::int32_t file_type;
  std::uint32_t valid;
  std::int32_t block_size;
  std::uint32_t size;
  std::uint32_t header_word;
  counted_short owner;
  counted_short protection;
  ud_date dates[3];  ///< creation, last modification, last access
  std::uint32_t machine;
  char reserved[12];
  counted_spec text1;
  counted_spec text2;
};

enum class channel_type : int {
  none = 0,
  stream = 1,
  text = 2,
  block = 3,
  record = 4,
  listing = 5
};

namespace access_code {
inline constexpr int read = 1, create = 2, new_version = 3, append = 4, update = 5, print = 6,
                     temporary = 7;
}

inline constexpr int directory_file_type = 100;

/// The statuses of the file interface; each is the error number 1020000 - code.
namespace cfi {
inline constexpr int not_found = -1, open_for_read = -2, already_exists = -4, invalid_name = -5,
                     cannot_set_directory = -7, no_read_access = -9, no_write_access = -10,
                     not_a_directory = -21, not_open = -14, too_many_open = -22, end_of_file = -23,
                     invalid_format = -38, directory_not_found = -42, system_error = -59,
                     conversion_error = -96, disk_full = -120, bad_parameter = -121,
                     out_of_memory = -122, invalid_request = -123, parameter_too_big = -143,
                     not_a_part_file = -150, unexpected_end = -157, counted_too_long = -162,
                     name_out_of_range = -171, spec_out_of_range = -172, invalid_open_mode = -174,
                     cannot_get_process = -178, cannot_set_status = -179, cannot_get_status = -180,
                     operation_failed = -181, illegal_format = -182, pre_v9_part_file = -183;
}

inline constexpr int cfi_error_base = 1020000;

/// The text of a counted record, or nothing when its length lies outside 0..capacity.
template <typename Counted>
std::optional<std::string_view> counted_view(const Counted& record) {
  if (record.length < 0 || record.length > static_cast<std::int32_t>(sizeof record.text)) {
    return std::nullopt;
  }
  return std::string_view{record.text, static_cast<std::size_t>(record.length)};
}

/// The text of a specification, or nothing when it is longer than 132 characters.
inline std::optional<std::string_view> spec_view(const counted_spec& spec) {
  return counted_view(spec);
}

/// Stores `text` cut to the record's capacity.
template <typename Counted>
void counted_store(Counted& record, std::string_view text) {
  const std::size_t n = std::min(text.size(), sizeof record.text);
  text.copy(record.text, n);
  record.length = static_cast<std::int32_t>(n);
}

inline counted_spec make_spec(std::string_view text) {
  counted_spec spec{};
  counted_store(spec, text);
  return spec;
}

}  // namespace norvu::inline convlib
