// The open, close and channel-option entries.

#include <cstring>

#include "convlib/file/cfi.h"
#include "convlib/file/channels.h"
#include "convlib/file/conversion.h"
#include "convlib/file/file_types.h"
#include "convlib/file/part_header.h"
#include "convlib/file/ud_channels.h"
#include "convlib/file/ud_listing.h"

namespace norvu::inline convlib {

namespace {

// Added to an access code or a close code, this bypasses conversion. fm1000_ and fm1400_ take it
// off again with a remainder, so access 102 reaches the middle layer as 2.
constexpr int no_conversion = 100;

/// Opens a channel of `type` through the middle layer; the channel or a status.
int open_channel(const counted_spec* spec, int access, int file_type, int type, int block_size) {
  const std::optional<std::string_view> text = spec_view(*spec);
  if (!text) return cfi::spec_out_of_range;
  // Only the block size is chosen here; the other header fields reach fmOpen at their defaults.
  ud_hdr header{};
  header.block_size = block_size;
  return fmOpen(*text, access, file_type_number(file_type), type, header);
}

}  // namespace

void fm1000_(const counted_spec* spec, const int* access, const int* type, int* st) {
  if (cfi_debug_trap(1000, st)) return;
  // Both tests must pass before conversion is considered. The access code goes on unreduced, since
  // it is already below 100 on this path.
  if (*access < no_conversion && cfi_converted_type(file_type_number(*type))) {
    *st = cfi_open_converted(spec, *access, file_type_number(*type));
    return;
  }
  *st = open_channel(spec, *access % no_conversion, *type, 1, cfi_block);
}

// Unlike fm1000_, this never considers conversion and passes the access code whole; -1 stands
// where the stream entry gives cfi_block.
void fm1010_(const counted_spec* spec, const int* access, const int* type, int* st) {
  if (cfi_debug_trap(1010, st)) return;
  *st = open_channel(spec, *access, *type, 2, -1);
}

void fm1020_(const counted_spec* spec, const int* access, const int* type, int* st) {
  if (cfi_debug_trap(1020, st)) return;
  *st = open_channel(spec, *access, *type, 3, cfi_block);
}

// The length travels in the header's block-size field. A negative one is refused before anything
// is opened; 0 is let through to fmOpen.
void fm1030_(const counted_spec* spec, const int* access, const int* type, const int* length,
             int* st) {
  if (cfi_debug_trap(1030, st)) return;
  *st = *length < 0 ? cfi::bad_parameter : open_channel(spec, *access, *type, 4, *length);
}

// The general form: the caller supplies the channel type and the whole header, and neither is
// checked before fmOpen gets them.
void fm1040_(const counted_spec* spec, const int* access, const int* type, const int* channel_type,
             ud_hdr* header, int* st) {
  if (cfi_debug_trap(1040, st)) return;
  const std::optional<std::string_view> text = spec_view(*spec);
  *st = text ? fmOpen(*text, *access, file_type_number(*type), *channel_type, *header)
             : cfi::spec_out_of_range;
}

void fm1050_(const void*, int* st) {
  *st = cfi::invalid_request;
}

void fm1060_(const counted_spec* directory, const int* options, const void*,
             const counted_spec* pattern, int* st) {
  if (cfi_debug_trap(1060, st)) return;
  const std::optional<std::string_view> folder = spec_view(*directory);
  if (!folder) {
    *st = cfi::spec_out_of_range;
    return;
  }
  const std::optional<std::string_view> wanted = counted_view(*pattern);
  if (!wanted || wanted->size() > static_cast<std::size_t>(cfi_name_capacity)) {
    *st = cfi::name_out_of_range;
    return;
  }
  std::string expanded;
  // Opening takes two steps: udDirOpn yields a lower-level listing, which fm_adopt_listing turns
  // into the channel the caller gets. The -1 stands where fm1061_ passes the listing it starts
  // from.
  const int listing = udDirOpn(*folder, static_cast<unsigned>(*options), *wanted, expanded);
  *st = listing < 0 ? listing : fm_adopt_listing(listing, *options, expanded, -1);
}

void fm1061_(const int* listing, const counted_spec* pattern, int* st) {
  if (cfi_debug_trap(1061, st)) return;
  const fm_fcb* parent = fm_channel_of(*listing, channel_type::listing);
  const std::optional<std::string_view> name = counted_view(*pattern);
  // The parent is tested before the name, so a closed listing gives not_open even when the pattern
  // is bad too.
  if (parent == nullptr) {
    *st = cfi::not_open;
    return;
  }
  if (!name || name->size() > static_cast<std::size_t>(cfi_name_capacity)) {
    *st = cfi::name_out_of_range;
    return;
  }
  std::string expanded;
  // The new listing uses the parent's own directory, and the parent's access is handed on where
  // fm1060_ hands on its options.
  const int opened = udDirOp2(parent->ud_channel, *name, expanded);
  *st = opened < 0 ? opened : fm_adopt_listing(opened, parent->access, expanded, *listing);
}

void fm1400_(int* ch, const int* code, int* st) {
  if (cfi_debug_trap(1400, st)) return;
  // The number is saved before the caller's variable is set to -1, which happens whatever the
  // close returns, so a failed close cannot be retried through that variable.
  const int channel = *ch;
  *ch = -1;
  fm_fcb* fcb = fm_channel(channel);
  if (fcb == nullptr) {
    *st = cfi::not_open;
    return;
  }
  if (*code < no_conversion && cfi_is_converted(channel)) {
    *st = cfi_close_converted(channel, *code);
    return;
  }
  // Reached for plain channels and for codes of 100 and up. The conversion record is dropped
  // before the close, so it cannot be applied to a later file on the same channel number. Codes 0
  // and 100 pass false to fmClose, 1 and 101 pass true.
  cfi_forget_converted(channel);
  *st = fmClose(*fcb, *code % no_conversion != 0);
}

// Closes the open channels that are not marked, without converting what they wrote, and goes on
// after a failure. The first failure is returned: closes giving 0, -5 and -7 yield -5.
int fm1410_() {
  int first = 0;
  for (int channel = 0; channel < cfi_channel_count; ++channel) {
    fm_fcb* fcb = fm_channel(channel);
    if (fcb == nullptr || (fcb->flags & fcb_flag::marked) != 0) continue;
    cfi_forget_converted(channel);
    const int status = fmClose(*fcb, true);
    if (status < 0 && first == 0) first = status;
  }
  return first;
}

void fm1420_(const int* ch, int* st) {
  fm_fcb* fcb = fm_channel(*ch);
  if (fcb == nullptr) {
    *st = cfi::not_open;
    return;
  }
  // The mark makes fm1410_ pass over the channel; fm1400_ does not look at it and still closes the
  // channel.
  fcb->flags |= fcb_flag::marked;
  *st = 0;
}

void fm1430_(const int* ch, const int* units, int* st) {
  fm_fcb* fcb = fm_channel_of(*ch, channel_type::stream);
  if (fcb == nullptr) {
    *st = cfi::not_open;
    return;
  }
  // Widened before multiplying, so a large unit count is refused by the range test instead of
  // overflowing.
  const long long bytes = static_cast<long long>(*units) * cfi_block;
  // Sizes from 7681 to 8191 bytes are refused although 8192 is accepted; zero or negative units
  // fall below 1.
  if (!((bytes >= 1 && bytes <= 7680) || bytes == 8192)) {
    *st = cfi::bad_parameter;
    return;
  }
  *st = fm_set_buffer(*fcb, static_cast<int>(bytes));
}

void fm1441_(const int* ch, const int* option, const int* value, int* st) {
  if (cfi_debug_trap(1441, st)) return;
  fm_fcb* fcb = fm_channel(*ch);
  *st = 0;
  if (fcb == nullptr) {
    *st = cfi::not_open;
  } else if (*option == 5) {
    // Storing 0 here lets transfers that refuse a negative channel status start again.
    fcb->status = *value;
  } else if (*option == 8) {
    // This is the limit that text and record reads pass to udRead.
    fcb->record_length = *value;
  } else if (*option == 12) {
    // `value` is not read: the option can set the flag but not clear it.
    fcb->flags |= fcb_flag::keep_last_block;
  } else {
    *st = cfi::bad_parameter;
  }
}

void fm1440_(const int* ch, const int* item, void* out, int* st) {
  if (cfi_debug_trap(1440, st)) return;
  const fm_fcb* fcb = fm_channel(*ch);
  if (fcb == nullptr) {
    *st = cfi::not_open;
    return;
  }
  // The item decides how much room `out` needs: one 32-bit word for most, the whole dates array
  // for 9, and a counted_spec for 10 and 11.
  auto* word = static_cast<std::int32_t*>(out);
  *st = 0;
  switch (*item) {
    case 1: *word = fcb->file_type; return;
    case 2: *word = static_cast<std::int32_t>(fcb->device_class); return;
    case 3: *word = static_cast<std::int32_t>(fcb->type); return;
    case 4: *word = fcb->record_attr; return;
    case 5: *word = fcb->status; return;
    case 6: *word = static_cast<std::int32_t>(fcb->end_of_data); return;
    case 7: *word = fcb->block_size; return;
    case 8: *word = fcb->record_length; return;
    case 9: std::memcpy(out, fcb->dates, sizeof fcb->dates); return;
    case 10: *static_cast<counted_spec*>(out) = make_spec(fcb->spec); return;
    case 11: *static_cast<counted_spec*>(out) = make_spec(fcb->spec_at_open); return;
    case 13: *st = cfi_channel_machine(*ch, *word); return;
    case 14: *st = cfi_channel_release(*ch, *word); return;
    default: *st = cfi::bad_parameter;
  }
}

}  // namespace norvu::inline convlib
