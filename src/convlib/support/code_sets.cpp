/*
 * Finds the codeset of the process locale and converts 8-bit strings between session and file. The
 * locale's name leads through code_pages to a code page, and from there through codeset_of_pages
 * to a codeset number. Conversion depends on the two values kept in om and happens only for an ISO
 * 8859-5 file with a code page 866 session; otherwise strings pass unchanged.
 */
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "convlib/platform/process_services.h"
#include "convlib/storage/storage_manager.h"
#include "convlib/support/text.h"

namespace norvu::inline convlib {

namespace {

struct codeset_name {
  std::string_view system_name;  ///< as the C library's locale names it
  std::string_view code_page;
};

// Names must match exactly, case included. Pages such as 65001 and 1251 have no row in
// codeset_of_pages and end as codeset_unknown, while "ISO-8859-1" gives "1252" and then
// codeset_850.
constexpr codeset_name code_pages[] = {
    {"ANSI_X3.4-1968", "20127"},
    {"UTF-8", "65001"},
    {"ISO-8859-1", "1252"},
    {"CP1252", "1252"},
    {"ISO-8859-15", "28605"},
    {"ISO-8859-5", "28595"},
    {"CP1251", "1251"},
    {"KOI8-R", "20866"},
    {"CP437", "437"},
    {"IBM437", "437"},
    {"CP850", "850"},
    {"IBM850", "850"},
    {"CP852", "852"},
    {"IBM852", "852"},
    {"CP862", "862"},
    {"IBM862", "862"},
    {"CP866", "866"},
    {"IBM866", "866"},
    {"SHIFT_JIS", "932"},
    {"SJIS", "932"},
    {"CP932", "932"},
};

struct page_number {
  std::string_view code_page;
  int codeset;
};

constexpr page_number codeset_of_pages[] = {
    {"437", codeset_437}, {"850", codeset_850}, {"1252", codeset_850}, {"932", codeset_932},
    {"866", codeset_866}, {"852", codeset_852}, {"862", codeset_862},
};

using translation = std::array<unsigned char, 256>;

/// ISO 8859-5 file to a code page 866 session.
translation make_read_table() {
  translation table{};
  // Later steps overwrite this fill, so the order matters; what none of them covers stays '#'.
  for (int c = 0; c < 256; ++c) table[c] = c < 128 ? c : '#';
  for (int c = 128; c <= 160; ++c) table[c] = ' ';
  // These Cyrillic letters stand in the same order in both sets: 176 becomes 128 and 223 becomes
  // 175.
  for (int c = 176; c <= 223; ++c) table[c] = static_cast<unsigned char>(c - 48);
  for (int c = 224; c <= 239; ++c) table[c] = static_cast<unsigned char>(c);
  const int pairs[][2] = {{161, 240}, {164, 242}, {167, 244}, {173, 45},  {174, 246},
                          {240, 252}, {241, 241}, {244, 243}, {247, 245}, {254, 247}};
  for (const auto& pair : pairs) table[pair[0]] = static_cast<unsigned char>(pair[1]);
  return table;
}

/// Code page 866 session to an ISO 8859-5 file.
translation make_write_table() {
  translation table{};
  for (int c = 0; c < 256; ++c) table[c] = c < 128 ? c : ' ';
  // The read table's shift reversed: 128 becomes 176.
  for (int c = 128; c <= 175; ++c) table[c] = static_cast<unsigned char>(c + 48);
  for (int c = 224; c <= 239; ++c) table[c] = static_cast<unsigned char>(c);
  const int pairs[][2] = {{240, 161}, {241, 241}, {242, 164}, {243, 244}, {244, 167},
                          {245, 247}, {246, 174}, {247, 254}, {252, 240}};
  for (const auto& pair : pairs) table[pair[0]] = static_cast<unsigned char>(pair[1]);
  return table;
}

const translation read_table = make_read_table();
const translation write_table = make_write_table();

struct om_state {
  int session = -2;  ///< not set
  int file = 0;
};

om_state om;
std::string last_code_page;

bool translating() {
  return om.file == codeset_iso_8859_5 && om.session == codeset_866;
}

}  // namespace

int TEXT_cs_codeset_of_page(const char* page) {
  const std::string_view text = page ? page : "";
  for (const page_number& entry : codeset_of_pages) {
    if (entry.code_page == text) return entry.codeset;
  }
  return codeset_unknown;
}

int TEXT_cs_get_codeset(const char** name) {
  const std::string system_name = platform_locale_codeset();
  last_code_page.clear();
  for (const codeset_name& entry : code_pages) {
    if (entry.system_name == system_name) last_code_page = entry.code_page;
  }
  // The name points into last_code_page and holds until the next call; an unlisted locale gives an
  // empty string.
  if (name) *name = last_code_page.c_str();
  return TEXT_cs_codeset_of_page(last_code_page.c_str());
}

// Answers the new value, not the one it replaces.
int OM_set_session_codeset(int codeset) {
  return om.session = codeset;
}
int OM_ask_session_codeset() {
  return om.session;
}
int OM_set_file_codeset(int codeset) {
  return om.file = codeset;
}

void OM_convert_8bit_string_read(char* s) {
  if (!s || !translating()) return;
  // Each byte maps to one byte, so the string is changed in place and keeps its length.
  for (; *s; ++s) *s = static_cast<char>(read_table[static_cast<unsigned char>(*s)]);
}

// Answers s itself when nothing is converted or the allocation fails, otherwise a new block; the
// caller compares the pointers to know whether there is a copy to free.
char* OM_convert_8bit_string_write(char* s) {
  if (!s || !translating()) return s;
  const std::size_t length = std::strlen(s);
  auto* copy = static_cast<char*>(SM_alloc(static_cast<std::int32_t>(length + 1)));
  if (!copy) return s;
  for (std::size_t i = 0; i < length; ++i) {
    copy[i] = static_cast<char>(write_table[static_cast<unsigned char>(s[i])]);
  }
  copy[length] = '\0';
  return copy;
}

}  // namespace norvu::inline convlib
