/*
 * Connects the file interface to the environment and error modules: variables and decoded messages
 * come back as owned strings, or as nothing where the module answers null.
 */
#include "convlib/file/runtime_links.h"

#include <vector>

#include "convlib/error/error.h"
#include "convlib/file/cfi_types.h"
#include "convlib/file/messages.h"
#include "convlib/support/environment.h"

namespace norvu::inline convlib {

namespace {

/// The table's text; the system error's text is the last one the system gave.
const char* decode(int number, const error_message_row* table) {
  // The table's rows are fixed once built, so the system error goes to the decoder that asks for
  // the current text.
  if (number == cfi_error_base - cfi::system_error) return cfi_decode_number(number);
  return ERROR_decode_in_table(number, table);
}

}  // namespace

std::optional<std::string> cfi_variable(const char* name) {
  const char* value = ENV_translate_variable(name);
  if (value == nullptr) return std::nullopt;
  return std::string{value};
}

void cfi_note(const char* source, const std::string& text) {
  // The text travels as an argument, so a percent sign in it is not taken for a format.
  ERROR_note(source, 0, "%s", text.c_str());
}

FILE* cfi_log_stream() {
  FILE* log = ERROR_ask_system_log_stream();
  return log != nullptr ? log : stderr;
}

std::optional<std::string> cfi_decode(int number) {
  const char* text = ERROR_decode(number);
  if (text == nullptr) return std::nullopt;
  return std::string{text};
}

void cfi_register_messages() {
  static bool registered = false;
  if (registered) return;
  // The flag makes registration happen once per run; later calls return above.
  registered = true;
  ERROR_register_decoder_fn(cfi_error_base, error_block_size, decode, cfi_message_table());
}

}  // namespace norvu::inline convlib
