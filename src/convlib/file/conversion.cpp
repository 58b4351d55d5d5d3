#include "convlib/file/conversion.h"

#include <list>
#include <optional>
#include <string>

#include "convlib/file/cfi.h"
#include "convlib/file/runtime_links.h"
#include "convlib/file/spawn.h"
#include "convlib/file/ud_spec.h"
#include "convlib/machine/machine.h"
#include "convlib/support/environment.h"

namespace norvu::inline convlib {

namespace {

enum class direction { read_copy, convert_at_close };

struct converted_file {
  int channel;
  int type;
  direction way;
};

std::list<converted_file> converted;

struct filet_row {
  int type;
  const char* code;
};

constexpr filet_row filet_codes[] = {{21, "1"}, {26, "3"}, {86, "2"}, {95, "4"}, {97, "5"}};

const char* filet_code(int type) {
  for (const filet_row& row : filet_codes) {
    if (row.type == type) return row.code;
  }
  return nullptr;
}

bool same_format(const mach_desc& a, const mach_desc& b) {
  return a.byte_order == b.byte_order && a.float_format == b.float_format &&
         a.double_format == b.double_format && a.charset == b.charset;
}

/// The foreign machine that "KVTR_MACHINE_FORMAT" names, or null when it is unset or names this
/// machine's format. A foreign machine needs the conversion program, so "KVTR_ROOT_DIR" is asked
/// for at once: unset, it raises while nothing is owned.
const char* foreign_machine() {
  const char* value = ENV_translate_variable("KVTR_MACHINE_FORMAT");
  if (value == nullptr) return nullptr;
  MACH_init_module();
  const int entry = mach_find_format(value).value_or(0);
  if (same_format(*MACH_ask_machine(entry), *MACH_ask_machine(MACH_ask_local_machine()))) {
    return nullptr;
  }
  ENV_translate_variable("KVTR_ROOT_DIR");
  return value;
}

std::string local_name() {
  std::string name{mach_format_name(MACH_ask_local_machine())};
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

int add_option(const char* name, std::string_view value) {
  const counted_spec option = make_spec(name);
  const counted_spec given = make_spec(value);
  int st = 0;
  fm2330_(&option, &given, &st);
  return st;
}

/// Runs the conversion program with `options` in order, and waits for it.
int run_conversion(std::initializer_list<std::pair<const char*, std::string>> options) {
  spawn_clear_arguments();
  for (const auto& [name, value] : options) {
    if (const int added = add_option(name, value); added < 0) return added;
  }
  int pid = 0, result = 0;
  if (const int started = spawn_start(1, conversion_program, pid, result); started < 0) {
    return started;
  }
  spawn_forget(pid);
  return result < 0 ? cfi::conversion_error : 0;
}

int open_stream(std::string_view spec, int access, int type) {
  const counted_spec name = make_spec(spec);
  const int plain = 100 + access;
  int channel = 0;
  fm1000_(&name, &plain, &type, &channel);
  return channel;
}

}  // namespace

bool cfi_converted_type(int type) {
  return filet_code(type) != nullptr;
}

int cfi_open_converted(const counted_spec* spec, int access, int type) {
  const std::optional<std::string_view> text = spec_view(*spec);
  if (!text) return cfi::spec_out_of_range;
  const char* machine = foreign_machine();
  if (machine == nullptr) return open_stream(*text, access, type);

  int channel;
  direction way = direction::convert_at_close;
  if (access == access_code::read) {
    const spec_result source = udExpand(*text, type);
    if (source.status < 0) return source.status;
    counted_spec unique{};
    int st = 0;
    fm1811_(&unique, &st);
    const spec_result copy =
        udExpand(std::string_view{unique.text, static_cast<std::size_t>(unique.length)}, 0);
    if (copy.status < 0) return copy.status;
    const int converted_ok = run_conversion({{"FILET", filet_code(type)},
                                             {"BATCH", ""},
                                             {"SOURCE", machine},
                                             {"DEST", local_name()},
                                             {"IN", source.text},
                                             {"OUT", copy.text}});
    if (converted_ok < 0) return converted_ok;
    channel = open_stream(copy.text, access, 0);
    way = direction::read_copy;
  } else {
    channel = open_stream(*text, access, type);
  }
  if (channel >= 0) converted.push_back({channel, type, way});
  return channel;
}

bool cfi_is_converted(int channel) {
  for (const converted_file& file : converted) {
    if (file.channel == channel) return true;
  }
  return false;
}

void cfi_forget_converted(int channel) {
  converted.remove_if([channel](const converted_file& file) { return file.channel == channel; });
}

int cfi_close_converted(int channel, int code) {
  const char* machine = foreign_machine();
  converted_file file{};
  for (const converted_file& candidate : converted) {
    if (candidate.channel == channel) file = candidate;
  }
  cfi_forget_converted(channel);

  counted_spec spec{};
  const int item = 10;
  int st = 0;
  fm1440_(&channel, &item, &spec, &st);
  const int plain_code = 100 + code;
  int closed = 0;
  fm1400_(&channel, &plain_code, &closed);
  if (st < 0) return st;

  if (file.way == direction::read_copy) {
    const int zero = 0;
    int deleted = 0;
    fm1510_(&spec, &zero, &deleted);
    return closed;
  }
  if (closed < 0 || code % 100 != 0 || machine == nullptr) return closed;
  const char* filet = filet_code(file.type);
  if (filet == nullptr) return cfi::illegal_format;
  return run_conversion(
      {{"FILET", filet},
       {"BATCH", ""},
       {"DEST", machine},
       {"SOURCE", local_name()},
       {"TEMPLATE", std::string{spec.text, static_cast<std::size_t>(spec.length)}}});
}

}  // namespace norvu::inline convlib
