/*
 * Turns the file interface's status codes into text, both for the error module and for callers
 * holding a raw status. One table, built on first use, gives the fixed texts for codes 1 to 183;
 * the decoder and the row list hand out pointers into it, so it must stay unchanged once built.
 * The system error's text is instead asked for at the moment of decoding. Raw statuses go through
 * the error module's decoder, with a fallback text for a number that finds none.
 */
#include "convlib/file/messages.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "convlib/file/cfi.h"
#include "convlib/file/cfi_types.h"
#include "convlib/file/runtime_links.h"
#include "convlib/file/ud_errors.h"

namespace norvu::inline convlib {

namespace {

constexpr int last_code = 183;

struct message_row {
  int code;
  std::string_view text;
};

// These codes index the 184-entry array unchecked, so a row must stay within 0..183; if a code
// were listed twice, the later text would win.
constexpr message_row own_texts[] = {
    {1, "File not found"},
    {2, "Open for read access"},
    {3, "Open for write access"},
    {4, "File already exists"},
    {5, "Invalid file name"},
    {6, "Invalid path name"},
    {7, "Cannot set current directory"},
    {9, "No read access"},
    {10, "No write access"},
    {11, "No supervisor access"},
    {13, "Privilege violation"},
    {14, "File not open"},
    {15, "Directory not empty"},
    {16, "File in use"},
    {20, "Directory not open"},
    {21, "File is not a directory"},
    {22, "Too many files open"},
    {23, "End of file on read"},
    {29, "Disk I/O system error"},
    {37, "Invalid string length"},
    {38, "Invalid file format"},
    {39, "Already initialized"},
    {42, "Directory not found"},
    {44, "Level too deep"},
    {70, "Stale NFS handle"},
    {71, "Network timed out"},
    {96, "Conversion error"},
    {120, "Disk full"},
    {121, "Bad parameter"},
    {122, "Out of memory"},
    {123, "Invalid request"},
    {142, "Not initialized"},
    {143, "Parameter too big"},
    {149, "Not a text file"},
    {150, "Not a part file"},
    {151, "No write access"},
    {153, "Editor file not initialized."},
    {157, "Unexpected end of file"},
    {158, "No more records"},
    {171, "Filename out of range"},
    {172, "Filespec out of range"},
    {174, "Invalid open mode"},
    {177, "Invalid copy mode"},
    {178, "Cannot get process id"},
    {179, "Cannot set return status"},
    {180, "Cannot get return status"},
    {181, "Operation failed"},
    {182, "Illegal format"},
    {183, "Part file is a pre-V9 file"},
};

/// Every text, built once: the decoder hands out pointers into it.
const std::array<std::string, last_code + 1>& texts() {
  static const std::array<std::string, last_code + 1> table = [] {
    std::array<std::string, last_code + 1> built;
    // Codes without a row of their own keep this numbered text: 8 gives "CFI error: -8". Entry 0
    // stays empty.
    for (int code = 1; code <= last_code; ++code)
      built[code] = "CFI error: -" + std::to_string(code);
    for (const message_row& row : own_texts) built[row.code] = row.text;
    return built;
  }();
  return table;
}

}  // namespace

const char* cfi_decode_number(int number) {
  static std::string system_text;
  // Number 1020005 gives code 5, "Invalid file name"; 1020000 and 1020184 fall outside the range
  // and give null.
  const int code = number - cfi_error_base;
  if (code < 1 || code > last_code) return nullptr;
  if (code == -cfi::system_error) {
    // The string is static so that the pointer outlives the call; the next system error decoded
    // here overwrites it.
    system_text = udGetErr();
    return system_text.c_str();
  }
  return texts()[code].c_str();
}

const error_message_row* cfi_message_table() {
  static const std::vector<error_message_row> rows = [] {
    std::vector<error_message_row> built;
    for (int code = 1; code <= last_code; ++code) {
      built.push_back({cfi_error_base + code, texts()[code].c_str()});
    }
    built.push_back({0, nullptr});
    return built;
  }();
  return rows.data();
}

void CFI__init_error_decoder() {
  cfi_register_messages();
}

void fm1930_(const int* code, counted_spec* text) {
  // Errors are negative, so 0 and above yield an empty text; only the length is set and the
  // characters stay as they were.
  if (*code >= 0) {
    text->length = 0;
    return;
  }
  if (*code == cfi::system_error) {
    counted_store(*text, udGetErr());
    return;
  }
  // Status −1 becomes 1020001, the positive numbering that the decoder works with.
  const int number = cfi_error_base - *code;
  const std::optional<std::string> found = cfi_decode(number);
  counted_store(*text, found ? *found : "CFI: unknown error code " + std::to_string(number));
}

}  // namespace norvu::inline convlib
