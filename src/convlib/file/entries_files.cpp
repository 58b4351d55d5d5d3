// Operations on files by specification, and the specification utilities.

#include <cstring>

#include "convlib/file/cfi.h"
#include "convlib/file/file_types.h"
#include "convlib/file/ud_files.h"
#include "convlib/file/ud_names.h"
#include "convlib/file/ud_spec.h"
#include "convlib/machine/machine.h"

namespace norvu::inline convlib {

namespace {

/// The text of a specification argument, or nothing with `st` set to -172.
std::optional<std::string_view> spec_argument(const counted_spec* spec, int* st) {
  // Success leaves `st` untouched, so a caller still has to store the result of its own operation.
  std::optional<std::string_view> text = spec_view(*spec);
  if (!text) *st = cfi::spec_out_of_range;
  return text;
}

/// The text of a simple-name argument, or nothing with `st` set to -171.
std::optional<std::string_view> name_argument(const counted_spec* name, int* st) {
  std::optional<std::string_view> text = counted_view(*name);
  // A count that counted_view refuses and a name longer than cfi_name_capacity share one status; a
  // name of exactly cfi_name_capacity characters passes.
  if (!text || text->size() > static_cast<std::size_t>(cfi_name_capacity)) {
    *st = cfi::name_out_of_range;
    return std::nullopt;
  }
  return text;
}

/// Runs `make` on the specification and stores its text in `out`.
template <typename Make>
void rewrite(int entry, const counted_spec* spec, int type, counted_spec* out, int* st, Make make) {
  // When the trap returns true the entry ends here, with `out` unwritten and `st` as the trap left
  // it.
  if (cfi_debug_trap(entry, st)) return;
  const std::optional<std::string_view> text = spec_argument(spec, st);
  if (!text) return;
  const spec_result result = make(*text, file_type_number(type));
  *st = result.status;
  // A positive status still comes with a text to store; only a negative one leaves `out` as it
  // was, so callers must test the sign before using it.
  if (result.status >= 0) counted_store(*out, result.text);
}

}  // namespace

// Reports a missing file as 1, so that it differs in sign from a failure; the other results of
// udCheck pass through unchanged.
void fm1500_(const counted_spec* spec, const int* type, int* st) {
  if (cfi_debug_trap(1500, st)) return;
  if (const auto text = spec_argument(spec, st)) {
    const int found = udCheck(*text, file_type_number(*type));
    *st = found == cfi::not_found ? 1 : found;
  }
}

void fm1510_(const counted_spec* spec, const int* type, int* st) {
  if (cfi_debug_trap(1510, st)) return;
  // No else is needed: spec_argument has already stored -172 when it yields nothing.
  if (const auto text = spec_argument(spec, st)) *st = udDelete(*text, file_type_number(*type));
}

void fm1511_(const counted_spec* spec, const int* type, int* st) {
  if (cfi_debug_trap(1511, st)) return;
  if (const auto text = spec_argument(spec, st)) *st = udPurge(*text, file_type_number(*type));
}

// The specification is checked before the new name, so with both bad the caller sees -172 and not
// -171; udRename runs only when both pass.
void fm1520_(const counted_spec* spec, const int* type, const counted_spec* new_name, int* st) {
  if (cfi_debug_trap(1520, st)) return;
  const auto text = spec_argument(spec, st);
  if (!text) return;
  if (const auto name = name_argument(new_name, st))
    *st = udRename(*text, file_type_number(*type), *name);
}

void fm1530_(const counted_spec* spec, const void*, int* st) {
  if (cfi_debug_trap(1530, st)) return;
  if (const auto text = spec_argument(spec, st)) *st = udCreDir(*text);
}

// The status is whatever udReserve returns, whichever file is named, and no debug trap is taken
// first.
void fm1540_(const counted_spec*, const int*, const int*, int* st) {
  *st = udReserve();
}

void fm1541_(const counted_spec*, const int*, int* st) {
  *st = udUnreserve();
}

void fm1600_(const int* which, counted_spec* spec, int* st) {
  if (cfi_debug_trap(1600, st)) return;
  // The folder goes into a local string first, so a negative status leaves the caller's
  // specification as it was.
  std::string folder;
  *st = udGetDef(*which, folder);
  if (*st >= 0) counted_store(*spec, folder);
}

void fm1610_(const int* which, const counted_spec* spec, int* st) {
  if (cfi_debug_trap(1610, st)) return;
  if (const auto text = spec_argument(spec, st)) *st = udSetDef(*which, *text);
}

// fm1800_, fm1801_ and fm1802_ share one body and differ only in the last argument to udValid: 0,
// 1 or 2.
void fm1800_(const counted_spec* spec, const int* type, int* st) {
  if (cfi_debug_trap(1800, st)) return;
  if (const auto text = spec_argument(spec, st)) *st = udValid(*text, file_type_number(*type), 0);
}

void fm1801_(const counted_spec* spec, const int* type, int* st) {
  if (cfi_debug_trap(1801, st)) return;
  if (const auto text = spec_argument(spec, st)) *st = udValid(*text, file_type_number(*type), 1);
}

void fm1802_(const counted_spec* spec, const int* type, int* st) {
  if (cfi_debug_trap(1802, st)) return;
  if (const auto text = spec_argument(spec, st)) *st = udValid(*text, file_type_number(*type), 2);
}

void fm1810_(const counted_spec* spec, const int* type, int* type_out, int* st) {
  if (cfi_debug_trap(1810, st)) return;
  const auto text = spec_argument(spec, st);
  if (!text) return;
  // udGetType returns a type number or a negative status in one value, split here: 4 gives `st` 0
  // and `type_out` 4, while a negative result goes to `st` and leaves `type_out` alone.
  const int found = udGetType(*text, file_type_number(*type));
  *st = std::min(found, 0);
  if (found >= 0) *type_out = found;
}

void fm1811_(counted_spec* spec, int* st) {
  if (cfi_debug_trap(1811, st)) return;
  counted_store(*spec, udUnique());
  *st = 0;
}

void fm1820_(const counted_spec* spec, const int* type, counted_spec* out, int* st) {
  rewrite(1820, spec, *type, out, st, udExpand);
}

// Stores the same text as fm1820_, but folds a positive status to 0, so `st` no longer shows what
// udExpand reported beyond success.
void fm1821_(const counted_spec* spec, const int* type, counted_spec* out, int* st) {
  rewrite(1821, spec, *type, out, st, udExpand);
  if (*st > 0) *st = 0;
}

void fm1830_(const counted_spec* spec, const int* type, counted_spec* out, int* st) {
  rewrite(1830, spec, *type, out, st, udExten);
}

void fm1831_(const counted_spec* spec, const int* type, counted_spec* out, int* st) {
  rewrite(1831, spec, *type, out, st, udNoexten);
}

// Takes a simple name, so it cannot go through rewrite, which would check the argument as a
// specification and answer -172 where -171 is due.
void fm1840_(const counted_spec* name, const int* type, counted_spec* out, int* st) {
  if (cfi_debug_trap(1840, st)) return;
  const auto text = name_argument(name, st);
  if (!text) return;
  const spec_result result = udGlobl(*text, file_type_number(*type));
  *st = result.status;
  if (result.status >= 0) counted_store(*out, result.text);
}

void fm1850_(const counted_spec* spec, const int* type, counted_spec* name, int* st) {
  rewrite(1850, spec, *type, name, st, udSimple);
}

void fm1860_(const counted_spec* directory, const int* type, const counted_spec* name,
             counted_spec* out, int* st) {
  if (cfi_debug_trap(1860, st)) return;
  const auto folder = spec_argument(directory, st);
  if (!folder) return;
  const auto simple = name_argument(name, st);
  if (!simple) return;
  const spec_result result = udMerge(*folder, file_type_number(*type), *simple);
  *st = result.status;
  if (result.status >= 0) counted_store(*out, result.text);
}

void fm1861_(const counted_spec* spec, const int* type, counted_spec* directory, counted_spec* name,
             int* st) {
  if (cfi_debug_trap(1861, st)) return;
  const auto text = spec_argument(spec, st);
  if (!text) return;
  const spec_result result = udSplit(*text, file_type_number(*type));
  *st = result.status;
  // Both outputs are written or neither: a negative status returns before the first store.
  if (result.status < 0) return;
  counted_store(*directory, result.text);
  counted_store(*name, result.second);
}

void fm1873_(const int* index, char* name) {
  MACH_init_module();
  const std::string_view text = mach_format_name(*index);
  // The caller's buffer needs 5 bytes: at most 4 are copied and a zero follows. A 2-character name
  // ends at name[2], one of 4 or more at name[4].
  std::memcpy(name, text.data(), std::min<std::size_t>(text.size(), 4));
  name[std::min<std::size_t>(text.size(), 4)] = '\0';
}

void fm1874_(const counted_spec* name, int* index, int* st) {
  MACH_init_module();
  const std::optional<std::string_view> text = counted_view(*name);
  // A text that counted_view refuses and a name the lookup does not find end alike, with `index` 0
  // and illegal_format, so `st` is what tells success.
  const std::optional<int> found = text ? mach_find_format(*text) : std::nullopt;
  *index = found.value_or(0);
  *st = found ? 0 : cfi::illegal_format;
}

}  // namespace norvu::inline convlib
