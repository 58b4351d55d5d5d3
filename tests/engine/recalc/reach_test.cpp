// A pass that visits only the formulas its changes reach, against one that visits them all: the
// same random steps are taken on two sheets, one of each kind, and after every step the formulas
// of both must agree in value, flags and generation, and the user must have been told the same.

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/edit/commands.h"
#include "engine/edit/entry.h"
#include "engine/edit/sort.h"
#include "engine/edit/undo.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "engine/sheet/sheet_rec.h"
#include "support/sheet_fixture.h"

using namespace norvu;

namespace {

constexpr int arena_rows = 8;
constexpr int arena_cols = 5;
constexpr int steps = 2500;

std::string describe(const cell_value& value) {
  if (value.is_number()) return fmt::format("{}", value.number());
  if (value.has_text()) return std::string{value.text()};
  if (value.is_error()) return fmt::format("error {}", static_cast<int>(value.error().code));
  return fmt::format("kind {}", static_cast<int>(value.kind()));
}

/// Everything of a sheet's formulas that a pass sets, read without computing anything.
std::string formula_state(sheet_id sheet) {
  const recalc_rec& recalc = sheet_get(sheet).recalc;
  std::string text = fmt::format("passes {} generation {}\n", recalc.passes, recalc.generation);
  for (const cell_rec& cell : cell_iter_range(sheet, whole_sheet, pool_mask::values)) {
    text += fmt::format("{} {} {} d{} e{} c{} y{} g{}\n", cell_name(cell.address()),
                        static_cast<int>(cell.kind), describe(cell.value), int{cell.recalc.dirty},
                        static_cast<int>(cell.recalc.state), int{cell.recalc.changed},
                        int{cell.recalc.cycle}, cell.generation);
  }
  return text;
}

class ReachOfChanges : public test::sheet_fixture, public ::testing::WithParamInterface<int> {
 protected:
  ReachOfChanges() : random_(GetParam()) {
    // @RAND seeds its generator from the clock when it is first called; that is over with here,
    // and each step seeds it alike for both sheets.
    evaluate("=@RAND");
    sheet_get(every_formula_).recalc.keep_to_reach = false;
    for (const sheet_id each : {reaching_, every_formula_}) {
      sheet_set_recalc_method(each, recalc_method::foreground);
    }
  }
  ~ReachOfChanges() override {
    sheet_destroy(reaching_);
    sheet_destroy(every_formula_);
  }

  int below(int limit) { return static_cast<int>(random_() % limit); }
  cell_address any_cell() { return {1 + below(arena_rows), below(arena_cols)}; }
  std::string any_name() { return cell_name(any_cell()); }
  packed_range any_block() { return range_make_block(any_cell(), 1 + below(3), 1 + below(3)); }

  /// Mostly a cell above `cell`, which makes cycles rare enough for most passes to keep to the
  /// reach.
  cell_address any_precedent(cell_address cell) {
    if (cell.row == 1 || below(32) == 0) return any_cell();
    return {1 + below(cell.row - 1), below(arena_cols)};
  }

  std::string any_entry(cell_address cell) {
    const std::string one = cell_name(any_precedent(cell));
    const std::string other = cell_name(any_precedent(cell));
    const std::string many = range_to_text(range_make(any_precedent(cell), any_precedent(cell)));
    const std::string entries[] = {
        std::to_string(below(50)),
        "text",
        "=" + one + "+1",
        "=" + one + "*" + other,
        "=@SUM(" + many + ")",
        "=@SUM(" + many + ")-" + one,
        "=@RAND+" + one,
        "=1/" + one,
        "=spot+1",
        "=@SUM(area)",
        "=@@(\"" + one + "\")+1",
        "=@INVERT(" + range_to_text(range_make_block(any_precedent(cell), 2, 2)) + ")",
        "=" + one + ";" + other + ">3",
    };
    return entries[below(std::size(entries))];
  }

  /// Takes one random step on both sheets, with the same random draws for @RAND on each.
  void step(int number) {
    const packed_range block = any_block();
    const cell_address cell = any_cell();
    const std::string entry = any_entry(cell);
    const int kind = below(40);
    const int count = 1 + below(2);
    const bool flag = below(2) == 0;
    const bool seldom = below(4) == 0;
    const cell_address any_precedent_of_cell = any_precedent(cell);
    const cell_address other_cell = any_cell();
    const packed_range square = range_make_block(any_cell(), 2, 2);
    std::vector<cell_address> reads;
    for (int read = 0; read < count * 4; ++read) reads.push_back(any_cell());
    const std::function<void(sheet_id)> steps[] = {
        [&](sheet_id each) {
          cell_enter(each, cell, entry);
          cell_entry_finish(each, cell);
        },
        // As a host puts a number and names the cell in its Recalc.
        [&](sheet_id each) {
          cell_set_number(each, cell, count);
          recalc_note_change(each, range_make_cell(cell));
          recalc_sheet(each);
        },
        // As a host puts a formula and names another cell in its Recalc.
        [&](sheet_id each) {
          cell_set_formula(each, cell, "=" + cell_name(any_precedent_of_cell) + "+2");
          recalc_note_change(each, range_make_cell(other_cell));
          recalc_sheet(each);
        },
        // A matrix that spills over the cells beside and below it.
        [&](sheet_id each) {
          cell_set_number(each, square.first(), 2);
          cell_set_number(each, square.first() + cell_offset{1, 1}, 3);
          cell_enter(each, cell, "=@INVERT(" + range_to_text(square) + ")");
          cell_entry_finish(each, cell);
        },
        [&](sheet_id each) { op_clear(each, block); },
        [&](sheet_id each) { op_copy_formulas(each, block, range_make_cell(cell)); },
        [&](sheet_id each) { op_move(each, block, cell); },
        [&](sheet_id each) {
          const sheet_axis axis = flag ? sheet_axis::row : sheet_axis::column;
          (count == 1 ? op_insert_lines : op_delete_lines)(each, axis, cell.along(axis), 1);
        },
        [&](sheet_id each) {
          sort_range(each, {.block = block,
                            .keys = {{block.first_col(), flag}},
                            .update_references = count == 1});
        },
        [&](sheet_id each) { undo_perform(each); },
        [&](sheet_id each) {
          range_name_define(each, flag ? "spot" : "area", flag ? range_make_cell(cell) : block);
        },
        // For a few steps at a time.
        [&](sheet_id each) {
          sheet_set_recalc_method(each,
                                  seldom ? recalc_method::as_needed : recalc_method::foreground);
        },
        [&](sheet_id each) {
          sheet_set_recalc_mode(each, seldom ? recalc_mode::manual : recalc_mode::automatic);
        },
        [&](sheet_id each) { recalc_force(each); },
        [&](sheet_id each) { sheet_set_iteration_limit(each, flag ? 3 : 0); },
        [&](sheet_id each) { sheet_set_constraint_check(each, flag); },
        // Reading a cell computes it when it is stale, as painting or a host would.
        [&](sheet_id each) {
          for (const cell_address read : reads) cell_get_value(each, read);
        },
    };
    // Entries are the most common step.
    const auto& chosen = kind < std::ssize(steps) ? steps[kind] : steps[0];
    std::string told[2];
    int index = 0;
    for (const sheet_id each : {reaching_, every_formula_}) {
      srand48(number);
      screen = {};
      chosen(each);
      told[index++] = fmt::format("{} / {} / {}", screen.message_line, screen.bells,
                                  fmt::join(screen.dialogs, "|"));
    }
    SCOPED_TRACE(fmt::format("step {}, kind {} with {} on {} and {}", number, kind, entry,
                             range_to_text(block), cell_name(cell)));
    ASSERT_EQ(formula_state(reaching_), formula_state(every_formula_));
    ASSERT_EQ(told[0], told[1]);
  }

  sheet_id reaching_ = sheet_create();
  sheet_id every_formula_ = sheet_create();
  std::mt19937 random_;
};

TEST_P(ReachOfChanges, GiveWhatVisitingEveryFormulaGives) {
  for (int number = 0; number < steps && !HasFailure(); ++number) {
    if (number % 100 == 0) {
      for (const sheet_id each : {reaching_, every_formula_}) op_clear(each, whole_sheet);
    }
    step(number);
  }
  // Many passes keep to the reach; cycles, stale formulas and other steps make that unsafe for a
  // while.
  EXPECT_GT(sheet_get(reaching_).recalc.passes_within_reach, steps / 25);
  EXPECT_EQ(sheet_get(every_formula_).recalc.passes_within_reach, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReachOfChanges, ::testing::Values(1, 2, 3, 4));

}  // namespace
