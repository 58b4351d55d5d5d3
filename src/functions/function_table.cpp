/*
 * Merges the rows of the built-in function families into one table of pointers sorted by name,
 * which is searched by bisection. The library object puts this lookup, the external functions and
 * the upkeep of linked files behind the engine's function port. The table is built on first use
 * and stays the same afterwards.
 */
#include "functions/function_table.h"

#include <algorithm>
#include <vector>

#include "engine/sheet/function_port.h"
#include "functions/builtins/families.h"
#include "functions/external_functions.h"
#include "functions/linked_files.h"

namespace norvu::inline functions {

namespace {

std::string_view name_of(const fn_entry* row) {
  return row->name;
}

std::vector<const fn_entry*> sorted_rows() {
  std::vector<const fn_entry*> rows;
  for (const fn_family family :
       {action_functions(),       annuity_functions(),        bond_functions(),
        cash_flow_functions(),    conditional_functions(),    date_functions(),
        depreciation_functions(), discount_functions(),       distribution_functions(),
        fit_functions(),          interpolation_functions(),  logic_functions(),
        lookup_functions(),       math_functions(),           matrix_functions(),
        order_functions(),        reference_functions(),      string_functions(),
        summary_functions(),      text_conversion_functions()}) {
    // Only addresses are kept, so the rows of the families must outlive the table.
    for (const fn_entry& row : family) rows.push_back(&row);
  }
  std::ranges::sort(rows, {}, name_of);
  return rows;
}

class function_library final : public function_port {
 public:
  const fn_entry* lookup(std::string_view name) override {
    const fn_entry* row = func_lookup(name);
    // A built-in row hides an external function of the same name, and the result is never null.
    return row != nullptr ? row : &ext_function_lookup(name);
  }

  eval_value call_external(const fn_entry& entry, eval_args args) override {
    return ext_function_call(entry, args);
  }

  // The mark set here is what full_recalc_ends() relies on: files not used since then lose the
  // sheet's hold.
  void full_recalc_begins(sheet_id) override { file_link_mark(); }
  void full_recalc_ends(sheet_id sheet) override { file_link_release_idle(sheet); }
  void sheet_destroyed(sheet_id sheet) override { file_link_release_all(sheet); }
};

}  // namespace

std::span<const fn_entry* const> func_table() {
  static const std::vector<const fn_entry*> table = sorted_rows();
  return table;
}

const fn_entry* func_lookup(std::string_view name) {
  const auto table = func_table();
  // Bisection needs the order that sorted_rows() made with the same projection. For a name after
  // the last one it yields the end, which must be ruled out before dereferencing.
  const auto found = std::ranges::lower_bound(table, name, {}, name_of);
  return found != table.end() && name_of(*found) == name ? *found : nullptr;
}

void functions_connect() {
  static function_library library;
  library.connect();
}

}  // namespace norvu::inline functions
