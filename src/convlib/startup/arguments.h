#pragma once

// The command line: the arguments as the program was given them, its switches ("-name=value",
// "-name:value" or "-name") and its plain arguments.

#include "convlib/error/compact_message.h"

namespace norvu::inline convlib {

inline constexpr int arg_error_base = 1045000;

enum arg_status : int {
  arg_ok = 0,
  arg_switch_without_value = 1,
  arg_switch_not_found = arg_error_base,
  arg_buffer_too_small = arg_error_base + 1,
  arg_argument_not_found = arg_error_base + 2,
};

/// Once; the vector must live for the run.
void ARG_init_module(int argc, char** argv);
/// The command line that libf2c's program start keeps.
void ARG__wnt_get_command();

/// The arguments after argument 0 that do not begin with "-".
int ARG_get_count();
/// The text after "=" or ":" of the first switch that agrees with `name` (ignoring case) over
/// at least `minimum` characters: status 0; null with status 1 for a switch without a value,
/// and with 1045000 for none.
const char* ARG_get_switch(const char* name, int minimum, int* status);
/// The n-th argument, from 0, that does not begin with "-".
const char* ARG_get_argument(int n);
void ARG_get_argv(int* count, char*** vector);
/// Argument 0 after its last "/" or "\".
const char* ARG_get_program_name();

extern "C" {
void arg_ftn_init_module_();
int arg_ftn_get_count_();
void arg_ftn_get_switch_(const cmsg* name, const int* minimum, const int* maximum, cmsg* value,
                         int* status);
void arg_ftn_get_argument_(const int* n, const int* maximum, cmsg* value, int* status);
/// Not for this platform: an internal error.
[[noreturn]] void getarg_(const int* n, char* result, int length);
[[noreturn]] void arg__ftn_getarg_(const int* n, const int* maximum, char* result, int length);
}

}  // namespace norvu::inline convlib
