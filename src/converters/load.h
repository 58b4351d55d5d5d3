#pragma once

// From the coded form to the binary form.

#include "converters/element_section.h"
#include "converters/program.h"

namespace norvu::inline converters {

extern "C" {
open_routine ep2201_;
section_routine ep2202_;
typed_values_routine ep2203_;
}

}  // namespace norvu::inline converters
