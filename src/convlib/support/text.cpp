#include "convlib/support/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "convlib/error/error.h"
#include "convlib/storage/storage_manager.h"

namespace norvu::inline convlib {

namespace {

constexpr int format_limit = 5000;

constexpr error_message_row messages[] = {
    {text_no_translation, "No translation exists for the given character"},
    {text_invalid_character, "Lead byte is invalid for UTF-8 character"},
    {text_long_character, "Lead byte indicates UTF-8 character with more than 3 bytes"},
    {text_not_replaced, "Tried to replace non-ascii character with ascii character\n"},
    {text_unsupported_locale, "The current locale is not yet supported by Kavitron\n"},
    {text_buffer_overwritten, "A buffer was overwritten by the TEXT module\n"},
    {text_null_pointer, "A NULL pointer was passed to the TEXT module\n"},
    {text_past_end, "Tried to extract past the end of a string\n"},
    {0, nullptr},
};

bool raise_errors = false;

std::string_view view(const char* s) {
  return s ? std::string_view(s) : std::string_view();
}

bool is_ascii(char c) {
  return static_cast<unsigned char>(c) < 128;
}

/// A new persistent string holding `text`.
char* persistent_copy(std::string_view text) {
  auto* copy = static_cast<char*>(SM_alloc_persistent(static_cast<std::int32_t>(text.size() + 1)));
  if (!copy) return nullptr;
  if (!text.empty()) std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  return copy;
}

}  // namespace

void TEXT_init_module() {
  static bool done = false;
  if (done) return;
  done = true;
  ERROR_register_decoder_fn(text_error_base, error_block_size, ERROR_decode_in_table, messages);
}

bool TEXT_error_raise_error(bool flag) {
  const bool previous = raise_errors;
  raise_errors = flag;
  return previous;
}

char* TEXT_init_string(const char* s) {
  const std::string_view text = view(s);
  const auto first_wide = std::find_if_not(text.begin(), text.end(), is_ascii);
  if (first_wide != text.end() && raise_errors) {
    ERROR_raise(__FILE__, __LINE__, text_invalid_character, "Invalid character 0x%x\n",
                static_cast<int>(static_cast<signed char>(*first_wide)));
  }
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), is_ascii);
  return persistent_copy(kept);
}

void TEXT_free(char* s) {
  SM_free(s);
}

char* TEXT_copy(const char* s) {
  return persistent_copy(view(s));
}

int TEXT_count_characters(const char* s) {
  return TEXT_strlen(s);
}
int TEXT_strlen(const char* s) {
  return static_cast<int>(view(s).size());
}

char* TEXT_append(char* s, const char* t) {
  const std::string joined = std::string(view(s)) + std::string(view(t));
  if (s) SM_free(s);
  return persistent_copy(joined);
}

int TEXT_truncate(char** out, const char* s, int n) {
  if (n < 1 && raise_errors) {
    ERROR_internal(__FILE__, __LINE__, "Zero or Negative count passed to TEXT_truncate\n");
  }
  const std::string_view kept =
      s && n > 0 ? view(s).substr(0, static_cast<std::size_t>(n)) : std::string_view();
  *out = persistent_copy(kept);
  return static_cast<int>(kept.size());
}

int TEXT_strspn(const char* s, const char* set) {
  return s && set ? static_cast<int>(std::strspn(s, set)) : 0;
}

int TEXT_strcspn(const char* s, const char* set) {
  return s && set ? static_cast<int>(std::strcspn(s, set)) : 0;
}

int TEXT_find_string(const char** out, const char* s, const char* t) {
  if (!s || !t) {
    *out = s;
    return 0;
  }
  const char* found = *s ? std::strstr(s, t) : nullptr;
  *out = found;
  return found ? 1 : 0;
}

int TEXT_strcmp(const char* a, const char* b) {
  if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
  const int order = std::strcmp(a, b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int TEXT_to_locale(char** out, const char* s) {
  *out = persistent_copy(view(s));
  return 1;
}

int TEXT_atoi(const char* s) {
  return s ? static_cast<int>(std::strtol(s, nullptr, 10)) : 0;
}
double TEXT_ator(const char* s) {
  return s ? std::strtod(s, nullptr) : 0.0;
}

unsigned TEXT_to_rune(const char* s, int* size) {
  if (size) *size = s ? 1 : 0;
  return s ? static_cast<unsigned char>(*s) : 0;
}

bool TEXT_replace_ascii(char* p, int c) {
  if (!p) return true;
  if (!is_ascii(*p)) {
    if (raise_errors) {
      ERROR_raise(__FILE__, __LINE__, text_not_replaced,
                  "Tried to replace non-ascii character with ascii character\n");
    }
    return false;
  }
  if (c < 0 || c >= 128) {
    if (raise_errors) {
      ERROR_raise(__FILE__, __LINE__, text_not_replaced,
                  "Tried to replace ascii character with non-ascii character\n");
    }
    return false;
  }
  *p = static_cast<char>(c);
  return true;
}

bool TEXT_is_ascii(const char* p, int* c) {
  const bool ascii = p && is_ascii(*p);
  if (c) *c = ascii ? *p : 0;
  return ascii;
}

const char* TEXT_skip_characters(const char* s, int n) {
  if (!s) return nullptr;
  const std::size_t length = std::strlen(s);
  return s + std::min(length, static_cast<std::size_t>(std::max(n, 0)));
}

int TEXT_null_terminate(int n, char* s) {
  n = std::max(n, 0);
  s[n] = '\0';
  return n;
}

bool TEXT_extract_characters(char** out, const char* s, int start, int n) {
  const std::string_view text = view(s);
  if (start < 0 || n < 0 ||
      static_cast<std::size_t>(start) + static_cast<std::size_t>(n) > text.size()) {
    *out = nullptr;
    return false;
  }
  *out = persistent_copy(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(n)));
  return true;
}

char* TEXT_format_string(const char* format, ...) {
  // Static: raising jumps over this frame, so nothing here may own memory.
  static std::string text;
  text.assign(format_limit, '\0');
  va_list arguments;
  va_start(arguments, format);
  const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  if (length < 0 || length >= format_limit) {
    ERROR_raise(__FILE__, __LINE__, text_buffer_overwritten,
                "TEXT_format_string overwrote a buffer");
  }
  text.resize(static_cast<std::size_t>(length));
  return persistent_copy(text);
}

}  // namespace norvu::inline convlib
