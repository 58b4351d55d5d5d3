#pragma once

// Files of five types kept in another machine's format: read through a converted copy, or
// written in this machine's format and converted when closed, by an outside program.

#include "convlib/file/cfi_types.h"

namespace norvu::inline convlib {

/// The name of the conversion program in the "KVTR_ROOT_DIR" directory.
inline constexpr const char* conversion_program = "kvtrconv";

bool cfi_converted_type(int type);
/// Opens a stream channel on the file, converting it when "KVTR_MACHINE_FORMAT" names a foreign
/// machine; the channel or a status.
int cfi_open_converted(const counted_spec* spec, int access, int type);
bool cfi_is_converted(int channel);
/// Closes the channel and converts what it wrote, unless the close discarded it or failed.
int cfi_close_converted(int channel, int code);
void cfi_forget_converted(int channel);

}  // namespace norvu::inline convlib
