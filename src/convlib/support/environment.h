#pragma once

// Configuration variables: the process environment first, then the variables of the
// environment file "kvtr_env.dat", which start-up finds along a fixed search path.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "convlib/error/compact_message.h"

namespace norvu::inline convlib {

inline constexpr int env_error_base = 1035000;

enum env_status : int {
  env_ok = 0,
  env_no_translation = env_error_base,
  env_buffer_too_small = env_error_base + 1,
  env_if_without_endif = env_error_base + 2,
  env_extra_endif = env_error_base + 3,
  env_recursive_include = env_error_base + 4,
  env_missing_include = env_error_base + 5,
  env_not_initialised = env_error_base + 6,
  env_system_refused = env_error_base + 7,
  env_no_file = env_error_base + 8,
  env_null_name = env_error_base + 9,
  env_root_dir_unset = env_error_base + 10,
  env_open_brace = env_error_base + 11,
  env_open_quote = env_error_base + 12,
};

void ENV_init_module();
/// Reads the first environment file found along the search path; finding none is no error.
void ENV_kv_init();
/// 0 when read, 1035008 when it cannot be opened; errors in the file are raised.
int ENV_load_file(const char* path);
/// The value, owned by the module, or null.
const char* ENV_translate_variable(const char* name);
int ENV_set_variable(const char* name, const char* value);

using env_name_filter = bool (*)(const char* name);
using env_print_method = int (*)(const char* format, ...);
void ENV_print_filtered(env_name_filter filter, env_print_method print);
void ENV_print_all();

/// Replaces every "$name" and "${name}" by its value; a reference without a value is removed
/// and sets `status` to 1035000. Null for an unclosed brace or a text that keeps expanding.
std::optional<std::string> ENV_expand_name(std::string_view text, int* status);

/// A registry value: a plain string, or one whose environment references are expanded.
struct env_registry_value {
  enum class kind { string, expandable_string, other } type;
  std::string text;
};
using env_registry_reader = std::function<std::optional<env_registry_value>(
    std::string_view key, std::string_view subkey, std::string_view value_name)>;

/// This platform has no registry: the reader finds nothing unless one is put in its place.
void ENV_set_registry_reader(env_registry_reader reader);
/// A persistent copy of the value, or null for a missing value or one of another type.
const char* ENV_translate_registry_variable(const char* key, const char* subkey,
                                            const char* value_name);

extern "C" {
void env_ftn_translate_variable_(const cmsg* name, const int* maximum, cmsg* value, int* status);
}

}  // namespace norvu::inline convlib
