#include "convlib/error/error.h"
#include "convlib/machine/real_formats.h"

namespace norvu::inline convlib {

void mach_note(const char* format, int value) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  ERROR_note("mach_convert", __LINE__, format, value);
#pragma GCC diagnostic pop
}

}  // namespace norvu::inline convlib
