#pragma once

#include <cstddef>
#include <string>

// The numbers of these enumerations are stored in files.

namespace norvu::inline engine {

enum class print_destination : int { printer, file, both };

enum class printer_type : int { postscript, text };

/// Characters per inch of text printing.
enum class horizontal_pitch : int { cpi_10, cpi_12, cpi_16_5 };

/// Lines per inch of text printing.
enum class vertical_pitch : int { lpi_6, lpi_8, lpi_12 };

/// The longest printer name, print command or print-file name.
inline constexpr std::size_t max_print_option_text = 511;

/// Where and how a sheet and its graphs are printed.
struct print_options {
  print_destination destination = print_destination::printer;
  printer_type type = printer_type::postscript;
  horizontal_pitch characters_per_inch = horizontal_pitch::cpi_12;
  vertical_pitch lines_per_inch = vertical_pitch::lpi_6;
  std::string printer_name;
  std::string command;  ///< a shell command in which "%s" stands for the print file
  std::string sheet_file;
  std::string graph_file;
  std::string print_area;  ///< a range or a range name; empty for none

  bool operator==(const print_options&) const = default;
};

}  // namespace norvu::inline engine
