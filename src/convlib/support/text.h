#pragma once

// Text strings: plain 8-bit, null-terminated strings, one byte a character. Every result is a
// new string in persistent storage that the caller gives back with `TEXT_free`; a null argument
// stands for the empty string unless said otherwise. With the raise-errors flag off (the normal
// state) nothing here raises but `TEXT_format_string`'s overflow.

#include <cstddef>

namespace norvu::inline convlib {

inline constexpr int text_error_base = 1510000;

enum text_status : int {
  text_no_translation = text_error_base,
  text_invalid_character = text_error_base + 1,
  text_long_character = text_error_base + 2,
  text_not_replaced = text_error_base + 3,
  text_unsupported_locale = text_error_base + 4,
  text_buffer_overwritten = text_error_base + 5,
  text_null_pointer = text_error_base + 6,
  text_past_end = text_error_base + 7,
};

void TEXT_init_module();
/// The previous flag.
bool TEXT_error_raise_error(bool flag);

/// A copy without the bytes of 128 and above.
char* TEXT_init_string(const char* s);
void TEXT_free(char* s);
char* TEXT_copy(const char* s);
int TEXT_count_characters(const char* s);
int TEXT_strlen(const char* s);
/// s followed by t; s is freed.
char* TEXT_append(char* s, const char* t);
/// `out` gets the first n bytes of s; the answer is their count.
int TEXT_truncate(char** out, const char* s, int n);
int TEXT_strspn(const char* s, const char* set);
int TEXT_strcspn(const char* s, const char* set);
/// 1 with `out` at the first occurrence of t in s; 0 with `out` null, or with `out` = s when
/// either is null.
int TEXT_find_string(const char** out, const char* s, const char* t);
/// −1, 0 or 1; a null is below any string.
int TEXT_strcmp(const char* a, const char* b);
int TEXT_to_locale(char** out, const char* s);
int TEXT_atoi(const char* s);
double TEXT_ator(const char* s);
/// The first byte, and 1 in `size`; 0 and 0 for null.
unsigned TEXT_to_rune(const char* s, int* size);
bool TEXT_replace_ascii(char* p, int c);
bool TEXT_is_ascii(const char* p, int* c);
const char* TEXT_skip_characters(const char* s, int n);
/// Writes a terminator at s[n]; s holds at least n + 1 bytes.
int TEXT_null_terminate(int n, char* s);
/// True with `out` a copy of n bytes from `start`, when they lie within s.
bool TEXT_extract_characters(char** out, const char* s, int start, int n);
/// A result of 5000 characters or more raises 1510005.
char* TEXT_format_string(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// Code sets, numbered from the locale's code page.
enum text_codeset : int {
  codeset_unknown = -1,
  codeset_437 = 0,
  codeset_850 = 1,
  codeset_932 = 3,
  codeset_iso_8859_5 = 5,
  codeset_866 = 8,
  codeset_852 = 10,
  codeset_862 = 11,
};

/// Sets the locale from the user's environment (numbers stay "C") and answers the code set of
/// its code page; `name` gets the code-page text, or "" when the locale has none here.
int TEXT_cs_get_codeset(const char** name);
/// The number of a code-page text such as "1252".
int TEXT_cs_codeset_of_page(const char* page);
/// Checks the font library for 8-bit fonts that the code set would need; reports only.
void TEXT_cs_init_8bit();

int OM_set_session_codeset(int codeset);
int OM_ask_session_codeset();
int OM_set_file_codeset(int codeset);
/// Translates in place from an ISO 8859-5 file to a code page 866 session; else nothing.
void OM_convert_8bit_string_read(char* s);
/// A new transient string for that pair; else s itself.
char* OM_convert_8bit_string_write(char* s);

}  // namespace norvu::inline convlib
