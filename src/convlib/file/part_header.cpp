/*
 * Reads and rewrites fields in the header of a part file, mostly through a stream channel that is
 * already open. A visit first saves the channel's position and the machine conversion;
 * check_header then verifies the file and sets the conversion from the writer's machine to the
 * local one, on which the field transfers rely. Leaving the visit puts both back, on error returns
 * too. Asking for the release alone needs no conversion, because that word can be understood in
 * either byte order.
 */
#include "convlib/file/part_header.h"

#include <cstring>

#include "convlib/file/cfi.h"
#include "convlib/file/channels.h"
#include "convlib/machine/machine.h"

namespace norvu::inline convlib {

namespace {

// Each text area spans 134 bytes (32 to 166 and 166 to 300): a 2-byte length word, then 132 bytes
// for the characters.
constexpr std::int64_t release_offset = 8, machine_offset = 28, header_word_offset = 30,
                       text1_offset = 32, text2_offset = 166, date_offset = 300;
constexpr int shortest_header = 268;
constexpr int newest_old_release = 10;

std::uint16_t swapped(std::uint16_t word) {
  return static_cast<std::uint16_t>((word >> 8) | (word << 8));
}

int read_word(int channel, std::uint16_t& word) {
  return fmRead(channel, 2, &word);
}

// Works before the writer's byte order is known: release 11 reads as 11 or, with its bytes
// swapped, as 2816, and 2816 / 256 is 11 again.
int release_of(std::uint16_t word) {
  return word >= 256 ? word / 256 : word;
}

/// Keeps the channel's position and the conversion, and restores both when it ends.
class header_visit {
 public:
  explicit header_visit(fm_fcb& fcb) : fcb_(fcb), position_(fcb.position) {
    MACH_init_module();
    MACH_get_conversion(&source_, &target_);
  }
  ~header_visit() {
    // Running into the end of the file during the visit must not stay behind as the channel's
    // status.
    if (fcb_.status == cfi::end_of_file) fcb_.status = 0;
    fmSeek(fcb_, position_);
    MACH_set_conversion(&source_, &target_);
  }
  header_visit(const header_visit&) = delete;
  header_visit& operator=(const header_visit&) = delete;

 private:
  fm_fcb& fcb_;
  std::int64_t position_;
  mach_desc source_{}, target_{};
};

/// Checks the identification and release; the writer's entry in `machine`.
int check_header(int channel, int& machine) {
  fm_fcb& fcb = *fm_channel(channel);
  if (const int moved = fmSeek(fcb, 0); moved < 0) return moved;
  std::uint16_t length = 0;
  char identification[6];
  if (const int status = read_word(channel, length); status < 0) return status;
  if (const int status = fmRead(channel, 6, identification); status < 0) return status;
  // Six bytes are read but only four compared; the other two may hold anything.
  if (std::memcmp(identification, "KVTR", 4) != 0) return cfi::not_a_part_file;
  std::uint16_t release = 0;
  if (const int status = fmSeek(fcb, release_offset); status < 0) return status;
  if (const int status = read_word(channel, release); status < 0) return status;
  if (release_of(release) <= newest_old_release) return cfi::pre_v9_part_file;

  std::uint16_t code = 0;
  if (const int status = fmSeek(fcb, machine_offset); status < 0) return status;
  if (const int status = read_word(channel, code); status < 0) return status;
  const std::optional<int> entry = part_machine_entry(code);
  if (!entry) return cfi::not_a_part_file;
  machine = *entry;
  // Only now is the writer known, so the length read at the start is converted this late. The
  // conversion stays set on return for the transfers that follow.
  MACH_set_conversion(MACH_ask_machine(machine), MACH_ask_machine(MACH_ask_local_machine()));
  MACH_convert_shorts(1, &length);
  if (length <= shortest_header) return cfi::not_a_part_file;
  return 0;
}

// Only the low 16 bits reach the file, and a read widens without sign: 0xFFFF comes back as 65535.
// A failed read leaves `value` as it was.
int transfer_word(int channel, bool write, std::int32_t& value) {
  std::uint16_t word = static_cast<std::uint16_t>(value);
  if (write) {
    MACH_convert_shorts(1, &word);
    return fmWrite(channel, 2, &word);
  }
  if (const int status = read_word(channel, word); status < 0) return status;
  MACH_convert_shorts(1, &word);
  value = word;
  return 0;
}

int transfer_text(int channel, bool write, counted_spec& text) {
  if (write) {
    if (text.length < 0 || text.length > cfi_spec_capacity) return cfi::parameter_too_big;
    std::int32_t length = text.length;
    if (const int status = transfer_word(channel, true, length); status < 0) return status;
    return fmWrite(channel, cfi_spec_capacity, text.text);
  }
  std::int32_t length = 0;
  if (const int status = transfer_word(channel, false, length); status < 0) return status;
  if (length > cfi_spec_capacity) return cfi::parameter_too_big;
  // The characters are read aside first, so that a failed read leaves the caller's text and length
  // as they were.
  char bytes[cfi_spec_capacity];
  if (const int status = fmRead(channel, cfi_spec_capacity, bytes); status < 0) return status;
  text.length = length;
  std::memcpy(text.text, bytes, sizeof bytes);
  return 0;
}

int transfer_date(int channel, bool write, ud_date& date) {
  std::int32_t day = date.day, time = date.time;
  if (const int status = transfer_word(channel, write, day); status < 0) return status;
  if (const int status = transfer_word(channel, write, time); status < 0) return status;
  // A stored day of 0 counts as no date, and the header keeps the one it had.
  if (!write && day != 0) date = {day, time};
  return 0;
}

// The machine needs no transfer, as check_header has already worked out its entry. A value not
// listed falls through to the date, so `field` must be a single bit, which the loop over
// field_places ensures.
int transfer_field(int channel, unsigned field, bool write, int machine, ud_hdr& header) {
  switch (field) {
    case part_field::machine:
      if (write) return cfi::invalid_request;
      header.machine = static_cast<std::uint32_t>(machine);
      return 0;
    case part_field::header_word: {
      auto word = static_cast<std::int32_t>(header.header_word);
      const int status = transfer_word(channel, write, word);
      header.header_word = static_cast<std::uint32_t>(word);
      return status;
    }
    case part_field::text1: return transfer_text(channel, write, header.text1);
    case part_field::text2: return transfer_text(channel, write, header.text2);
    default: return transfer_date(channel, write, header.dates[0]);
  }
}

struct field_place {
  unsigned field;
  std::int64_t offset;
};

constexpr field_place field_places[] = {
    {part_field::machine, machine_offset}, {part_field::header_word, header_word_offset},
    {part_field::text1, text1_offset},     {part_field::text2, text2_offset},
    {part_field::date, date_offset},
};

}  // namespace

// Tries the code as read, then with its bytes swapped, since the writer's byte order is not yet
// known at this point. Code 4 gives entry 10; code 66 gives entry 2, provided the table has more
// than two formats.
std::optional<int> part_machine_entry(std::uint16_t code) {
  for (const std::uint16_t candidate : {code, swapped(code)}) {
    switch (candidate) {
      case 0: return MACH_ask_local_machine();
      case 1: return 9;
      case 2: return 2;
      case 4: return 10;
      case 8: return 4;
      case 16: return 7;
      default:
        if (candidate >= 64 && candidate < 64 + mach_format_count) return candidate - 64;
    }
  }
  return std::nullopt;
}

int udModPrtHdr(int channel, unsigned fields, bool write, ud_hdr& header) {
  fm_fcb* fcb = fm_channel_of(channel, channel_type::stream);
  if (fcb == nullptr) return cfi::not_open;
  // A channel resting at the end of the file is still usable, because the visit seeks elsewhere;
  // other failures are handed back.
  if (fcb->status < 0 && fcb->status != cfi::end_of_file) return fcb->status;
  const header_visit visit{*fcb};
  int machine = 0;
  if (const int checked = check_header(channel, machine); checked < 0) return checked;
  bool last_missed = false;
  for (const field_place& place : field_places) {
    if ((fields & place.field) == 0) continue;
    // A field that cannot be reached is skipped and the channel's status cleared for the next one;
    // the seek for the last selected field decides the final result.
    last_missed = fmSeek(*fcb, place.offset) < 0;
    if (last_missed) {
      fcb->status = 0;
      continue;
    }
    if (const int status = transfer_field(channel, place.field, write, machine, header);
        status < 0) {
      return status;
    }
  }
  return last_missed ? cfi::operation_failed : 0;
}

int udGetRelNo(int channel, std::int32_t& release) {
  fm_fcb* fcb = fm_channel_of(channel, channel_type::stream);
  if (fcb == nullptr) return cfi::not_open;
  const header_visit visit{*fcb};
  if (const int moved = fmSeek(*fcb, 0); moved < 0) return moved;
  std::uint16_t length = 0, word = 0;
  char identification[6];
  if (const int status = read_word(channel, length); status < 0) return status;
  if (const int status = fmRead(channel, 6, identification); status < 0) return status;
  if (std::memcmp(identification, "KVTR", 4) != 0) return cfi::not_a_part_file;
  // Length and identification take 2 + 6 bytes, so the next word is already the release at offset
  // 8. Releases up to 10 are answered as well, since the limit in check_header is not applied.
  if (const int status = read_word(channel, word); status < 0) return status;
  release = release_of(word);
  return 0;
}

int cfi_channel_machine(int channel, std::int32_t& machine) {
  ud_hdr header{};
  const int status = udModPrtHdr(channel, part_field::machine, false, header);
  if (status >= 0) machine = static_cast<std::int32_t>(header.machine);
  return status;
}

int cfi_channel_release(int channel, std::int32_t& release) {
  return udGetRelNo(channel, release);
}

void cfi_read_part_fields(const std::string& spec, ud_hdr& header) {
  const counted_spec name = make_spec(spec);
  const int access = 101, type = 0;
  int channel = -1, st = 0;
  fm1000_(&name, &access, &type, &channel);
  if (channel < 0) return;
  // The fields go into a copy, as a failure midway would otherwise leave the caller's header half
  // filled.
  ud_hdr read = header;
  if (udModPrtHdr(channel, part_field::all, false, read) == 0) {
    header = read;
    header.valid |=
        hdr_bit::machine | hdr_bit::header_word | hdr_bit::text1 | hdr_bit::text2 | hdr_bit::dates;
  }
  const int close = 100;
  fm1400_(&channel, &close, &st);
}

}  // namespace norvu::inline convlib
