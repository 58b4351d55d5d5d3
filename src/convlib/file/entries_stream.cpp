// The byte-stream transfers of stream channels, in items of 1, 2, 4 and 8 bytes.

#include <cstring>

#include "convlib/file/cfi.h"
#include "convlib/file/channels.h"
#include "convlib/machine/machine.h"

namespace norvu::inline convlib {

namespace {

// Rounds up to a whole multiple: with 4, a count of 5 becomes 8, 8 stays 8 and 0 stays 0. Widening
// comes before the addition, so a count near the int limit does not overflow.
std::int64_t rounded_up(int n, int multiple) {
  return (static_cast<std::int64_t>(n) + multiple - 1) / multiple * multiple;
}

// The byte count can exceed an int: 600,000,000 items of 4 bytes are 2,400,000,000 bytes.
std::int64_t items(int n, int size) {
  return static_cast<std::int64_t>(n) * size;
}

/// Converts `n` items between big-endian IEEE and this machine, restoring the conversion.
int fmConvertItems(int n, void* buffer, bool to_local,
                   std::int32_t (*convert)(std::int32_t, void*)) {
  MACH_init_module();
  mach_desc source{}, target{};
  // The conversion pair is state shared with other users of the machine module, so the current one
  // is saved here and put back after the items are turned.
  MACH_get_conversion(&source, &target);
  const mach_desc* file_format = MACH_ask_machine(4);
  const mach_desc* local = MACH_ask_machine(MACH_ask_local_machine());
  if (to_local) {
    MACH_set_conversion(file_format, local);
  } else {
    MACH_set_conversion(local, file_format);
  }
  // The result is held while the saved pair is restored; returning it directly would leave the
  // pair set here in force.
  const int result = convert(n, buffer);
  MACH_set_conversion(&source, &target);
  return result;
}

int read_converted(const int* ch, const int* n, void* buffer, int* st, int size,
                   std::int32_t (*convert)(std::int32_t, void*)) {
  *st = fmRead(*ch, items(*n, size), buffer);
  // A failed read returns 0 and leaves the buffer unconverted. Otherwise `st` reports the read and
  // the return value is what the converter gave, so the two are separate answers.
  if (*st < 0) return 0;
  return fmConvertItems(*n, buffer, true, convert);
}

void write_converted(const int* ch, const int* n, void* buffer, int* st, int size,
                     std::int32_t (*convert)(std::int32_t, void*)) {
  // The channel is tested before the conversion, because that changes the caller's buffer; a
  // channel that is not open thus leaves the data as it was.
  if (fm_channel_of(*ch, channel_type::stream) == nullptr) {
    *st = cfi::not_open;
    return;
  }
  // The items are turned in place and not turned back: after the call the buffer holds the file's
  // format, and a caller that still needs the values must keep a copy.
  fmConvertItems(*n, buffer, false, convert);
  *st = fmWrite(*ch, items(*n, size), buffer);
}

}  // namespace

// The buffer must hold the rounded count, not just `n` bytes: asking for 5 reads 8.
void fm1100_(const int* ch, const int* n, void* b, int* st) {
  *st = fmRead(*ch, rounded_up(*n, 4), b);
}
// Pads to 2 bytes where fm1100_ pads to 4, so 5 reads 6. Data must be read with the same padding
// it was written with, or what follows is misplaced.
void fm1100a_(const int* ch, const int* n, void* b, int* st) {
  *st = fmRead(*ch, rounded_up(*n, 2), b);
}
void fm1101_(const int* ch, const int* n, void* b, int* st) {
  *st = fmRead(*ch, items(*n, 4), b);
}
void fm1102_(const int* ch, const int* n, void* b, int* st) {
  *st = fmRead(*ch, items(*n, 8), b);
}
// Reads exactly `n` bytes with no padding, so the next item may start at an odd position.
void fm1103_(const int* ch, const int* n, void* b, int* st) {
  *st = fmRead(*ch, *n, b);
}
void fm1104_(const int* ch, const int* n, void* b, int* st) {
  *st = fmRead(*ch, items(*n, 4), b);
}
void fm1106_(const int* ch, const int* n, void* b, int* st) {
  *st = fmRead(*ch, items(*n, 4), b);
}
void fm1107_(const int* ch, const int* n, void* b, int* st) {
  *st = fmRead(*ch, items(*n, 2), b);
}

// The padding bytes come from the caller's buffer, which must be readable up to the rounded count:
// 5 bytes of text write 8.
void fm1200_(const int* ch, const int* n, const void* b, int* st) {
  *st = fmWrite(*ch, rounded_up(*n, 4), b);
}
void fm1200a_(const int* ch, const int* n, const void* b, int* st) {
  *st = fmWrite(*ch, rounded_up(*n, 2), b);
}
void fm1201_(const int* ch, const int* n, const void* b, int* st) {
  *st = fmWrite(*ch, items(*n, 4), b);
}
void fm1202_(const int* ch, const int* n, const void* b, int* st) {
  *st = fmWrite(*ch, items(*n, 8), b);
}
void fm1203_(const int* ch, const int* n, const void* b, int* st) {
  *st = fmWrite(*ch, *n, b);
}
void fm1204_(const int* ch, const int* n, const void* b, int* st) {
  *st = fmWrite(*ch, items(*n, 4), b);
}
void fm1206_(const int* ch, const int* n, const void* b, int* st) {
  *st = fmWrite(*ch, items(*n, 4), b);
}
void fm1207_(const int* ch, const int* n, const void* b, int* st) {
  *st = fmWrite(*ch, items(*n, 2), b);
}

// The skips use the same rounding and item sizes as the transfers: skipping 5 here moves 8 bytes,
// just as fm1100_ would.
void fm1300_(const int* ch, const int* n, int* st) {
  *st = fmSkip(*ch, rounded_up(*n, 4));
}
void fm1300a_(const int* ch, const int* n, int* st) {
  *st = fmSkip(*ch, rounded_up(*n, 2));
}
void fm1301_(const int* ch, const int* n, int* st) {
  *st = fmSkip(*ch, items(*n, 4));
}
void fm1302_(const int* ch, const int* n, int* st) {
  *st = fmSkip(*ch, items(*n, 8));
}
void fm1303_(const int* ch, const int* n, int* st) {
  *st = fmSkip(*ch, *n);
}
// Counts 4-byte items, so it steps over what fm1104_ reads.
void fm1304_(const int* ch, const int* n, int* st) {
  *st = fmSkip(*ch, items(*n, 4));
}
void fm1307_(const int* ch, const int* n, int* st) {
  *st = fmSkip(*ch, items(*n, 2));
}

// The 4-byte items of fm1101u_ and fm1201u_ are integers; logicals keep their bits, so they are
// turned as integers too: read as reals, true would become zero.
int fm1101u_(const int* ch, const int* n, void* b, int* st) {
  // Returns the converter's result, while `st` carries the status of the read.
  return read_converted(ch, n, b, st, 4, MACH_convert_ints);
}
int fm1102u_(const int* ch, const int* n, void* b, int* st) {
  // Items of 8 bytes are turned as doubles; the size given and the converter must agree, or part
  // of the buffer stays unturned.
  return read_converted(ch, n, b, st, 8, MACH_convert_doubles);
}
int fm1104u_(const int* ch, const int* n, void* b, int* st) {
  return read_converted(ch, n, b, st, 4, MACH_convert_ints);
}
int fm1106u_(const int* ch, const int* n, void* b, int* st) {
  return read_converted(ch, n, b, st, 4, MACH_convert_ints);
}
int fm1107u_(const int* ch, const int* n, void* b, int* st) {
  return read_converted(ch, n, b, st, 2, MACH_convert_shorts);
}

// `b` is not const in the converting writes, unlike the plain ones, because write_converted
// changes it.
void fm1201u_(const int* ch, const int* n, void* b, int* st) {
  write_converted(ch, n, b, st, 4, MACH_convert_ints);
}
void fm1202u_(const int* ch, const int* n, void* b, int* st) {
  write_converted(ch, n, b, st, 8, MACH_convert_doubles);
}
void fm1204u_(const int* ch, const int* n, void* b, int* st) {
  write_converted(ch, n, b, st, 4, MACH_convert_ints);
}
void fm1206u_(const int* ch, const int* n, void* b, int* st) {
  write_converted(ch, n, b, st, 4, MACH_convert_ints);
}
// Two-byte items: 3 of them write 6 bytes, with no padding to a multiple of 4.
void fm1207u_(const int* ch, const int* n, void* b, int* st) {
  write_converted(ch, n, b, st, 2, MACH_convert_shorts);
}

}  // namespace norvu::inline convlib
