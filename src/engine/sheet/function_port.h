#pragma once

#include <span>
#include <string_view>

#include "engine/base/port.h"
#include "engine/base/sheet_id.h"

namespace norvu::inline engine {

struct fn_entry;
class eval_value;

/// What the engine asks of the function library. Without one, no function is defined.
class function_port : public port<function_port> {
 public:
  /// The built-in row of an upper-case name, or else its entry among the external functions.
  virtual const fn_entry* lookup(std::string_view /*name*/) { return nullptr; }

  /// Gives 0. The function row and its values belong to engine/formula/, where this is defined.
  virtual eval_value call_external(const fn_entry& function, std::span<eval_value> args);

  // Linked files that a full recalculation did not read are released after it.
  virtual void full_recalc_begins(sheet_id) {}
  virtual void full_recalc_ends(sheet_id) {}
  virtual void sheet_destroyed(sheet_id) {}
};

}  // namespace norvu::inline engine
