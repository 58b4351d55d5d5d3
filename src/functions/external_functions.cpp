/*
 * Keeps the table of host-served @functions and routes evaluation calls to them. Lookup and
 * registration both create a missing name, so a formula can hold an entry before a host binds it.
 * A call finds the current binding by the entry's name, passes it on to the host port, and turns a
 * failed answer into a notice and a raised error.
 */
#include "functions/external_functions.h"

#include <fmt/core.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/formula/evaluator.h"
#include "functions/builtins/arguments.h"
#include "functions/builtins/notices.h"

namespace norvu::inline functions {

namespace {

struct ext_function {
  fn_entry entry;
  ext_function_binding binding;
};

/// The nodes of a map stay where they are, and so do the names that the entries point at.
auto& registry() {
  static std::map<std::string, ext_function, std::less<>> functions;
  return functions;
}

ext_function& registered(std::string_view name) {
  auto found = registry().find(name);
  if (found == registry().end()) {
    found = registry().emplace(name, ext_function{}).first;
    // Points at the key inside the node, not at the argument, whose characters may be gone after
    // the call.
    found->second.entry.name = found->first.c_str();
  }
  return found->second;
}

}  // namespace

const fn_entry& ext_function_lookup(std::string_view name) {
  return registered(name).entry;
}

void ext_function_register(std::string_view name, ext_function_binding binding) {
  registered(name).binding = binding;
}

void ext_function_unbind_channel(int channel) {
  for (auto& [name, function] : registry()) {
    // Clears the binding and keeps the node, so entries held by formulas stay valid and can be
    // bound again.
    if (function.binding.channel == channel) function.binding = {};
  }
}

eval_value ext_function_call(const fn_entry& entry, eval_args args) {
  // An error among the arguments comes before the check for a missing host.
  for (const eval_value& arg : args) arg_reraise_error(arg);
  const ext_function_binding binding = registered(entry.name).binding;
  if (binding.handler == 0) func_raise(message::function_not_installed);

  host_answer answer = host_call_port::get().call_ext_function(entry.name, binding, args);
  if (answer.value) return result_bounded(std::move(*answer.value));

  notice_once(fmt::format("Cell {}: Error - @{}, {}", cell_name(eval_get_current_cell()),
                          entry.name, answer.error_text));
  func_raise(message::remote_function_error);
}

}  // namespace norvu::inline functions
