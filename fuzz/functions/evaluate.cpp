// Each line of the input is a formula. They are entered beside a small block of data, calculated
// and shown.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/report.h"
#include "engine/base/text.h"
#include "engine/display/cell_text.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "functions/function_table.h"

using namespace norvu;

namespace {

constexpr int formula_col = 4;
constexpr int max_formulas = 8;

/// Numbers in A1..C4, and below them a date, a label and an error.
void fill_data(sheet_id sheet) {
  for (int row = 1; row <= 4; ++row) {
    for (int col = 0; col < 3; ++col) cell_set_number(sheet, {row, col}, row * (col + 1) % 5 - 1);
  }
  cell_set_number(sheet, {5, 0}, 36206);
  cell_set_text(sheet, {5, 1}, "#>0", text_form::final);
  cell_set_formula(sheet, {5, 2}, "=1/0");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  functions_connect();
  const error_capture quiet;
  const sheet_id sheet = sheet_create();
  fill_data(sheet);

  std::string_view input{reinterpret_cast<const char*>(data), size};
  for (int row = 1; row <= max_formulas && !input.empty(); ++row) {
    const std::string_view line = input.substr(0, input.find('\n'));
    cell_set_formula(sheet, {row, formula_col}, "=" + std::string{line});
    input.remove_prefix(std::min(line.size() + 1, input.size()));
  }
  recalc_force(sheet);

  for (cell_rec& cell : cell_iter_range(sheet, whole_sheet)) {
    if (cell.value.is_number() && !std::isfinite(cell.value.number())) std::abort();
    if (cell_display_text(sheet, cell).size() > max_text_length) std::abort();
  }
  sheet_destroy(sheet);
  return 0;
}
