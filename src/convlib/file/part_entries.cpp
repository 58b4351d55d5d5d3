// Header fields of part files by specification.

#include <cstring>

#include "convlib/file/cfi.h"
#include "convlib/file/file_types.h"
#include "convlib/file/part_header.h"
#include "convlib/file/ud_files.h"
#include "convlib/file/ud_spec.h"

namespace norvu::inline convlib {

namespace {

constexpr int part_file_type = 2;
constexpr int read_plain = 101, update_plain = 105, close_plain = 100;

// Pairs a bit of the caller's header request with the bit that udModPrtHdr takes for the same
// field.
struct bit_pair {
  unsigned header_bit;
  unsigned field;
};

constexpr bit_pair field_bits[] = {
    {hdr_bit::machine, part_field::machine}, {hdr_bit::header_word, part_field::header_word},
    {hdr_bit::text1, part_field::text1},     {hdr_bit::text2, part_field::text2},
    {hdr_bit::dates, part_field::date},
};

// Drops request bits that have no counterpart in the part header, such as owner and protection; a
// result of 0 tells the callers that the part header need not be visited.
unsigned fields_of(unsigned header_bits) {
  unsigned fields = 0;
  for (const bit_pair& pair : field_bits) {
    if ((header_bits & pair.header_bit) != 0) fields |= pair.field;
  }
  return fields;
}

/// Opens the expanded specification, runs `visit` on the channel and closes it. The visit's
/// status, or the close status when the visit's is 0.
template <typename Visit>
int with_part_file(std::string_view spec, int type, int access, Visit visit) {
  // Expansion takes the reduced type (1002 becomes 2), while the open call below gets the type as
  // it was given.
  const spec_result expanded = udExpand(spec, file_type_number(type));
  if (expanded.status < 0) return expanded.status;
  const counted_spec name = make_spec(expanded.text);
  int channel = -1;
  fm1000_(&name, &access, &type, &channel);
  // A negative channel is itself the failure status and is returned as such; there is nothing to
  // close.
  if (channel < 0) return channel;
  const int status = visit(channel);
  int closed = 0;
  fm1400_(&channel, &close_plain, &closed);
  return status != 0 ? status : closed;
}

// Owner and protection may hold 0 to 16 characters; a negative length is refused too.
bool over(const counted_short& field) {
  return field.length < 0 || field.length > 16;
}

bool over(const counted_spec& field) {
  return field.length < 0 || field.length > cfi_spec_capacity;
}

// Common path of the four single-field entries. `value` points to a counted_spec for a text and to
// a 32-bit integer otherwise, and is read or filled according to `write`; a failed read leaves it
// alone.
void one_field(const counted_spec* spec, const int* type, const int* write, void* value, int* st,
               unsigned field) {
  // Type 1002 passes as 2 here, whereas 502 stays 502 and is refused.
  const int reduced = file_type_number(*type);
  if (reduced != 0 && reduced != 1 && reduced != part_file_type && reduced != 75) {
    *st = cfi::invalid_request;
    return;
  }
  const std::optional<std::string_view> text = spec_view(*spec);
  if (!text) {
    *st = cfi::spec_out_of_range;
    return;
  }
  const bool writing = *write != 0;
  ud_hdr header{};
  counted_spec* field_text = field == part_field::text1 ? &header.text1 : &header.text2;
  const bool is_text = field == part_field::text1 || field == part_field::text2;
  if (writing && is_text) std::memcpy(field_text, value, sizeof *field_text);
  if (writing && field == part_field::header_word) {
    header.header_word = *static_cast<const std::uint32_t*>(value);
  }
  *st = with_part_file(*text, *type, writing ? update_plain : read_plain,
                       [&](int channel) { return udModPrtHdr(channel, field, writing, header); });
  if (writing || *st != 0) return;
  if (is_text) std::memcpy(value, field_text, sizeof *field_text);
  if (field == part_field::machine)
    *static_cast<std::int32_t*>(value) = static_cast<std::int32_t>(header.machine);
  if (field == part_field::header_word)
    *static_cast<std::int32_t*>(value) = static_cast<std::int32_t>(header.header_word);
}

}  // namespace

// Takes the general header first, then adds the part fields only for a file of type 2. Their bits
// join `valid` only after the whole part read has succeeded; when no part read is made, `st` keeps
// the status of udGetHdr.
void fm1550_(const counted_spec* spec, const int* type, const int* request, ud_hdr* header,
             int* st) {
  if (cfi_debug_trap(1550, st)) return;
  const std::optional<std::string_view> text = spec_view(*spec);
  if (!text) {
    *st = cfi::spec_out_of_range;
    return;
  }
  const auto bits = static_cast<unsigned>(*request);
  *st = udGetHdr(*text, file_type_number(*type), bits, *header);
  const unsigned fields = fields_of(bits);
  if (*st < 0 || header->file_type != part_file_type || fields == 0) return;
  *st = with_part_file(*text, *type, read_plain,
                       [&](int channel) { return udModPrtHdr(channel, fields, false, *header); });
  if (*st == 0)
    header->valid |= bits & (hdr_bit::machine | hdr_bit::header_word | hdr_bit::text1 |
                             hdr_bit::text2 | hdr_bit::dates);
}

// Lengths are checked for the selected fields only, and before anything is written, so one that is
// too long leaves the file as it was. The general header is changed first and the part fields
// after it.
void fm1551_(const counted_spec* spec, const int* type, const int* bits, const ud_hdr* header,
             int* st) {
  if (cfi_debug_trap(1551, st)) return;
  const auto wanted = static_cast<unsigned>(*bits);
  const std::optional<std::string_view> text = spec_view(*spec);
  if (!text || ((wanted & hdr_bit::owner) != 0 && over(header->owner)) ||
      ((wanted & hdr_bit::protection) != 0 && over(header->protection)) ||
      ((wanted & hdr_bit::text1) != 0 && over(header->text1)) ||
      ((wanted & hdr_bit::text2) != 0 && over(header->text2))) {
    *st = cfi::parameter_too_big;
    return;
  }
  *st = udModHdr(*text, file_type_number(*type), wanted, *header);
  ud_hdr current{};
  const unsigned fields = fields_of(wanted);
  if (udGetHdr(*text, file_type_number(*type), 0, current) < 0 ||
      current.file_type != part_file_type || fields == 0) {
    return;
  }
  // udModPrtHdr takes a header that it may also fill, so the caller's const one is copied.
  ud_hdr changed = *header;
  const int written = with_part_file(*text, *type, update_plain, [&](int channel) {
    return udModPrtHdr(channel, fields, true, changed);
  });
  // The part fields are tried even when udModHdr failed, and its status then stands. With the
  // machine selected, the part step ends in invalid_request before another field is written,
  // because the machine comes first in the field list.
  if (*st == 0) *st = written;
}

void fm1556_(const counted_spec* spec, const int* type, const int* write, void* value, int* st) {
  one_field(spec, type, write, value, st, part_field::text2);
}

// A read gives the entry in the machine table, not the code stored in the file; a write ends in
// invalid_request.
void fm1557_(const counted_spec* spec, const int* type, const int* write, void* value, int* st) {
  one_field(spec, type, write, value, st, part_field::machine);
}

void fm1558_(const counted_spec* spec, const int* type, const int* write, void* value, int* st) {
  one_field(spec, type, write, value, st, part_field::header_word);
}

void fm1559_(const counted_spec* spec, const int* type, const int* write, void* value, int* st) {
  one_field(spec, type, write, value, st, part_field::text1);
}

// The type is compared unreduced, so 1002 is refused here though the single-field entries take it
// as 2; 98 is accepted here but not by them. `release` changes only on success.
void fm2400_(const counted_spec* spec, const int* type, int* release, int* st) {
  if (*type != 0 && *type != 1 && *type != part_file_type && *type != 75 && *type != 98) {
    *st = cfi::invalid_request;
    return;
  }
  const std::optional<std::string_view> text = spec_view(*spec);
  if (!text) {
    *st = cfi::spec_out_of_range;
    return;
  }
  *st = with_part_file(*text, *type, read_plain, [&](int channel) {
    std::int32_t found = 0;
    const int status = udGetRelNo(channel, found);
    if (status == 0) *release = found;
    return status;
  });
}

}  // namespace norvu::inline convlib
