// The input is a pattern, a newline and a text.

#include "engine/base/pattern.h"

#include <cstdlib>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/text.h"

using namespace norvu;

namespace {

/// The work grows with a power of the length for each group that is referred to.
constexpr std::size_t max_length_with_groups = 12;

bool matches_ignoring_case(std::string_view source, std::string_view text) {
  const pattern_result compiled = pattern_compile(source, {.ignore_case = true});
  return compiled.pattern && pattern_matches(*compiled.pattern, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = text_of({data, size});
  const std::string_view source = input.substr(0, input.find('\n'));
  const bool has_groups = source.find("\\(") != std::string_view::npos;
  const std::string_view text = input.substr(std::min(size, source.size() + 1),
                                             has_groups ? max_length_with_groups : max_text_length);

  const bool found = matches_ignoring_case(source, text);
  if (!has_groups && found != matches_ignoring_case(source, str_to_lower(text))) std::abort();
  return 0;
}
