#pragma once

// The table of file types 0..128: each row's type code, extension and class.

#include <string_view>

namespace norvu::inline convlib {

enum class file_class : unsigned char { binary = 0, text = 1, directory = 2 };

struct file_type_row {
  std::string_view code;       ///< four characters, blank-padded
  std::string_view extension;  ///< three characters, or three blanks for none
  file_class kind;
};

inline constexpr int file_type_last = 128;

/// A file-type number selects its table row modulo this; every entry reduces it first.
inline constexpr int file_type_modulus = 1000;

/// Added to a type, asks the platform layer to leave the name's case as it is.
inline constexpr int case_kept_type_offset = 500;

/// The table row that a file-type number selects.
constexpr int file_type_number(int type) {
  return type % file_type_modulus;
}

/// The row of a type number reduced modulo 1000; a number above 128 reads as row 0.
const file_type_row& file_type_at(int type);

/// The extension of a type, without blanks; empty for none.
std::string_view file_type_extension(int type);

/// The first row whose extension equals `extension` upper-cased, or nothing.
int file_type_of_extension(std::string_view extension);

extern "C" {
/// Four characters of a type code; "TEXT" for a text row, "KV  " for a blank code.
void fm1870_(const int* type, char* code);
/// The type number of a code: exact match upper-cased, else four digits 0..128, else 0.
void fm1871_(const char* code, int* type);
/// The class byte plus 1, or 0 outside 0..128.
void fm1872_(const int* type, int* kind);
}

/// The name of privilege class 0..15 ("MANAGER", "PLOTTER", "USE_CLI" or empty).
std::string_view privilege_name(int privilege_class);

}  // namespace norvu::inline convlib
