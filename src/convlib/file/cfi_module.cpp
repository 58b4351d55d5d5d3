#include "convlib/file/cfi_module.h"

#include <cstring>
#include <string>

#include "convlib/file/cfi.h"
#include "convlib/file/channels.h"
#include "convlib/file/conversion.h"
#include "convlib/file/runtime_links.h"
#include "convlib/file/ud_files.h"
#include "convlib/file/ud_names.h"
#include "convlib/file/ud_state.h"

namespace norvu::inline convlib {

namespace {

enum class keyword { debug, osedit, prefix, purgekeep, upper, lower, hiname, loname };

struct keyword_row {
  std::string_view name;
  keyword word;
};

constexpr keyword_row keywords[] = {
    {"DEBUG", keyword::debug},         {"OSEDIT", keyword::osedit}, {"PREFIX", keyword::prefix},
    {"PURGEKEEP", keyword::purgekeep}, {"UPPER", keyword::upper},   {"LOWER", keyword::lower},
    {"HINAME", keyword::hiname},       {"LONAME", keyword::loname},
};

/// The digits of a value as one decimal number; other characters are skipped.
int digits_of(std::string_view value) {
  long long number = 0;
  for (const char c : value) {
    if (c >= '0' && c <= '9') number = std::min<long long>(number * 10 + (c - '0'), 0x7FFFFFFF);
  }
  return static_cast<int>(number);
}

void apply_option(keyword word, const std::string& value) {
  cfi_module_state& state = cfi_state();
  const int number = digits_of(value);
  switch (word) {
    case keyword::debug:
      if (number >= 1000 && number <= 2999) {
        state.trap_entry = number;
        state.trap_value = -1;
      }
      break;
    case keyword::osedit: state.bits |= cfi_osedit; break;
    case keyword::prefix:
      for (std::size_t i = 0; i < value.size() && i < 3; ++i) {
        udSetPrefix(value[i], static_cast<int>(i) + 1);
      }
      break;
    case keyword::purgekeep: state.purge_keep = number; break;
    case keyword::upper: ud_state().name_case |= name_case::upper; break;
    case keyword::lower: ud_state().name_case |= name_case::lower; break;
    case keyword::hiname: ud_state().name_case |= name_case::hi_name; break;
    case keyword::loname: ud_state().name_case |= name_case::lo_name; break;
  }
}

}  // namespace

cfi_module_state& cfi_state() {
  static cfi_module_state state;
  return state;
}

void cfi_read_options(std::string_view text) {
  text = text.substr(0, cfi_spec_capacity);
  std::size_t position = 0;
  parsed_option option;
  while (udParse(text, position, option)) {
    for (const keyword_row& row : keywords) {
      if (row.name == option.name) apply_option(row.word, option.value);
    }
  }
}

bool cfi_debug_trap(int number, int* st) {
  if (cfi_state().trap_entry != number) return false;
  return udDebug(st) != 0;
}

void fm1905_(const int* caller_kind, const int*, int* st) {
  cfi_module_state& state = cfi_state();
  if (state.initialised) {
    *st = 0;
    return;
  }
  fmInit();
  ud_state().prefix = {'$', '!', '>'};
  if (state.setting13 == 0) state.setting13 = 4;
  state.caller_kind = *caller_kind;
  if (std::optional<std::string> options = cfi_variable("KVTR_OPTION")) cfi_read_options(*options);
  if (const int started = udInit(); started < 0) {
    *st = started;
    return;
  }
  state.initialised = true;
  if (cfi_debug_trap(1905, st)) return;
  *st = 0;
}

void fm1900_(int* st) {
  if (cfi_state().initialised) {
    *st = 0;
    return;
  }
  const int kind = 2, ignored = 0;
  fm1905_(&kind, &ignored, st);
  if (cfi_state().trap_entry == 1900) udDebug(st);
  CFI__init_error_decoder();
}

void fm1901_(int* st) {
  *st = 0;
  cfi_module_state& state = cfi_state();
  if (!state.initialised) return;
  for (int channel = 0; channel < cfi_channel_count; ++channel) cfi_forget_converted(channel);
  *st = fmReset(true);
  udTerm();
  state.initialised = false;
}

void fm1920_(const int* code, void* out, int* st) {
  const cfi_module_state& state = cfi_state();
  *st = 0;
  switch (*code) {
    case 10: *static_cast<std::int32_t*>(out) = state.caller_kind; return;
    case 13: *static_cast<std::int32_t*>(out) = state.setting13; return;
    case 15: std::memcpy(out, &state.spec15, sizeof state.spec15); return;
    case 23:
      *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(ud_state().name_case);
      return;
    default: *st = udQuery(*code, out);
  }
}

void fm1921_(const int* code, const void* value, int* st) {
  cfi_module_state& state = cfi_state();
  *st = 0;
  switch (*code) {
    case 12: std::memcpy(state.record12, value, sizeof state.record12); return;
    case 13: state.setting13 = *static_cast<const std::int32_t*>(value); return;
    case 15: std::memcpy(&state.spec15, value, sizeof state.spec15); return;
    case 18: *st = udSetup(*code, 0); return;
    case 19: state.bits |= cfi_setting19; return;
    case 20:
    case 22: return;
    case 23: {
      const auto wanted = static_cast<unsigned>(*static_cast<const std::int32_t*>(value));
      if (wanted != name_case::upper && wanted != name_case::lower &&
          wanted != name_case::hi_name && wanted != name_case::lo_name) {
        *st = cfi::bad_parameter;
        return;
      }
      ud_state().name_case = (ud_state().name_case & ~name_case::all) | wanted;
      return;
    }
    default: *st = cfi::bad_parameter;
  }
}

void fm1925_(const int* privilege_class, int* result) {
  *result = *privilege_class >= 0 && *privilege_class <= 15 ? udChkPriv(*privilege_class) : 0;
}

void fm1940_(const int* entry, const int* value) {
  cfi_state().trap_entry = *entry;
  cfi_state().trap_value = *value;
}

}  // namespace norvu::inline convlib
