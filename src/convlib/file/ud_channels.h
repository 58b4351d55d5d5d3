#pragma once

// The platform channels: one per open file, listing or standard stream, 20 at most.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "convlib/file/cfi_types.h"
#include "convlib/platform/posix_shims.h"

namespace norvu::inline convlib {

/// Bits of a listing's options word.
namespace listing_option {
inline constexpr unsigned files_only_pattern = 0x0400, pattern_argument = 0x0800,
                          pattern_from_spec = 0x1000, names_only = 0x2000, under_another = 0x8000;
}

/// The mode of `udOpen`: the access code plus 16 times the channel type.
inline constexpr int ud_keep_header = 0x100;

struct udfcb {
  channel_type type = channel_type::none;
  int access = 0;         ///< 1..7; for listings the options word
  int record_length = 0;  ///< of a record channel; 0 for variable records
  int fd = -1;
  FILE* stream = nullptr;
  bool standard_stream = false;
  posix::directory dir;
  std::shared_ptr<const std::string> pattern;  ///< shared with listings opened under this one
  std::string spec;  ///< the system's name of the file; the printer for print channels
  std::optional<std::string> temp_spec;  ///< the new version, or the print file
  std::string replaced;                  ///< the file a new version replaces
  bool print = false;
};

/// The channel, or null when `channel` is no open platform channel.
udfcb* ud_channel(int channel);

/// The lowest free slot with a fresh control block, or -22.
int udAlcChn();
void udFcbInit(udfcb& fcb, channel_type type, int access);
/// Returns the slot to the free state.
void ud_release(int channel);

/// Channel number, or a negative status; `spec_out` gets the full specification.
int udOpen(std::string_view spec, int mode, int type, ud_hdr& header, std::string& spec_out);
int udClose(int channel, bool discard);
/// Bytes read (a record's or a line's length), or a negative status; -23 at the end.
int udRead(int channel, int size, void* buffer);
int udWrite(int channel, int n, const void* data);
int udSeek(int channel, std::int64_t position);
std::int64_t udNote(int channel);

/// Opens an existing regular file of this user, or creates it, never through a link; the file is
/// emptied. The descriptor, or -1 with errno set.
int ud_open_private(const std::string& path);

}  // namespace norvu::inline convlib
