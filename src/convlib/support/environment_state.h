#pragma once

// The environment module's process-wide state, shared by its source files.

#include <list>
#include <string>
#include <vector>

#include "convlib/support/environment.h"

namespace norvu::inline convlib {

struct env_state {
  bool initialised = false;
  /// "name=value", the newest load first; a list, so that answers stay where they are.
  std::list<std::string> file_variables;
  /// The variables of the load in progress, its includes' among them, in order of definition.
  std::list<std::string> pending;
  std::list<std::string> found_in_environment;
  std::list<std::string> found_nowhere;
  int depth = 0;
  env_registry_reader registry;
  /// Persistent copies of registry values.
  std::list<std::string> registry_values;
};

env_state& env_module();

/// The value of `name` in `variables` ("name=value" each), or null.
const char* env_find(const std::list<std::string>& variables, std::string_view name);

}  // namespace norvu::inline convlib
