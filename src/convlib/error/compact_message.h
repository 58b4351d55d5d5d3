#pragma once

// Compact messages: the counted texts that cross to callers passing everything by address, and
// the error-report methods that a program registers.

#include <cstdint>

namespace norvu::inline convlib {

inline constexpr int cmsg_max_length = 132;

/// A counted text; a length outside 0..132 makes it corrupt.
struct cmsg {
  std::int32_t length;
  char text[cmsg_max_length + 1];
};

inline constexpr int cmsg_error_base = 1135000;

enum cmsg_status : int {
  cmsg_ok = 0,
  cmsg_null_source = cmsg_error_base,
  cmsg_null_destination = cmsg_error_base + 1,
  cmsg_too_long = cmsg_error_base + 2,
  cmsg_corrupt = cmsg_error_base + 3,
};

void CMSG_init_module();
int CMSG_convert_c_to_cmsg(const char* text, cmsg* message);
/// `text` must hold 133 bytes.
int CMSG_convert_cmsg_to_c(const cmsg* message, char* text);

using tserr_message_method = void (*)(const cmsg* message);
using tserr_list_method = void (*)(const char* const* texts, int count);
/// True when it dealt with the report.
using tserr_filter_method = bool (*)(int count, const char* const* texts);

void TSERR_register_output_methods(tserr_message_method message, tserr_list_method list,
                                   tserr_filter_method filter);
/// Severity 2 ends the run with status 1 once the methods have had the report.
void TSERR_report_error(int severity, const char* const* texts, int count, int ignored);

extern "C" {
void cmsg_ftn_convert_cmsg_to_char_(const cmsg* message, char* field, int field_length);
void tserr_(const int* severity, const int* length, const char* text, int text_length);
}

}  // namespace norvu::inline convlib
