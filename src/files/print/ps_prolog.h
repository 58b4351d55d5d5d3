#pragma once

#include "files/print/postscript.h"

namespace norvu::inline files {

/// Defines the procedures that the pages call: fonts, colours, markers, dashes and shapes. It
/// leaves their dictionary open.
void ps_write_prolog(ps_ctx& ps);

}  // namespace norvu::inline files
