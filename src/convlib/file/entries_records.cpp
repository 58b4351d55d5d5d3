// Counted strings, text lines, blocks and records.

#include <algorithm>
#include <cstring>
#include <vector>

#include "convlib/file/cfi.h"
#include "convlib/file/channels.h"
#include "convlib/file/ud_channels.h"

namespace norvu::inline convlib {

namespace {

/// The open channel of this type whose status lets a transfer start, or null with `st` set.
fm_fcb* usable(int channel, channel_type type, int* st) {
  fm_fcb* fcb = fm_channel_of(channel, type);
  if (fcb == nullptr) {
    *st = cfi::not_open;
    return nullptr;
  }
  if (fcb->status < 0) {
    *st = fcb->status;
    return nullptr;
  }
  return fcb;
}

/// Keeps a failure of a platform transfer as the channel's status; a refused argument changed
/// nothing, so it does not stick.
int sticky(fm_fcb& fcb, int status) {
  if (status < 0 && status != cfi::bad_parameter) fcb.status = status;
  return status;
}

/// The open block channel whose status lets a transfer start (end of file does not stop one),
/// with a valid block number and byte count; null with `st` set otherwise.
fm_fcb* usable_block(int channel, int block, int bytes, int* st) {
  fm_fcb* fcb = fm_channel_of(channel, channel_type::block);
  if (fcb == nullptr || (fcb->status < 0 && fcb->status != cfi::end_of_file)) {
    *st = fcb == nullptr ? cfi::not_open : fcb->status;
    return nullptr;
  }
  if (block < 0 || bytes < 0) {
    *st = cfi::bad_parameter;
    return nullptr;
  }
  return fcb;
}

/// Reads the next line or record of a text or record channel into `buffer`.
void read_next(int channel, channel_type type, int* length, void* buffer, int* st) {
  *length = 0;
  fm_fcb* fcb = usable(channel, type, st);
  if (fcb == nullptr) return;
  const int got = sticky(*fcb, udRead(fcb->ud_channel, fcb->record_length, buffer));
  if (got >= 0) *length = got;
  *st = std::min(got, 0);
}

/// Reads a 4-byte length; -162 when it is negative or above `limit`.
int read_length(int channel, int limit, std::int32_t& length) {
  const int status = fmRead(channel, 4, &length);
  if (status < 0) return status;
  if (length < 0 || length > limit) return cfi::counted_too_long;
  return 0;
}

/// End of data inside a counted text is an unexpected end.
int read_text(int channel, std::int32_t length, void* buffer) {
  fm_fcb* fcb = fm_channel(channel);
  if (fcb->end_of_data - fcb->position < length) return fcb->status = cfi::unexpected_end;
  return fmRead(channel, length, buffer);
}

}  // namespace

void fm1109_(const int* ch, const int* n, void* buffer, int* st) {
  fm_fcb* fcb = fm_channel_of(*ch, channel_type::stream);
  if (fcb == nullptr) {
    *st = cfi::not_open;
    return;
  }
  if (fcb->status == cfi::end_of_file) fcb->status = 0;
  if (fcb->status < 0) {
    *st = fcb->status;
    return;
  }
  const std::int64_t wanted =
      std::min<std::int64_t>(std::max(*n, 0), fcb->end_of_data - fcb->position);
  if (wanted <= 0) {
    *st = fcb->status = cfi::end_of_file;
    return;
  }
  const int status = fmRead(*ch, wanted, buffer);
  *st = status < 0 ? status : static_cast<int>(wanted);
}

void fm1105_(const int* ch, counted_spec* text, int* st) {
  std::int32_t length = 0;
  if ((*st = read_length(*ch, cfi_spec_capacity, length)) < 0) return;
  text->length = length;
  *st = read_text(*ch, length, text->text);
}

void fm1105a_(const int* ch, void* counted_buffer, int* st) {
  std::int32_t length = 0;
  if ((*st = read_length(*ch, 0x7FFFFFFF, length)) < 0) return;
  std::int32_t capacity;
  std::memcpy(&capacity, counted_buffer, sizeof capacity);
  const std::int32_t taken = std::max(0, std::min(capacity, length));
  std::memcpy(counted_buffer, &taken, sizeof taken);
  *st = read_text(*ch, taken, static_cast<char*>(counted_buffer) + sizeof taken);
}

void fm1205_(const int* ch, const counted_spec* text, int* st) {
  const std::optional<std::string_view> value = counted_view(*text);
  if (!value) {
    *st =
        fm_channel_of(*ch, channel_type::stream) == nullptr ? cfi::not_open : cfi::counted_too_long;
    return;
  }
  std::vector<char> record(4 + (value->size() + 3) / 4 * 4, '\0');
  const std::int32_t length = text->length;
  std::memcpy(record.data(), &length, sizeof length);
  value->copy(record.data() + 4, value->size());
  *st = fmWrite(*ch, static_cast<std::int64_t>(record.size()), record.data());
}

void fm1110_(const int* ch, int* length, char* buffer, int* st) {
  read_next(*ch, channel_type::text, length, buffer, st);
}

void fm1210_(const int* ch, const int* length, const char* text, int* st) {
  fm_fcb* fcb = usable(*ch, channel_type::text, st);
  if (fcb == nullptr) return;
  *st = *length < 0 ? cfi::bad_parameter : sticky(*fcb, udWrite(fcb->ud_channel, *length, text));
}

void fm1211_(const int* ch, int* st) {
  fm_fcb* fcb = usable(*ch, channel_type::text, st);
  if (fcb == nullptr) return;
  *st = sticky(*fcb, udWrite(fcb->ud_channel, -1, nullptr));
}

void fm1120_(const int* ch, const int* block, const int* n, void* buffer, int* st) {
  fm_fcb* fcb = usable_block(*ch, *block, *n, st);
  if (fcb == nullptr) return;
  const int got = fmBlkRead(*fcb, static_cast<std::int64_t>(*block) * cfi_block, *n, buffer);
  *st = got == 0 && *n > 0 ? (fcb->status = cfi::end_of_file) : got;
}

void fm1121_(const int* ch, const int* block, const int* n, void* buffer, int* st) {
  fm1120_(ch, block, n, buffer, st);
}

void fm1220_(const int* ch, const int* block, const int* n, const void* buffer, int* st) {
  fm_fcb* fcb = usable_block(*ch, *block, *n, st);
  if (fcb == nullptr) return;
  const std::int64_t at = static_cast<std::int64_t>(*block) * cfi_block;
  const int written = fmBlkWrite(*fcb, at, *n, buffer);
  if (written >= 0) fcb->end_of_data = std::max(fcb->end_of_data, at + *n);
  *st = std::min(written, 0);
}

void fm1221_(const int* ch, const int* block, const int* n, const void* buffer, int* st) {
  fm1220_(ch, block, n, buffer, st);
}

void fm1130_(const int* ch, int* length, void* buffer, int* st) {
  read_next(*ch, channel_type::record, length, buffer, st);
}

void fm1230_(const int* ch, const int* length, const void* data, int* st) {
  fm_fcb* fcb = usable(*ch, channel_type::record, st);
  if (fcb == nullptr) return;
  *st = sticky(*fcb, udWrite(fcb->ud_channel, *length, data));
}

}  // namespace norvu::inline convlib
