/*
 * The command line is copied once at start-up and then answers queries for switches, plain
 * arguments and the program name. An argument starting with "-" is a switch, and the rest count by
 * position. The entry points taking pointers are built on the plain ones and copy results into
 * counted values with a status. Initialisation must come first: before it the list is empty, so
 * counts are zero and lookups find nothing.
 */
#include "convlib/startup/arguments.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "convlib/error/error.h"
#include "convlib/storage/persistent_storage.h"

namespace norvu::inline convlib {

namespace {

constexpr error_message_row messages[] = {
    {arg_switch_not_found, "Switch not found on command line"},
    {arg_buffer_too_small, "Fortran Buffer too Small for value"},
    {arg_argument_not_found, "Argument not found on command line"},
    {0, nullptr},
};

struct arg_state {
  bool initialised = false;
  persistent_vector<persistent_string> arguments;
  persistent_vector<char*> vector;  ///< into `arguments`, ended by null
  const char* program_name = "";
};

arg_state& arg_module() {
  return kept_for_the_run<arg_state>();
}

bool is_switch(std::string_view argument) {
  return argument.starts_with("-");
}

/// How many characters of `name` the switch text agrees with before its first difference.
std::size_t agreement(std::string_view text, std::string_view name) {
  // Letter case is ignored: "OUT=x" against "output" agrees in 3 characters and stops at "=".
  std::size_t agreed = 0;
  while (agreed < name.size() && agreed < text.size() &&
         std::tolower(static_cast<unsigned char>(text[agreed])) ==
             std::tolower(static_cast<unsigned char>(name[agreed]))) {
    ++agreed;
  }
  return agreed;
}

/// Copies `text` into the counted value; 1045001 when it is cut to `maximum` − 1 characters.
int copy_value(const char* text, int maximum, cmsg* value) {
  const int length = static_cast<int>(std::strlen(text));
  // A text of exactly `maximum` characters is still copied whole. With a maximum of 4, "abcd"
  // stays as it is, while "abcdef" becomes "abc" and reports the cut.
  const bool cut = length > maximum || length > cmsg_max_length;
  // The clamp keeps a zero or negative maximum from giving a negative length, and a large one from
  // passing the end of the value's text.
  const int copied = cut ? std::clamp(maximum - 1, 0, cmsg_max_length) : length;
  std::memcpy(value->text, text, static_cast<std::size_t>(copied));
  value->text[copied] = '\0';
  value->length = copied;
  return cut ? arg_buffer_too_small : arg_ok;
}

void clear_value(cmsg* value) {
  value->length = 0;
  value->text[0] = '\0';
}

}  // namespace

void ARG_init_module(int argc, char** argv) {
  arg_state& module = arg_module();
  // Later calls change nothing, so pointers already handed out stay valid.
  if (module.initialised) return;
  module.initialised = true;
  ERROR_register_decoder_fn(arg_error_base, error_block_size, ERROR_decode_in_table, messages);
  for (int i = 0; i < argc && argv && argv[i]; ++i) module.arguments.emplace_back(argv[i]);
  // Done only after the last argument is stored, because a growing list may move its strings and
  // leave earlier pointers dangling.
  for (persistent_string& argument : module.arguments) module.vector.push_back(argument.data());
  module.vector.push_back(nullptr);
  const std::string_view first =
      module.arguments.empty() ? std::string_view() : std::string_view(module.arguments.front());
  const std::size_t slash = first.find_last_of('/');
  // "/usr/bin/conv" has its last slash at 8, so the name starts at 9 and is "conv"; without a
  // slash the whole text is kept.
  module.program_name =
      sm_persistent_copy(first.substr(slash == std::string_view::npos ? 0 : slash + 1));
}

int ARG_get_count() {
  const auto& arguments = arg_module().arguments;
  if (arguments.empty()) return 0;
  // The first entry is the program and is passed over: "conv -v=1 in.txt out.txt" gives 2.
  return static_cast<int>(std::count_if(arguments.begin() + 1, arguments.end(),
                                        [](std::string_view a) { return !is_switch(a); }));
}

const char* ARG_get_switch(const char* name, int minimum, int* status) {
  const std::string_view wanted = name ? name : "";
  const auto& arguments = arg_module().arguments;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    if (!is_switch(arguments[i])) continue;
    const std::string_view text = std::string_view(arguments[i]).substr(1);
    const std::size_t agreed = agreement(text, wanted);
    // Switches may be shortened to `minimum` characters. For "output" with a minimum of 3,
    // "-out=x" is accepted and "-ou=x" is passed over.
    if (static_cast<int>(agreed) < minimum) continue;
    // The switch text ended while it still agreed, so there is no separator and no value. The
    // search stops here, even if a later switch has one.
    if (agreed == text.size()) {
      *status = arg_switch_without_value;
      return nullptr;
    }
    if (text[agreed] == '=' || text[agreed] == ':') {
      *status = arg_ok;
      // Skips the dash, the agreed characters and the separator. The pointer leads into the stored
      // argument, so the caller must not free it. For "-out=" it is an empty string, not null.
      return arguments[i].c_str() + 1 + agreed + 1;
    }
  }
  *status = arg_switch_not_found;
  return nullptr;
}

const char* ARG_get_argument(int n) {
  int index = 0;
  for (const persistent_string& argument : arg_module().arguments) {
    if (is_switch(argument)) continue;
    // Switches do not use up a position. In "conv -v=1 in.txt", 0 is "conv" and 1 is "in.txt"; a
    // negative `n` matches nothing.
    if (index++ == n) return argument.c_str();
  }
  return nullptr;
}

void ARG_get_argv(int* count, char*** vector) {
  arg_state& module = arg_module();
  // The count leaves out the null that ends the vector.
  if (count) *count = static_cast<int>(module.arguments.size());
  if (vector) *vector = module.vector.empty() ? nullptr : module.vector.data();
}

const char* ARG_get_program_name() {
  return arg_module().program_name;
}

int arg_ftn_get_count_() {
  return ARG_get_count();
}

void arg_ftn_get_switch_(const cmsg* name, const int* minimum, const int* maximum, cmsg* value,
                         int* status) {
  char text[cmsg_max_length + 1];
  // Cleared first, so that the caller finds an empty value after any failure.
  clear_value(value);
  if (CMSG_convert_cmsg_to_c(name, text) != cmsg_ok) {
    *status = arg_switch_not_found;
    return;
  }
  const char* found = ARG_get_switch(text, *minimum, status);
  // The pointer is non-null only with this status, so the copy depends on the test.
  if (*status == arg_ok) *status = copy_value(found, *maximum, value);
}

void arg_ftn_get_argument_(const int* n, const int* maximum, cmsg* value, int* status) {
  clear_value(value);
  const char* found = ARG_get_argument(*n);
  *status = found ? copy_value(found, *maximum, value) : arg_argument_not_found;
}

void getarg_(const int*, char*, int) {
  ERROR_internal(__FILE__, __LINE__, "FTN(getarg)() should never be referenced in WNT");
}

void arg__ftn_getarg_(const int* n, const int*, char* result, int length) {
  getarg_(n, result, length);
}

}  // namespace norvu::inline convlib
