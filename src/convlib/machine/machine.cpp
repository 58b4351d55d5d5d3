#include "convlib/machine/machine.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "convlib/platform/process_services.h"
#include "convlib/platform/system_info.h"

namespace norvu::inline convlib {

namespace {

using enum mach_byte_order;
using enum mach_real_format;
using enum mach_charset;

constexpr std::array<mach_desc, mach_format_count> machine_formats{{
    {big_endian, ieee, ieee, ascii, "    "},
    {big_endian, ieee, ieee, ascii, "UNX "},
    {little_endian, vax, vax, ascii, "DEC "},
    {big_endian, ieee, ieee, ascii, "UNX "},
    {big_endian, ieee, ieee, ascii, "UNX "},
    {big_endian, ieee, ieee, ascii, "UNX "},
    {big_endian, ieee, ieee, ascii, "UNX "},
    {little_endian, ieee, ieee, ascii, "ULT "},
    {big_endian, ieee, ieee, ascii, "UNX "},
    {big_endian, hexadecimal, hexadecimal, ascii, "DG  "},
    {big_endian, hexadecimal, hexadecimal, ebcdic, "IBM "},
    {big_endian, ieee, ieee, ascii, "UNX "},
    {little_endian, ieee, ieee, ascii, "ULT "},
    {little_endian, ieee, ieee, ascii, "ULT "},
    {little_endian, ieee, ieee, ascii, "ULT "},
    {little_endian, ieee, ieee, ascii, "ULT "},
}};

struct item_kind {
  std::int32_t alignment;
  std::int32_t size;
};

constexpr std::array<item_kind, 10> item_kinds{
    {{1, 1}, {1, 1}, {2, 2}, {4, 4}, {4, 4}, {4, 4}, {8, 8}, {1, 1}, {2, 8}, {4, 4}}};

constexpr std::size_t program_name_limit = 128;
constexpr std::size_t user_name_limit = 64;

struct machine_state {
  bool initialised = false;
  std::int32_t checking_level = 0;
  std::string program_name = "*** Program name not known ***";
  std::optional<std::string> user_name;
  std::uintptr_t stack_base = 0;
  std::int32_t page_size = 0;
  platform_memory memory{};
};

machine_state& state() {
  static machine_state machine;
  return machine;
}

/// Recorded from a frame below the caller's, so that the caller's own locals count as on the
/// stack; the stack grows downwards here.
[[gnu::noinline]] std::uintptr_t stack_reference() {
  volatile char local = 0;
  return reinterpret_cast<std::uintptr_t>(&local) + 2000;
}

}  // namespace

void MACH_init_module() {
  machine_state& machine = state();
  if (machine.initialised) return;
  machine.initialised = true;
  machine.stack_base = stack_reference();
  machine.page_size = platform_page_size();
  machine.memory = platform_ask_memory();
  const mach_desc& local = machine_formats[mach_local_machine];
  MACH_set_conversion(&local, &local);
}

void MACH_convert_dummy() {
  MACH_init_module();
}

const mach_desc* MACH_ask_machine(int index) {
  if (index < 0 || index >= mach_format_count) return nullptr;
  return &machine_formats[static_cast<std::size_t>(index)];
}

std::string_view mach_format_name(int index) {
  if (index >= 64) index -= 64;
  const mach_desc* machine = MACH_ask_machine(index);
  return machine != nullptr ? machine->name : "????";
}

std::optional<int> mach_find_format(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (int index = 0; index < mach_format_count; ++index) {
    const std::string_view name = machine_formats[static_cast<std::size_t>(index)].name;
    const std::size_t common = std::min(text.size(), name.size());
    if (text.substr(0, common) == name.substr(0, common)) return index;
  }
  return std::nullopt;
}

std::int32_t MACH_ask_local_machine() {
  return mach_local_machine;
}

const char* MACH_ask_machine_description() {
  return "Intel x86/Windows NT";
}

const char* MACH_ask_short_machine_name() {
  return "ix86wnt";
}

std::int32_t MACH_ask_checking_level() {
  return state().checking_level;
}

const char* MACH_set_checking_from_env(const char* variable) {
  const char* value = platform_getenv(variable);
  if (value == nullptr) return nullptr;
  for (const char* level : {"0", "1", "2"}) {
    if (std::strcmp(value, level) == 0) state().checking_level = level[0] - '0';
  }
  return value;
}

const char* MACH_ask_username() {
  std::optional<std::string>& name = state().user_name;
  if (!name) {
    name = platform_user_name();
    if (name->empty()) name = "unknown";
    if (name->size() > user_name_limit) name->resize(user_name_limit);
  }
  return name->c_str();
}

const char* MACH_ask_program_name() {
  return state().program_name.c_str();
}

void MACH_set_program_name(const char* name) {
  state().program_name.assign(name, strnlen(name, program_name_limit));
}

std::int32_t MACH_ask_page_size() {
  MACH_init_module();
  return state().page_size;
}

std::int32_t MACH_ask_allocation_size() {
  return platform_allocation_granularity;
}

std::int32_t MACH_ask_physical_memory() {
  MACH_init_module();
  return state().memory.physical_total;
}

void MACH_ask_swap_details(std::int32_t* total, std::int32_t* available, std::int32_t* flag) {
  MACH_init_module();
  *total = state().memory.swap_total;
  *available = state().memory.swap_available;
  *flag = 0;
}

std::int32_t MACH_ask_alignment(int kind) {
  return item_kinds.at(static_cast<std::size_t>(kind)).alignment;
}

std::int32_t MACH_ask_item_size(int kind) {
  return item_kinds.at(static_cast<std::size_t>(kind)).size;
}

std::int32_t MACH_max_alignment() {
  return std::ranges::max(item_kinds, {}, &item_kind::alignment).alignment;
}

std::uint32_t MACH_hash_address_unbounded(const void* address) {
  const auto word = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(address) / 8);
  return word * 0x9E3779B7u;
}

std::uint32_t MACH_hash_address(const void* address, std::uint32_t size) {
  return MACH_hash_address_unbounded(address) % size;
}

bool MACH_test_alignment(const void* address, std::uintptr_t alignment) {
  return (reinterpret_cast<std::uintptr_t>(address) & (alignment - 1)) == 0;
}

bool MACH_is_address_on_stack(const void* address) {
  MACH_init_module();
  volatile char local = 0;
  const std::uintptr_t here = reinterpret_cast<std::uintptr_t>(&local);
  const std::uintptr_t probe = reinterpret_cast<std::uintptr_t>(address);
  return probe > here && probe < state().stack_base;
}

}  // namespace norvu::inline convlib
