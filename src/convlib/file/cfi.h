/*
 * Declares the file interface's entries with C linkage, taking their arguments by address as
 * Fortran callers pass them. C linkage allows no overloading, so variants of an entry are told
 * apart by a suffix such as "a" or "u" instead of by parameter types. The const qualifiers carry
 * much of the contract: an argument without const may be written, so it needs a variable of the
 * caller's own. Some entries, such as fm1410_, fm1925_ and fm1930_, have no status argument and
 * report no failure that way.
 */
#pragma once

// The by-address entries of the file interface. Every argument is passed by address and the last
// receives the status: 0 or more is success (for an open the channel), a negative value one of
// the statuses of cfi_types.h.

#include <cstdint>

#include "convlib/file/cfi_types.h"

namespace norvu::inline convlib {

extern "C" {

// Open and close.
void fm1000_(const counted_spec* spec, const int* access, const int* type, int* st);
void fm1010_(const counted_spec* spec, const int* access, const int* type, int* st);
void fm1020_(const counted_spec* spec, const int* access, const int* type, int* st);
void fm1030_(const counted_spec* spec, const int* access, const int* type, const int* length,
             int* st);
// The header is not const, so the caller must supply a writable one even when opening an existing
// file.
void fm1040_(const counted_spec* spec, const int* access, const int* type, const int* channel_type,
             ud_hdr* header, int* st);
// The first argument is ignored but still holds its place; leaving it out would shift the status
// to the wrong position.
void fm1050_(const void* ignored, int* st);
// The third argument is ignored, so the pattern must still be passed fourth.
void fm1060_(const counted_spec* directory, const int* options, const void* ignored,
             const counted_spec* pattern, int* st);
void fm1061_(const int* listing, const counted_spec* pattern, int* st);
// Here the first argument is writable, unlike in the entries that follow, so do not pass a shared
// constant.
void fm1400_(int* ch, const int* code, int* st);
// Answers through its return value and has no status to test.
int fm1410_();
void fm1420_(const int* ch, int* st);
void fm1430_(const int* ch, const int* units, int* st);
// The result is untyped and no size is passed, so the caller must provide storage large enough for
// the requested item.
void fm1440_(const int* ch, const int* item, void* out, int* st);
void fm1441_(const int* ch, const int* option, const int* value, int* st);

// Stream transfers.
void fm1100_(const int* ch, const int* n, void* buffer, int* st);
void fm1100a_(const int* ch, const int* n, void* buffer, int* st);
void fm1101_(const int* ch, const int* n, void* buffer, int* st);
void fm1102_(const int* ch, const int* n, void* buffer, int* st);
void fm1103_(const int* ch, const int* n, void* buffer, int* st);
void fm1104_(const int* ch, const int* n, void* buffer, int* st);
void fm1106_(const int* ch, const int* n, void* buffer, int* st);
void fm1107_(const int* ch, const int* n, void* buffer, int* st);
// The plain writes take a const buffer and leave the caller's data alone, in contrast to the
// converting writes further down.
void fm1200_(const int* ch, const int* n, const void* buffer, int* st);
void fm1200a_(const int* ch, const int* n, const void* buffer, int* st);
void fm1201_(const int* ch, const int* n, const void* buffer, int* st);
void fm1202_(const int* ch, const int* n, const void* buffer, int* st);
void fm1203_(const int* ch, const int* n, const void* buffer, int* st);
void fm1204_(const int* ch, const int* n, const void* buffer, int* st);
void fm1206_(const int* ch, const int* n, const void* buffer, int* st);
void fm1207_(const int* ch, const int* n, const void* buffer, int* st);
void fm1300_(const int* ch, const int* n, int* st);
void fm1300a_(const int* ch, const int* n, int* st);
void fm1301_(const int* ch, const int* n, int* st);
void fm1302_(const int* ch, const int* n, int* st);
void fm1303_(const int* ch, const int* n, int* st);
void fm1304_(const int* ch, const int* n, int* st);
void fm1307_(const int* ch, const int* n, int* st);

// Converted between big-endian IEEE and this machine; the read variants answer the conversion's
// result, the write variants convert the caller's items in place.
int fm1101u_(const int* ch, const int* n, void* buffer, int* st);
// Two answers come back, the conversion's as the return value and the transfer's in the status, so
// a caller should look at both.
int fm1102u_(const int* ch, const int* n, void* buffer, int* st);
int fm1104u_(const int* ch, const int* n, void* buffer, int* st);
int fm1106u_(const int* ch, const int* n, void* buffer, int* st);
int fm1107u_(const int* ch, const int* n, void* buffer, int* st);
// The caller's items are still in converted form afterwards. Writing the same buffer again would
// convert it a second time, so keep a copy if the values are needed.
void fm1201u_(const int* ch, const int* n, void* buffer, int* st);
void fm1202u_(const int* ch, const int* n, void* buffer, int* st);
void fm1204u_(const int* ch, const int* n, void* buffer, int* st);
void fm1206u_(const int* ch, const int* n, void* buffer, int* st);
void fm1207u_(const int* ch, const int* n, void* buffer, int* st);

// Other transfers.
void fm1109_(const int* ch, const int* n, void* buffer, int* st);
// The descriptor itself is writable here, while fm1205_ takes it as const.
void fm1105_(const int* ch, counted_spec* text, int* st);
void fm1105a_(const int* ch, void* counted_buffer, int* st);
void fm1205_(const int* ch, const counted_spec* text, int* st);
// The length is writable and may differ after the call, so set it again before each use. fm1210_
// takes its length as input only.
void fm1110_(const int* ch, int* length, char* buffer, int* st);
void fm1210_(const int* ch, const int* length, const char* text, int* st);
void fm1211_(const int* ch, int* st);
// The block is given by the caller, and its const address means the entry does not advance it; a
// loop over blocks must do that itself.
void fm1120_(const int* ch, const int* block, const int* n, void* buffer, int* st);
void fm1121_(const int* ch, const int* block, const int* n, void* buffer, int* st);
void fm1220_(const int* ch, const int* block, const int* n, const void* buffer, int* st);
void fm1221_(const int* ch, const int* block, const int* n, const void* buffer, int* st);
// The length is writable here and const in fm1230_, so only this direction can hand a length back.
void fm1130_(const int* ch, int* length, void* buffer, int* st);
void fm1230_(const int* ch, const int* length, const void* data, int* st);
void fm1160_(const int* listing, ud_hdr* header, int* st);
void fm1161_(const int* listing, const counted_spec* name, counted_spec* spec, int* st);

// Position.
void fm1310_(const int* ch, int* block_offset, int* st);
// Gives back one int of the same kind that fm1311a_ accepts, so the two can be used as a pair.
void fm1310a_(const int* ch, int* position, int* st);
void fm1311_(const int* ch, const int* block_offset, int* st);
void fm1311a_(const int* ch, const int* position, int* st);
void fm1320_(const int* ch, int* st);

// Files by specification.
void fm1500_(const counted_spec* spec, const int* type, int* st);
void fm1510_(const counted_spec* spec, const int* type, int* st);
void fm1511_(const counted_spec* spec, const int* type, int* st);
// The new name comes between the type and the status, so this call does not have the shape of its
// neighbours.
void fm1520_(const counted_spec* spec, const int* type, const counted_spec* new_name, int* st);
void fm1530_(const counted_spec* spec, const void* ignored, int* st);
void fm1540_(const counted_spec* spec, const int* type, const int* mode, int* st);
void fm1541_(const counted_spec* spec, const int* type, int* st);
// Here the header can be filled in; fm1551_ takes it as const, and its bits argument replaces the
// request.
void fm1550_(const counted_spec* spec, const int* type, const int* request, ud_hdr* header,
             int* st);
void fm1551_(const counted_spec* spec, const int* type, const int* bits, const ud_hdr* header,
             int* st);
// One value pointer serves both directions, selected by the write flag, so it must be writable
// storage even when a value is being set.
void fm1556_(const counted_spec* spec, const int* type, const int* write, void* value, int* st);
void fm1557_(const counted_spec* spec, const int* type, const int* write, void* value, int* st);
void fm1558_(const counted_spec* spec, const int* type, const int* write, void* value, int* st);
void fm1559_(const counted_spec* spec, const int* type, const int* write, void* value, int* st);
// The specification is an output here and an input in fm1610_, with the same selector in both.
void fm1600_(const int* which, counted_spec* spec, int* st);
void fm1610_(const int* which, const counted_spec* spec, int* st);
void fm1800_(const counted_spec* spec, const int* type, int* st);
void fm1801_(const counted_spec* spec, const int* type, int* st);
void fm1802_(const counted_spec* spec, const int* type, int* st);
// The type found goes to a separate argument, so the type passed in is kept.
void fm1810_(const counted_spec* spec, const int* type, int* type_out, int* st);
// The only specification argument is writable, so the caller's own text may change; copy it first
// if the original is needed.
void fm1811_(counted_spec* spec, int* st);
void fm1820_(const counted_spec* spec, const int* type, counted_spec* out, int* st);
void fm1821_(const counted_spec* spec, const int* type, counted_spec* out, int* st);
void fm1830_(const counted_spec* spec, const int* type, counted_spec* out, int* st);
void fm1831_(const counted_spec* spec, const int* type, counted_spec* out, int* st);
void fm1840_(const counted_spec* name, const int* type, counted_spec* out, int* st);
void fm1850_(const counted_spec* spec, const int* type, counted_spec* name, int* st);
// Takes directory and name as inputs and gives one result; fm1861_ goes the other way, with one
// input and two results.
void fm1860_(const counted_spec* directory, const int* type, const counted_spec* name,
             counted_spec* out, int* st);
void fm1861_(const counted_spec* spec, const int* type, counted_spec* directory, counted_spec* name,
             int* st);
void fm2400_(const counted_spec* spec, const int* type, int* release, int* st);

// Tables and module.
void fm1873_(const int* index, char* name);
// Looks up in the opposite direction to fm1873_, which takes the index, has no status and writes
// to a plain character buffer whose size it is not told.
void fm1874_(const counted_spec* name, int* index, int* st);
void fm1900_(int* st);
void fm1901_(int* st);
void fm1905_(const int* caller_kind, const int* ignored, int* st);
// The value is untyped both here and in fm1921_, so the compiler cannot check that its type suits
// the code.
void fm1920_(const int* code, void* out, int* st);
void fm1921_(const int* code, const void* value, int* st);
// The last argument is the result and not a status, so the usual test for a negative value does
// not apply.
void fm1925_(const int* privilege_class, int* result);
void fm1930_(const int* code, counted_spec* text);
void fm1940_(const int* entry, const int* value);

// Spawned programs.
void fm2300_(const int* mode, const counted_spec* program, const counted_spec* text, int* pid,
             int* result, int* st);
void fm2301_(const int* pid, int* st);
void fm2310_(int* st);
void fm2320_(const counted_spec* text, int* st);
void fm2330_(const counted_spec* name, const counted_spec* value, int* st);
// The process number is input and the program's result comes back apart from the status, so a
// successful call can still carry a failing result.
void fm2340_(const int* pid, int* result, int* st);
void fm2341_(const int* pid, int* st);
void fm2342_(const void* ignored, int* st);
void fm2350_(const counted_spec* text, int* st);
void fm2351_(const int* pid, counted_spec* text, int* st);
// The first argument is ignored and the second is the answer; there is no status.
void fm2360_(const void* ignored, int* out);
void fm2361_(const counted_spec* spec, int* st);
void fm2370_(int* pid, int* st);

/// Registers the interface's message table with the error module.
void CFI__init_error_decoder();
}

/// Whether entry `number` is the armed debug trap; the hook may end the entry.
bool cfi_debug_trap(int number, int* st);

}  // namespace norvu::inline convlib
