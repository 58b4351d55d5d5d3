#pragma once

namespace norvu::inline converters {

/// What decides the layout of an element header, besides its own words.
struct header_context {
  bool transient_file;
  bool energy_block;  ///< the data block is ONRGY1
};

/// Converts the 146-word record that starts an element group of a general data block, and sets
/// the section parameters of EXUT1 from it.
void element_header_convert(header_context context);

}  // namespace norvu::inline converters
