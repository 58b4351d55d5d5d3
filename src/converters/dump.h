#pragma once

// From the binary form to the coded form.

#include "converters/element_section.h"
#include "converters/program.h"

namespace norvu::inline converters {

extern "C" {
open_routine ep2211_;
section_routine ep2212_;
typed_values_routine ep2213_;
}

}  // namespace norvu::inline converters
