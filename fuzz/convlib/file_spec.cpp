// The input is two bytes of options, one byte of file type and a specification. An expanded
// specification must come back unchanged when expanded again.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "convlib/file/ud_names.h"
#include "convlib/file/ud_spec.h"
#include "convlib/file/ud_state.h"

using namespace norvu;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const unsigned options = (data[0] | data[1] << 8) & 0x1FF;
  const int type = data[2];
  const std::string_view spec{reinterpret_cast<const char*>(data + 3), size - 3};
  ud_dir(ud_directory::default_dir) = "/work/here";
  ud_dir(ud_directory::library1) = "/lib/one";
  ud_dir(ud_directory::library2) = "/lib/two";

  const spec_result result = spec_build(spec, type, options, "default.nam");
  if (result.status >= 0 && result.text.size() > static_cast<std::size_t>(cfi_spec_capacity)) {
    std::abort();
  }
  if (result.status >= 0 && (options & spec_option::split) != 0 && result.second.size() > 30) {
    std::abort();
  }
  // A result that ends in a directory reads as a name the second time, so the check leaves
  // extensions alone.
  const unsigned plain =
      options & (spec_option::expand | spec_option::wildcards | spec_option::empty_name);
  if ((options & spec_option::expand) != 0) {
    const spec_result first = spec_build(spec, type, plain);
    if (first.status >= 0 && !first.text.empty()) {
      const spec_result again = spec_build(first.text, type, plain);
      if (again.status < 0 || again.text != first.text) std::abort();
    }
  }

  const std::size_t slash = spec.find('/');
  if (slash != std::string_view::npos) udMatch(spec.substr(0, slash), spec.substr(slash + 1));
  std::size_t position = 0;
  parsed_option option;
  while (udParse(spec, position, option)) {
  }
  return 0;
}
