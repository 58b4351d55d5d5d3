/*
 * Looks up environment variables and expands references to them in text. A name is sought first in
 * the process environment and then among the variables of a configuration file, which ENV_kv_init
 * looks for at start-up; ENV_expand_name, the printing functions and the Fortran entry go through
 * ENV_translate_variable and so share this order. The lists live in the one state that env_module
 * answers, and lookups also record there what was found in the environment or nowhere.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "convlib/error/error.h"
#include "convlib/platform/process_services.h"
#include "convlib/support/environment_state.h"

namespace norvu::inline convlib {

namespace {

constexpr int max_replacements = 1000;
constexpr const char* file_name = "kvtr_env.dat";

constexpr error_message_row messages[] = {
    {env_no_translation, "No Translation exists for environment variable"},
    {env_buffer_too_small, "Fortran Buffer to Small for Translation"},
    {env_if_without_endif, "A #if in the environment file has no #endif"},
    {env_extra_endif, "An extra #endif was found in the environment file"},
    {env_recursive_include, "A recursive #include loop was found in the environment file"},
    {env_missing_include, "A #include specified a non-existent file"},
    {env_not_initialised, "The ENV module has not been initialized"},
    {env_system_refused, "Unable to set variable due to system error"},
    {env_no_file, "Environment file does not exist"},
    {env_null_name, "Null pointer passed to ENV_set_variable"},
    {env_root_dir_unset, "KVTR_ROOT_DIR variable must be set"},
    {env_open_brace, "No matching close brace found in environment file"},
    {env_open_quote, "No matching close quote found in environment file"},
    {0, nullptr},
};

bool is_name_character(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Entries are whole "name=value" texts, so a variable whose value has changed is noted again.
void note_once(env_entries& list, std::string_view entry) {
  for (const persistent_string& known : list) {
    if (std::string_view{known} == entry) return;
  }
  list.emplace_back(entry);
}

struct reference {
  std::size_t start;
  std::size_t length;
  std::string name;
};

/// The reference at the "$" at `start`; none for a brace that is not closed.
std::optional<reference> read_reference(const std::string& text, std::size_t start) {
  // "${HOME}/x" gives length 7 and "$HOME/x" length 5, both with the name HOME; a lone "$" gives
  // an empty name and length 1.
  if (start + 1 < text.size() && text[start + 1] == '{') {
    const std::size_t close = text.find('}', start + 2);
    if (close == std::string::npos) return std::nullopt;
    return reference{start, close + 1 - start, text.substr(start + 2, close - start - 2)};
  }
  std::size_t end = start + 1;
  while (end < text.size() && is_name_character(text[end])) ++end;
  return reference{start, end - start, text.substr(start + 1, end - start - 1)};
}

void try_load(const std::string& path, bool& loaded) {
  // Once a file has loaded, later candidates are skipped, so the order of the calls is the order
  // of precedence.
  if (!loaded) loaded = ENV_load_file(path.c_str()) == 0;
}

}  // namespace

env_state& env_module() {
  return kept_for_the_run<env_state>();
}

const char* env_find(const env_entries& variables, std::string_view name) {
  for (const persistent_string& entry : variables) {
    // The size test keeps the index below in range, and the "=" test keeps HOME from matching
    // "HOMEDIR=x".
    if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
        entry[name.size()] == '=') {
      return entry.c_str() + name.size() + 1;
    }
  }
  return nullptr;
}

void ENV_init_module() {
  env_state& module = env_module();
  if (module.initialised) return;
  module.initialised = true;
  ERROR_register_decoder_fn(env_error_base, error_block_size, ERROR_decode_in_table, messages);
}

// Tries the file named by KVTR_ENV_FILE, then kvtr_env.dat by its bare name, then under HOME and
// under KVTR_ROOT_DIR. Finding none is not reported.
void ENV_kv_init() {
  bool loaded = false;
  if (const char* named = platform_getenv("KVTR_ENV_FILE")) try_load(named, loaded);
  try_load(file_name, loaded);
  for (const char* directory : {"HOME", "KVTR_ROOT_DIR"}) {
    if (loaded) break;
    // Read from the process environment alone: the start-up search never raises.
    if (const char* value = platform_getenv(directory)) {
      try_load(std::string(value) + "/" + file_name, loaded);
    }
  }
}

const char* ENV_translate_variable(const char* name) {
  if (!name) return nullptr;
  env_state& module = env_module();
  if (const char* value = platform_getenv(name)) {
    note_once(module.found_in_environment, std::string(name) + "=" + value);
    return value;
  }
  if (const char* value = env_find(module.file_variables, name)) return value;
  // This one variable is required: its absence is raised as an error before the name is noted as
  // missing.
  if (std::strcmp(name, "KVTR_ROOT_DIR") == 0) {
    ERROR_raise(__FILE__, __LINE__, env_root_dir_unset,
                "You must set the value of KVTR_ROOT_DIR prior to running\n");
  }
  note_once(module.found_nowhere, std::string(name) + "=");
  return nullptr;
}

std::optional<std::string> ENV_expand_name(std::string_view text, int* status) {
  // Translating may raise, and a raise long-jumps over this frame: the text and the reference in
  // hand live outside it, so that nothing of theirs is lost.
  static std::string expanded;
  static std::optional<reference> found;
  expanded.assign(text);
  // Each pass replaces the first "$" and scans again from the start, so references inside values
  // are expanded too: with A as "$B/x" and B as "/usr", "$A/y" becomes "$B/x/y" and then
  // "/usr/x/y".
  for (int replacements = 0;; ++replacements) {
    const std::size_t dollar = expanded.find('$');
    if (dollar == std::string::npos) return expanded;
    // A variable that refers to itself would never finish; text that still holds a "$" after 1000
    // replacements is given up.
    if (replacements >= max_replacements) return std::nullopt;
    found = read_reference(expanded, dollar);
    if (!found) return std::nullopt;
    const char* value = ENV_translate_variable(found->name.c_str());
    if (!value) value = env_find(env_module().pending, found->name);
    // The status is written only for a missing variable, which expands to nothing, so the caller
    // must set its starting value.
    if (!value && status) *status = env_no_translation;
    expanded.replace(found->start, found->length, value ? value : "");
  }
}

int ENV_set_variable(const char* name, const char* value) {
  if (!name) return env_null_name;
  // A null value stores an empty string; it does not ask for the variable's removal.
  return platform_setenv(name, value ? value : "") ? env_ok : env_system_refused;
}

void ENV_print_filtered(env_name_filter filter, env_print_method print) {
  if (!print) return;
  print("Current environment variables\n");
  for (char** entry = platform_environment(); entry && *entry; ++entry) {
    const char* equals = std::strchr(*entry, '=');
    if (!equals) {
      print("    %s\n", *entry);
      continue;
    }
    const std::string name(*entry, static_cast<std::size_t>(equals - *entry));
    // The filter covers the process environment alone; the configuration variables below are
    // printed without it.
    if (!filter || filter(name.c_str())) print("    %-32s %s\n", name.c_str(), equals + 1);
  }
  print("Current configuration variables\n");
  for (const persistent_string& entry : env_module().file_variables) {
    const std::string name{std::string_view{entry}.substr(0, entry.find('='))};
    // Looked up again by name because a process variable of the same name overrides the file's
    // value.
    const char* value = ENV_translate_variable(name.c_str());
    print("    %-32s %s\n", name.c_str(), value ? value : "");
  }
}

void ENV_print_all() {
  for (const persistent_string& entry : env_module().file_variables) {
    const std::string name{std::string_view{entry}.substr(0, entry.find('='))};
    const char* value = ENV_translate_variable(name.c_str());
    std::printf("Value of %s \t is   %s\n", name.c_str(), value ? value : "(null)");
  }
}

void ENV_set_registry_reader(env_registry_reader reader) {
  env_module().registry = std::move(reader);
}

const char* ENV_translate_registry_variable(const char* key, const char* subkey,
                                            const char* value_name) {
  env_state& module = env_module();
  if (!module.registry || !key || !subkey || !value_name) return nullptr;
  const std::optional<env_registry_value> value = module.registry(key, subkey, value_name);
  if (!value || value->type == env_registry_value::kind::other) return nullptr;
  std::string text = value->text;
  if (value->type == env_registry_value::kind::expandable_string) {
    // No status is asked for, so unknown references just become empty; an open brace or too many
    // replacements gives null.
    std::optional<std::string> expanded = ENV_expand_name(text, nullptr);
    if (!expanded) return nullptr;
    text = std::move(*expanded);
  }
  // Stored in the module state so that the pointer outlives this call.
  return module.registry_values.emplace_back(std::string_view{text}).c_str();
}

void env_ftn_translate_variable_(const cmsg* name, const int* maximum, cmsg* value, int* status) {
  char text[cmsg_max_length + 1];
  // The value is emptied before the name is read, so the two must be different objects.
  value->length = 0;
  value->text[0] = '\0';
  const char* found =
      CMSG_convert_cmsg_to_c(name, text) == cmsg_ok ? ENV_translate_variable(text) : nullptr;
  if (!found) {
    *status = env_no_translation;
    return;
  }
  const int length = static_cast<int>(std::strlen(found));
  // A value of exactly maximum characters fits whole, but a longer one is cut to maximum − 1: with
  // a maximum of 10, 12 characters leave 9. The copy also stops at cmsg_max_length, and a cut
  // value is still delivered, with env_buffer_too_small as its status.
  const bool cut = length > *maximum || length > cmsg_max_length;
  const int copied = std::min({length, std::max(*maximum - 1, 0), cmsg_max_length});
  std::memcpy(value->text, found, static_cast<std::size_t>(cut ? copied : length));
  value->length = cut ? copied : length;
  value->text[value->length] = '\0';
  *status = cut ? env_buffer_too_small : env_ok;
}

}  // namespace norvu::inline convlib
