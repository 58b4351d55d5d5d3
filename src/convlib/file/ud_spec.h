#pragma once

// The specification engine: checks, expands and rewrites file specifications. Directories are
// joined with '/'; both '/' and '\' end a component on input.

#include <string>
#include <string_view>

#include "convlib/file/cfi_types.h"

namespace norvu::inline convlib {

namespace spec_option {
inline constexpr unsigned expand = 0x001, add_extension = 0x002, remove_extension = 0x004,
                          split = 0x008, default_name = 0x010, empty_name = 0x020,
                          wildcards = 0x040, terminate = 0x080, find_type = 0x100;
}

struct spec_result {
  int status = 0;      ///< 0, 1 for wildcards found, the type found, or a negative code
  std::string text;    ///< the specification, or with `split` the directory
  std::string second;  ///< with `split` the name
};

/// Whether two names or extensions are the same but for the case of their letters.
bool spec_same_upper(std::string_view a, std::string_view b);

/// `second` is the default name for `default_name`.
spec_result spec_build(std::string_view in, int type, unsigned options,
                       std::string_view second = {});

/// The engine through the replacement that `udReplaceSetSpec` installed, if any.
spec_result spec_run(std::string_view in, int type, unsigned options, std::string_view second = {});

using set_spec_function = int (*)(const counted_spec* in, int type, unsigned options,
                                  counted_spec* out, counted_spec* second);

/// `in` and `out` may be one record; `second` is read for `default_name`, written for `split`.
int udSetSpec(const counted_spec* in, int type, unsigned options, counted_spec* out,
              counted_spec* second);
void udReplaceSetSpec(set_spec_function function);

/// 0 for a valid name (1 with wildcards) or -5; kind 0 file, 1 directory, 2 wildcards allowed.
int udValid(std::string_view spec, int type, int kind);
spec_result udExpand(std::string_view spec, int type);
spec_result udExten(std::string_view spec, int type);
spec_result udNoexten(std::string_view spec, int type);
/// The directory in `text`, the name in `second`.
spec_result udSplit(std::string_view spec, int type);
spec_result udMerge(std::string_view directory, int type, std::string_view name);
/// The name without directory or the type's extension, in `text`.
spec_result udSimple(std::string_view spec, int type);
spec_result udGlobl(std::string_view name, int type);

/// Whether a character may stand in a name, or as a wildcard.
bool spec_name_character(unsigned char c);
bool spec_wildcard(unsigned char c);

}  // namespace norvu::inline convlib
