#pragma once

// The machine the converters run on, and the number and character formats of the machines whose
// files they exchange. Every conversion routine applies the one current conversion, a source and
// a target descriptor; a caller that changes it for one transfer restores it afterwards.

#include <cstdint>
#include <optional>
#include <string_view>

namespace norvu::inline convlib {

enum class mach_byte_order : std::int32_t { big_endian = 0, little_endian = 1 };
enum class mach_real_format : std::int32_t { ieee = 0, vax = 1, hexadecimal = 2 };
enum class mach_charset : std::int32_t { ascii = 0, ebcdic = 1 };

struct mach_desc {
  mach_byte_order byte_order;
  mach_real_format float_format;   ///< single precision
  mach_real_format double_format;  ///< double precision
  mach_charset charset;
  const char* name;  ///< four characters and a terminating zero
};

inline constexpr int mach_format_count = 16;
inline constexpr int mach_local_machine = 15;

/// Runs its body once per process; later calls return at once.
void MACH_init_module();
void MACH_convert_dummy();

/// Entry `index` (0..15) of the table of machine formats, or null.
const mach_desc* MACH_ask_machine(int index);

/// The name of entry 0..15, or of entry index − 64 for 64..79; "????" otherwise.
std::string_view mach_format_name(int index);

/// The first entry whose name matches `text` over the shorter of the two lengths; none when the
/// text is empty or nothing matches.
std::optional<int> mach_find_format(std::string_view text);

std::int32_t MACH_ask_local_machine();
const char* MACH_ask_machine_description();
/// The short name that the environment file's "#if" tests compare against.
const char* MACH_ask_short_machine_name();

/// 0 (none), 1 or 2; a level above 0 asks the storage manager for its checks.
std::int32_t MACH_ask_checking_level();
/// Reads the process environment variable: exactly "0", "1" or "2" sets the level, any other
/// value leaves it. Answers the value, or null when the variable is unset.
const char* MACH_set_checking_from_env(const char* variable);

const char* MACH_ask_username();
const char* MACH_ask_program_name();
/// Keeps at most 128 characters.
void MACH_set_program_name(const char* name);

std::int32_t MACH_ask_page_size();
std::int32_t MACH_ask_allocation_size();
std::int32_t MACH_ask_physical_memory();
void MACH_ask_swap_details(std::int32_t* total, std::int32_t* available, std::int32_t* flag);

/// Alignment and size of the basic item kinds 0..9.
std::int32_t MACH_ask_alignment(int kind);
std::int32_t MACH_ask_item_size(int kind);
std::int32_t MACH_max_alignment();

/// ((address / 8) × 0x9E3779B7, kept to 32 bits) mod size.
std::uint32_t MACH_hash_address(const void* address, std::uint32_t size);
std::uint32_t MACH_hash_address_unbounded(const void* address);
bool MACH_test_alignment(const void* address, std::uintptr_t alignment);
/// True for an address strictly between the stack's recorded base and the caller's frame.
bool MACH_is_address_on_stack(const void* address);

/// 1 when the two differ in byte order, a format or the character set, else 0.
std::uint8_t MACH_set_conversion(const mach_desc* source, const mach_desc* target);
void MACH_get_conversion(mach_desc* source, mach_desc* target);

// Conversions in place under the current conversion. The plural forms answer the bytes covered.
// A number that the target cannot hold is noted and becomes zero.
void MACH_convert_char(char* item);
std::int32_t MACH_convert_chars(std::int32_t n, char* buffer);
void MACH_convert_string(char* text);
void MACH_convert_short(void* item);
std::int32_t MACH_convert_shorts(std::int32_t n, void* buffer);
void MACH_convert_int(void* item);
std::int32_t MACH_convert_ints(std::int32_t n, void* buffer);
void MACH_convert_float(void* item);
std::int32_t MACH_convert_floats(std::int32_t n, void* buffer);
void MACH_convert_double(void* item);
std::int32_t MACH_convert_doubles(std::int32_t n, void* buffer);

}  // namespace norvu::inline convlib
