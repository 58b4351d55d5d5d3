/*
 * Matches call arguments to a function's descriptors by position. The lookup by index counts on
 * the count check having passed first.
 */
#include "engine/formula/signature.h"

#include <algorithm>

namespace norvu::inline engine {

namespace {

/// The number of descriptors when none repeats.
int repeating_place(const fn_signature& signature) {
  const auto repeats = [](const fn_arg_desc& descriptor) { return descriptor.repeating; };
  return static_cast<int>(std::find_if(signature.begin(), signature.end(), repeats) -
                          signature.begin());
}

}  // namespace

std::optional<message> signature_check_count(const fn_signature& signature, int count) {
  // A repeating descriptor demands one argument even when it is marked optional.
  const auto required = [](const fn_arg_desc& descriptor) {
    return descriptor.repeating || !descriptor.optional;
  };
  const bool repeats = repeating_place(signature) < signature.size();
  if (count > (repeats ? max_call_arguments : signature.size())) {
    return message::too_many_function_arguments;
  }
  if (count < std::count_if(signature.begin(), signature.end(), required)) {
    return message::not_enough_function_arguments;
  }
  return std::nullopt;
}

const fn_arg_desc& signature_descriptor(const fn_signature& signature, int index, int count) {
  const int repeating = repeating_place(signature);
  if (index < repeating) return signature[index];
  // Arguments after the repeating ones are matched from the end. With three descriptors, the
  // second repeating, and five arguments, index 3 gives max(1, 3 - 2) = 1, the repeating one, and
  // index 4 gives max(1, 3 - 1) = 2, the last.
  return signature[std::max(repeating, signature.size() - (count - index))];
}

}  // namespace norvu::inline engine
