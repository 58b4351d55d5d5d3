#pragma once

#include <string>
#include <string_view>

#include "converters/record_walk.h"

namespace norvu::inline converters {

/// What an open routine leaves in its status.
enum open_status { files_opened = 0, input_not_opened = 1, output_not_opened = 2 };

/// Opens an existing input and a new output as the files of EXUT1. The names are padded with
/// blanks. The output is not touched when the input cannot be opened.
using open_routine = void(const char* input, const int* input_unit, const char* output,
                          const int* output_unit, int* status, int input_length, int output_length);

/// The name in a blank-padded field.
std::string padded_name(const char* field, int length);

/// What the open routines tell of an input that is refused because it never ends.
std::string never_ending_input(std::string_view name);

/// All that the two converters differ in.
struct converter_program {
  std::string_view name;
  std::string_view title_line;
  std::string_view date_line;
  std::string_view purpose_line;
  std::string_view input_prompt;
  std::string_view output_prompt;
  open_routine* open;
  section_routine* section;
};

/// Holds the dialogue, converts, and ends the process: with status 0 only when the output is
/// complete.
[[noreturn]] void converter_run(const converter_program& program);

}  // namespace norvu::inline converters
