/*
 * Moves texts between C strings, counted messages and blank-padded fields, and passes error
 * reports to the methods that a program has registered. The conversions return status codes, whose
 * texts ERROR_decode can find once CMSG_init_module has registered the table. The methods form one
 * shared set that is replaced as a whole, and a null method is skipped.
 */
#include "convlib/error/compact_message.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "convlib/error/error.h"

namespace norvu::inline convlib {

namespace {

constexpr error_message_row messages[] = {
    {cmsg_null_source, "Source pointer points to NULL"},
    {cmsg_null_destination, "destination pointer points to NULL"},
    {cmsg_too_long, "The input string is longer then L_SPEC"},
    {cmsg_corrupt, "The source CMSG struct is corrupt"},
    {0, nullptr},
};

struct report_methods {
  tserr_message_method message = nullptr;
  tserr_list_method list = nullptr;
  tserr_filter_method filter = nullptr;
};

report_methods methods;

// The length is used as a copy size, so both bounds are tested before a message is read.
bool is_corrupt(const cmsg& message) {
  return message.length < 0 || message.length > cmsg_max_length;
}

void end_when_fatal(int severity) {
  if (severity == 2) std::exit(1);
}

}  // namespace

void CMSG_init_module() {
  static bool done = false;
  if (done) return;
  done = true;
  ERROR_register_decoder_fn(cmsg_error_base, error_block_size, ERROR_decode_in_table, messages);
}

int CMSG_convert_c_to_cmsg(const char* text, cmsg* message) {
  if (!text) return cmsg_null_source;
  if (!message) return cmsg_null_destination;
  const std::size_t length = std::strlen(text);
  // A text of 132 characters still fits, because the array has one more byte for the terminator
  // copied with it.
  if (length > cmsg_max_length) return cmsg_too_long;
  std::memcpy(message->text, text, length + 1);
  message->length = static_cast<std::int32_t>(length);
  return cmsg_ok;
}

int CMSG_convert_cmsg_to_c(const cmsg* message, char* text) {
  if (!message) return cmsg_null_source;
  if (!text) return cmsg_null_destination;
  if (is_corrupt(*message)) return cmsg_corrupt;
  std::memcpy(text, message->text, static_cast<std::size_t>(message->length));
  text[message->length] = '\0';
  return cmsg_ok;
}

void cmsg_ftn_convert_cmsg_to_char_(const cmsg* message, char* field, int field_length) {
  if (!field || field_length <= 0) return;
  // Blanks go in first, so a null or corrupt message leaves a blank field. Five characters in a
  // field of eight leave three blanks, a longer text is cut, and no terminator is added.
  std::memset(field, ' ', static_cast<std::size_t>(field_length));
  if (!message || is_corrupt(*message)) return;
  std::memcpy(field, message->text,
              static_cast<std::size_t>(std::min(message->length, field_length)));
}

void TSERR_register_output_methods(tserr_message_method message, tserr_list_method list,
                                   tserr_filter_method filter) {
  methods = {message, list, filter};
}

void tserr_(const int* severity, const int* length, const char* text, int) {
  cmsg message{};
  // A length of 200 is taken as 132, and a null or negative one as 0. The zeroed message keeps the
  // text terminated even at 132.
  const int count = std::clamp(length ? *length : 0, 0, cmsg_max_length);
  if (text) std::memcpy(message.text, text, static_cast<std::size_t>(count));
  message.length = text ? count : 0;
  if (methods.message) methods.message(&message);
  end_when_fatal(*severity);
}

void TSERR_report_error(int severity, const char* const* texts, int count, int) {
  // A filter that returns true keeps the report from the list method, but the severity still
  // counts.
  if (!methods.filter || !methods.filter(count, texts)) {
    if (methods.list) methods.list(texts, count);
  }
  end_when_fatal(severity);
}

}  // namespace norvu::inline convlib
