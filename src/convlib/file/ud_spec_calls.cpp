// The engine as the file layer calls it: through a replacement when one is installed, and under
// the option sets of its named operations.

#include "convlib/file/ud_spec.h"

#include <algorithm>

#include "convlib/file/ud_state.h"

namespace norvu::inline convlib {

namespace {

set_spec_function replacement = nullptr;

}  // namespace

spec_result spec_run(std::string_view in, int type, unsigned options, std::string_view second) {
  if (replacement == nullptr) return spec_build(in, type, options, second);
  const counted_spec source = make_spec(in);
  counted_spec out{};
  counted_spec other = make_spec(second);
  spec_result result;
  result.status = replacement(&source, type, options, &out, &other);
  result.text.assign(out.text,
                     static_cast<std::size_t>(std::clamp(out.length, 0, cfi_spec_capacity)));
  result.second.assign(other.text,
                       static_cast<std::size_t>(std::clamp(other.length, 0, cfi_spec_capacity)));
  return result;
}

int udSetSpec(const counted_spec* in, int type, unsigned options, counted_spec* out,
              counted_spec* second) {
  if (replacement != nullptr) return replacement(in, type, options, out, second);
  const std::optional<std::string_view> text = spec_view(*in);
  if (!text) return cfi::spec_out_of_range;
  std::string_view name;
  if (second != nullptr) name = spec_view(*second).value_or(std::string_view{});
  const spec_result result = spec_build(*text, type, options, name);
  if (result.status < 0) return result.status;
  counted_store(*out, result.text);
  if (second != nullptr && (options & spec_option::split) != 0) {
    counted_store(*second, result.second);
  }
  return result.status;
}

void udReplaceSetSpec(set_spec_function function) {
  replacement = function;
}

int udValid(std::string_view spec, int type, int kind) {
  constexpr unsigned kinds[] = {0, spec_option::empty_name, spec_option::wildcards};
  if (kind < 0 || kind > 2) return cfi::bad_parameter;
  return spec_run(spec, type, kinds[kind]).status;
}

spec_result udExpand(std::string_view spec, int type) {
  return spec_run(spec, type, spec_option::expand | spec_option::add_extension);
}

spec_result udExten(std::string_view spec, int type) {
  return spec_run(spec, type, spec_option::add_extension);
}

spec_result udNoexten(std::string_view spec, int type) {
  return spec_run(spec, type, spec_option::remove_extension);
}

spec_result udSplit(std::string_view spec, int type) {
  return spec_run(spec, type, spec_option::add_extension | spec_option::split);
}

spec_result udMerge(std::string_view directory, int type, std::string_view name) {
  std::string folder{directory};
  while (!folder.empty() && folder.back() == ' ') folder.pop_back();
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return spec_run(folder, type, spec_option::add_extension | spec_option::default_name, name);
}

spec_result udSimple(std::string_view spec, int type) {
  spec_result result = spec_run(spec, type, spec_option::remove_extension | spec_option::split);
  if (result.status >= 0) result.text = std::move(result.second);
  result.second.clear();
  return result;
}

spec_result udGlobl(std::string_view name, int type) {
  return udMerge(ud_dir(ud_directory::utility), type, name);
}

}  // namespace norvu::inline convlib
