// Sums and lookups over long columns resume from checkpoints, and searches for labels go through
// an index of the line. Whatever happens to the sheet, they must give exactly what a plain scan
// does.

#include <fmt/core.h>

#include <random>

#include "engine/base/collation.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "functions/function_test.h"

using namespace norvu;

namespace {

class Checkpoints : public test::function_test {
 protected:
  static constexpr int rows = 300;
  static constexpr int mirror_row = 400;

  int pick(int low, int high) { return std::uniform_int_distribution{low, high}(random_); }

  std::string random_label() { return fmt::format("{}{}", "eE\xE9"[pick(0, 2)], pick(0, 5)); }

  /// Mostly ascending keys, with outliers, gaps, labels and a rare error.
  std::string random_entry(int row) {
    const int kind = pick(0, 199);
    if (kind == 0) return "=1/0";
    if (kind < 10) return random_label();
    if (kind < 20) return "";
    if (kind < 23) return fmt::format("={}", pick(-rows, rows));
    return fmt::format("={}/7{}", 7 * row + pick(-20, 20), kind < 50 ? "+$Y$500" : "");
  }

  /// Column A holds the keys and B their rows. Two rows further down mirror them for @HLOOKUP,
  /// which has no checkpoints for numbers.
  void change_row(int row) {
    const std::string entry = random_entry(row);
    for (const cell_address at : {cell_address{row, 0}, cell_address{mirror_row, row}}) {
      cell_remove(sheet, at);
      if (entry.starts_with('=')) {
        cell_set_formula(sheet, at, entry);
      } else if (!entry.empty()) {
        cell_set_text(sheet, at, entry, text_form::typed);
      }
    }
    cell_set_number(sheet, {row, 1}, row);
    cell_set_number(sheet, {mirror_row + 1, row}, row);
  }

  void compare_with_plain_scans() {
    const int top = pick(0, 1) == 0 ? 1 : 20;
    const int bottom = pick(top, rows + 40);
    // Only a range that comes first can resume.
    for (const char* name : {"SUM", "MAX", "VARS"}) {
      const std::string resumed = fmt::format("@{}(A{}..A{})", name, top, bottom);
      ASSERT_EQ(outcome(resumed), outcome(fmt::format("@{}(Y1,A{}..A{})", name, top, bottom)))
          << resumed;
    }
    const std::string number = fmt::format("{}", pick(-10, 2 * rows) / 2.0);
    const std::string resumed = fmt::format("@VLOOKUP({},A{}..B{},1)", number, top, bottom);
    ASSERT_EQ(outcome(resumed),
              outcome(fmt::format("@HLOOKUP({},{}..{},1)", number, cell_name({mirror_row, top}),
                                  cell_name({mirror_row + 1, bottom}))))
        << resumed;

    const std::string label = random_label();
    const std::string vertical = fmt::format("@VLOOKUP(\"{}\",A{}..B{},1)", label, top, bottom);
    const std::string across =
        fmt::format("@HLOOKUP(\"{}\",{}..{},1)", label, cell_name({mirror_row, top}),
                    cell_name({mirror_row + 1, bottom}));
    const std::string scanned = scan_for(label, {top, 0}, sheet_axis::row, bottom - top + 1);
    ASSERT_EQ(outcome(vertical), scanned) << vertical;
    ASSERT_EQ(outcome(across), scanned) << across;
  }

  /// What a plain scan of the line for the label gives, told as `outcome` tells it: the row that
  /// the key cell's neighbour holds.
  std::string scan_for(std::string_view label, cell_address first, sheet_axis along, int length) {
    const collation_scope order{sheet_collation(sheet)};
    for (int place = 0; place < length; ++place) {
      const cell_rec* cell = cell_lookup(sheet, first + offset_along(along, place));
      if (cell == nullptr) continue;
      if (cell->value.is_error()) return std::string{message_text(message::cell_operand_error)};
      if (cell->value.has_text() && cell->value.text().size() == label.size() &&
          collation_compare(cell->value.text(), label) == 0) {
        return fmt::format("{}", cell->row);
      }
    }
    return std::string{message_text(message::lookup_failed)};
  }

 private:
  std::mt19937 random_{5};
};

TEST_F(Checkpoints, GiveWhatAPlainScanDoesOnRandomSheets) {
  for (int sheets = 0; sheets < 4; ++sheets) {
    for (int row = 1; row <= rows; ++row) change_row(row);
    for (int step = 0; step < 250 && !HasFailure(); ++step) {
      if (step % 3 == 0) change_row(pick(1, rows));
      if (step % 50 == 0) {
        enter("Y500", fmt::format("={}", pick(0, 9)));
        sheet_set_case_order(sheet, static_cast<case_order>(pick(0, 2)));
        sheet_set_accent_order(sheet, static_cast<accent_order>(pick(0, 2)));
      }
      recalculate_all();
      compare_with_plain_scans();
    }
    sheet_destroy(sheet);
    sheet = sheet_create();
  }
}

}  // namespace
