#pragma once

// The numbered channels of the file interface and the buffered byte stream of stream channels.
// Every transfer happens at the exact byte position it names.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "convlib/file/cfi_types.h"

namespace norvu::inline convlib {

namespace fcb_flag {
inline constexpr unsigned unwritten = 0x02, writable = 0x04, marked = 0x08, keep_last_block = 0x20;
}

inline constexpr int stream_buffer_default = 4096;
inline constexpr int default_record_length = 132;
/// Stream positions are 32-bit: files reach at most this size.
inline constexpr std::int64_t largest_stream = 0x7FFFFFFF;

struct fm_fcb {
  channel_type type = channel_type::none;
  int channel = -1;
  unsigned device_class = 2;
  int access = 0;  ///< listings: the listing options
  int file_type = 0;
  int record_attr = 105;
  int block_size = cfi_block;
  unsigned flags = 0;
  std::vector<unsigned char> buffer;  ///< its size is the buffer size
  std::size_t cur = 0;                ///< the current byte in the buffer
  std::size_t valid = 0;              ///< the end of the valid bytes
  int record_length = default_record_length;
  int ud_channel = -1;
  std::int64_t position = 0;      ///< of the stream
  std::int64_t buf_position = 0;  ///< of the buffer's first byte
  std::int64_t ud_position = -1;  ///< of the platform handle, -1 when unknown
  std::int64_t end_of_data = 0;
  int status = 0;  ///< 0 or a sticky negative status
  int parent = -1;
  ud_date dates[3] = {};
  std::string spec;
  std::string spec_at_open;
  bool block_transferred = false;
};

/// The control block of an open channel, or null.
fm_fcb* fm_channel(int channel);
/// The control block when `channel` is open with this type, or null.
fm_fcb* fm_channel_of(int channel, channel_type type);

/// Fills the table with free slots; the interface counts as set up from then on.
void fmInit();
int fmAlcChn();
void fmFcbInit(fm_fcb& fcb, unsigned device_class, int access, channel_type type);

/// `type` may carry 16: the platform layer then leaves the header alone.
int fmOpen(std::string_view spec, int access, int file_type, int type, ud_hdr& header);
int fmClose(fm_fcb& fcb, bool discard);
int fmDirClose(fm_fcb& fcb);
/// Closes every channel: unmarked ones with discard, marked ones (only with `all`) with keep.
int fmReset(bool all);
void FM_print_channel_users(FILE* stream);

/// The number of the listing opened at the new slot, taking over a platform listing.
int fm_adopt_listing(int ud_listing, int options, const std::string& spec, int parent);

int fmRead(int channel, std::int64_t bytes, void* buffer);
int fmWrite(int channel, std::int64_t bytes, const void* buffer);
/// Moves forward by `bytes`.
int fmSkip(int channel, std::int64_t bytes);
int fmSeek(fm_fcb& fcb, std::int64_t position);
int fmFlush(fm_fcb& fcb);
/// Bytes moved, or a negative status that becomes the channel's.
int fmBlkRead(fm_fcb& fcb, std::int64_t position, std::int64_t bytes, void* buffer);
int fmBlkWrite(fm_fcb& fcb, std::int64_t position, std::int64_t bytes, const void* buffer);
/// A zeroed stream buffer of `bytes` rounded up to whole blocks.
std::vector<unsigned char> udAlcBuf(int bytes);
/// A new buffer of `bytes` before the first block transfer.
int fm_set_buffer(fm_fcb& fcb, int bytes);

}  // namespace norvu::inline convlib
