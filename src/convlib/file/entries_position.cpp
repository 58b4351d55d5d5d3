// Positions of stream, text and record channels, and the entries of directory listings.

#include "convlib/file/cfi.h"
#include "convlib/file/channels.h"
#include "convlib/file/part_header.h"
#include "convlib/file/ud_channels.h"
#include "convlib/file/ud_listing.h"

namespace norvu::inline convlib {

namespace {

/// The position of `channel`, or a negative status.
std::int64_t position_of(int channel) {
  const fm_fcb* fcb = fm_channel(channel);
  if (fcb == nullptr) return cfi::not_open;
  // A stream's position is kept in its control block, while text and record channels must ask the
  // platform layer.
  switch (fcb->type) {
    case channel_type::stream: return fcb->position;
    // Block transfers name their block in each call, so there is no running position to report.
    case channel_type::block: return 0;
    case channel_type::text:
    case channel_type::record: return udNote(fcb->ud_channel);
    default: return cfi::not_open;
  }
}

/// Goes to `position`; the result becomes the channel's status.
int go_to(int channel, std::int64_t position) {
  fm_fcb* fcb = fm_channel(channel);
  if (fcb == nullptr) return cfi::not_open;
  // End of file is cleared before the seek, since moving back from the end is a normal way to go
  // on reading.
  if (fcb->status == cfi::end_of_file) fcb->status = 0;
  int status;
  switch (fcb->type) {
    case channel_type::stream: status = fmSeek(*fcb, position); break;
    case channel_type::text:
    case channel_type::record: status = udSeek(fcb->ud_channel, position); break;
    // Leaves before the status is stored, so a refused channel type does not alter the channel.
    default: return cfi::not_open;
  }
  // A positive result is returned but stored as 0, so only failures stick to the channel.
  fcb->status = std::min(status, 0);
  return status;
}

}  // namespace

// Splits the byte position into block number and offset within the block. If a block were 512
// bytes, position 1300 would give 2 and 276. On failure the outputs are not written.
void fm1310_(const int* ch, int* block_offset, int* st) {
  const std::int64_t position = position_of(*ch);
  *st = position < 0 ? static_cast<int>(position) : 0;
  if (position < 0) return;
  block_offset[0] = static_cast<int>(position / cfi_block);
  block_offset[1] = static_cast<int>(position % cfi_block);
}

void fm1310a_(const int* ch, int* position, int* st) {
  const std::int64_t found = position_of(*ch);
  *st = found < 0 ? static_cast<int>(found) : 0;
  if (found >= 0) *position = static_cast<int>(found);
}

// The inverse of fm1310_, widened before multiplying so that a high block number does not
// overflow.
void fm1311_(const int* ch, const int* block_offset, int* st) {
  *st = go_to(*ch, static_cast<std::int64_t>(block_offset[0]) * cfi_block + block_offset[1]);
}

void fm1311a_(const int* ch, const int* position, int* st) {
  *st = go_to(*ch, *position);
}

// The type is tested here because go_to would answer not_open for an open block or listing
// channel, where this entry answers invalid_request.
void fm1320_(const int* ch, int* st) {
  const fm_fcb* fcb = fm_channel(*ch);
  if (fcb == nullptr) {
    *st = cfi::not_open;
  } else if (fcb->type == channel_type::stream || fcb->type == channel_type::text ||
             fcb->type == channel_type::record) {
    *st = go_to(*ch, 0);
  } else {
    *st = cfi::invalid_request;
  }
}

void fm1160_(const int* listing, ud_hdr* header, int* st) {
  fm_fcb* fcb = fm_channel_of(*listing, channel_type::listing);
  if (fcb == nullptr) {
    *st = cfi::not_open;
    return;
  }
  // Any nonzero result of udDirGet sticks, positive ones included, so later calls repeat it
  // without asking for another entry.
  if (fcb->status != 0) {
    *st = fcb->status;
    return;
  }
  const int found = udDirGet(fcb->ud_channel, *header);
  if (found != 0) {
    *st = fcb->status = found;
    return;
  }
  // Type 2 entries get extra fields read from the file itself, unless access bit 0x2000 is set. If
  // the name or its specification cannot be formed, the entry is still returned with what udDirGet
  // supplied.
  if (header->file_type == 2 && (fcb->access & 0x2000) == 0) {
    std::string entry;
    const std::optional<std::string_view> name = counted_view(header->name);
    if (name && udDirSpc(fcb->ud_channel, *name, entry) >= 0) cfi_read_part_fields(entry, *header);
  }
  *st = 0;
}

void fm1161_(const int* listing, const counted_spec* name, counted_spec* spec, int* st) {
  // Emptied first, so that every failure below leaves an empty specification.
  spec->length = 0;
  const fm_fcb* fcb = fm_channel_of(*listing, channel_type::listing);
  // Only a negative status stops this entry; after a positive one fm1160_ returns no more entries,
  // but specifications can still be formed.
  if (fcb == nullptr || fcb->status < 0) {
    *st = fcb == nullptr ? cfi::not_open : fcb->status;
    return;
  }
  const std::optional<std::string_view> wanted = counted_view(*name);
  if (!wanted) {
    *st = cfi::spec_out_of_range;
    return;
  }
  std::string out;
  *st = udDirSpc(fcb->ud_channel, *wanted, out);
  if (*st >= 0) counted_store(*spec, out);
}

}  // namespace norvu::inline convlib
