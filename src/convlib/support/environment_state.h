#pragma once

// The environment module's process-wide state, shared by its source files.

#include <string_view>

#include "convlib/storage/persistent_storage.h"
#include "convlib/support/environment.h"

namespace norvu::inline convlib {

/// Entries "name=value" (or "name="), kept in persistent storage; a list, so that answers stay
/// where they are.
using env_entries = persistent_list<persistent_string>;

struct env_state {
  bool initialised = false;
  /// The newest load first.
  env_entries file_variables;
  /// The variables of the load in progress, its includes' among them, in order of definition.
  env_entries pending;
  env_entries found_in_environment;
  env_entries found_nowhere;
  int depth = 0;
  env_registry_reader registry;
  /// Copies of registry values.
  env_entries registry_values;
};

env_state& env_module();

/// The value of `name` in `variables` ("name=value" each), or null.
const char* env_find(const env_entries& variables, std::string_view name);

}  // namespace norvu::inline convlib
