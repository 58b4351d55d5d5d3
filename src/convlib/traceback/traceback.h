#pragma once

// Stack tracebacks for the system log, the symbol lookup of a code address, and the decoding of
// routine names. The stack is walked by the platform's unwinder; routine, source and line come
// from the program's own symbol and debug data. Nothing here raises: a failed walk stops and
// an unknown frame is printed with empty names.

#include <cstdint>
#include <cstdio>
#include <string>

namespace norvu::inline convlib {

/// One executable image of the process.
struct trace_module {
  std::uintptr_t base = 0;
  std::uintptr_t size = 0;
  std::string path;
  std::string name;  ///< the file-name part of the path
};

inline constexpr int trace_max_frames = 1000;

/// Writes the current stack to `stream`, or to the traceback output when null.
void ERROR_trace_back(std::FILE* stream);
void ERROR_trace_set_output(std::FILE* stream);

/// 0 with `name` set when a routine holds the address, 1 otherwise.
int ERROR_routine_name(std::uintptr_t address, std::string* name);
int ERROR_special_routine_name(std::uintptr_t address, std::string* name);

/// Empty texts and zeros when nothing is known. `offset` counts from the routine's start.
void GetSymbolInfo(std::uintptr_t address, std::string* module, std::string* source,
                   std::string* routine, int* line, std::uintptr_t* offset);
/// The module whose image holds the address, or null.
const trace_module* GetModuleForPC(std::uintptr_t address);

/// The return address of the routine that calls the one that asks.
std::uintptr_t ERROR_address_of_caller();
/// Up to count − 1 return addresses, the first frame skipped; `number` says how many.
void ERROR_get_stack(int ignored, int count, int* number, std::uintptr_t* addresses);
/// The n-th module, from 1, in load order.
bool ERROR_get_shared_library_range(int n, std::uintptr_t* start, std::uintptr_t* end,
                                    std::string* path);
/// The module list is read afresh from the loader, which knows every image.
void ERROR_note_module_loaded(void* module_handle);
bool ERROR_shared_library_unloaded();

/// The kind of a decoded name.
enum demangle_kind : int {
  demangle_function = 0,
  demangle_operator = 1,
  demangle_constructor = 2,
  demangle_destructor = 3,
  demangle_conversion = 4,
  demangle_virtual_table = 5,
};

/// Decodes a name mangled in the cfront scheme; false when it is not one.
bool ERROR_cxx_demangle(const char* mangled, std::string* result, int* kind);

}  // namespace norvu::inline convlib
