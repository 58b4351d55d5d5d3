// Random commands on a small arena, in the first and in the last corner of the sheet.

#include <fmt/core.h>

#include <random>
#include <tuple>

#include "engine/display/cell_text.h"
#include "engine/display/overflow.h"
#include "engine/edit/commands.h"
#include "engine/edit/edit_fixture.h"
#include "engine/edit/find.h"
#include "engine/edit/sort.h"
#include "engine/edit/undo.h"
#include "engine/recalc/recalc.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/names.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sizes.h"

namespace norvu::test {
namespace {

// Few cells for many commands, so that blocks, references and names often overlap.
constexpr int arena_rows = 10;
constexpr int arena_cols = 6;
constexpr int steps = 600;

class RandomCommands : public edit_fixture,
                       public ::testing::WithParamInterface<std::tuple<bool, recalc_method>> {
 protected:
  RandomCommands() {
    // Places the arena so that its last row and column are the last of the sheet, where shifts and
    // copies run over the edge.
    if (std::get<bool>(GetParam())) origin_ = {max_row - arena_rows + 1, max_col - arena_cols + 1};
    sheet_set_recalc_method(sheet, std::get<recalc_method>(GetParam()));
  }

  // Gives 0 up to limit - 1; the limit must be above zero, as it is the divisor.
  int below(int limit) { return static_cast<int>(random_() % limit); }
  cell_address any_cell() { return origin_ + cell_offset{below(arena_rows), below(arena_cols)}; }
  // Only the first corner is sure to lie in the arena; the block can extend beyond it.
  packed_range any_block() { return range_make_block(any_cell(), 1 + below(4), 1 + below(3)); }
  sheet_axis any_axis() { return below(2) == 0 ? sheet_axis::row : sheet_axis::column; }

  /// Starts again, with everything that a command can displace.
  void furnish() {
    op_clear(sheet, whole_sheet);
    range_name_define(sheet, "spot", range_make_cell(any_cell(), 2 * below(4)));
    range_name_define(sheet, "area", any_block());
    set_print_area(range_to_text(any_block()));
    graph_range() = range_to_text(any_block());
    cell_prop_clear_list(sheet, attr_kind::font_style);
    for (int item = 0; item < 3; ++item) {
      const sheet_axis axis = any_axis();
      line_set_size(sheet, axis, any_cell().along(axis), 500 + below(900));
      cell_prop_set(sheet, any_block(), attr_kind::font_style, {1 + below(4)});
    }
    // The names must exist by now, since formulas use spot and area. Of 60 addresses at most 30
    // are filled, because a repeated pick overwrites.
    for (int item = 0; item < arena_rows * arena_cols / 2; ++item) type_something();
  }

  void type_something() {
    const cell_address cell = any_cell();
    enter(cell_name(cell), any_entry(cell));
  }

  /// Runs one undoable command and describes it.
  std::string any_command() {
    // All operands are drawn before the command is chosen, so the description can name them for
    // each kind. Some serve twice: a count of 1 also selects copying of values.
    const packed_range block = any_block();
    const cell_address cell = any_cell();
    const sheet_axis axis = any_axis();
    // The limit must equal the number of entries in commands below.
    const int kind = below(9);
    const int count = 1 + below(3);
    const auto copy = count == 1 ? op_copy_values : op_copy_formulas;
    const std::function<void()> commands[] = {
        [&] { type_something(); },
        [&] { op_clear(sheet, block); },
        [&] { copy(sheet, block, range_make_cell(cell)); },
        [&] { copy(sheet, range_make_cell(cell), block); },
        [&] { op_move(sheet, block, cell); },
        [&] { op_insert_lines(sheet, axis, cell.along(axis), count); },
        [&] { op_delete_lines(sheet, axis, cell.along(axis), count); },
        [&] {
          sort_range(sheet, {.block = block,
                             .keys = {{block.first_col(), count == 1}},
                             .update_references = axis == sheet_axis::row});
        },
        [&] {
          range_extract(sheet, {block, cell, block.first_col(), match_mode::pattern, "."});
        },
    };
    // A command that is refused or writes nothing leaves no record of its own. Without this, the
    // undo that follows would take back an older step and the dumps would differ.
    undo_drop(sheet);
    commands[kind]();
    return fmt::format("command {} on {} and {}, axis {}, count {}", kind, range_to_text(block),
                       cell_name(cell), static_cast<int>(axis), count);
  }

  /// Every shown text and every alias.
  std::string appearance() {
    std::string text;
    {
      const cell_pools_lock lock{sheet};
      for (cell_rec& cell : cell_iter_range(sheet, whole_sheet)) {
        // Brings a formula up to date before its text is read, since it may still be stale from
        // the last command.
        recalc_settle_cell(sheet, cell);
        text += fmt::format("{} {}\n", cell_name(cell.address()), cell_display_text(sheet, cell));
      }
    }
    // How far a text spills over its neighbours depends on the texts settled above, so the aliases
    // are refreshed after them.
    span_refresh(sheet);
    for (const cell_rec& alias : cell_iter_range(sheet, whole_sheet, pool_mask::aliases)) {
      text += fmt::format("{} {}\n", cell_name(alias.address()), cell_input_text(&alias));
    }
    return text;
  }

  /// The values in a cycle depend on how often it was computed, so cycles are cut first.
  void expect_up_to_date() {
    // Compares what step-by-step recalculation gave with the result of computing everything anew.
    std::string automatic = appearance();
    // Each pass clears one formula on a cycle and settles the rest again, so the loop ends at the
    // latest when no formula is left.
    while (const cell_rec* cell = cell_on_a_cycle()) {
      op_clear(sheet, range_make_cell(cell->address()));
      automatic = appearance();
    }
    recalc_force(sheet);
    // Has the aliases worked out afresh too, so that a stale one shows up in the comparison.
    span_mark_all(sheet);
    ASSERT_EQ(automatic, appearance()) << dump();
  }

 private:
  // Only reads the cycle flags, so appearance() has to settle the formulas before each call.
  const cell_rec* cell_on_a_cycle() {
    for (const cell_rec& cell : cell_iter_range(sheet, whole_sheet, pool_mask::formulas)) {
      if (cell.recalc.cycle) return &cell;
    }
    return nullptr;
  }

  /// Formulas look at the rows above, which makes cycles rare.
  std::string any_entry(cell_address cell) {
    // The first arena row has nothing above it and gets constants only; above() would otherwise
    // ask below() for a number under zero. Kinds 3 to 8 select the six formulas.
    const int kind = below(cell.row > origin_.row ? 9 : 3);
    if (kind < 2) return std::to_string(below(100));
    // Up to 30 letters, long enough to spill into the next columns.
    if (kind == 2) return std::string(1 + below(30), static_cast<char>('a' + below(26)));

    const auto above = [&] {
      return origin_ + cell_offset{below(cell.row - origin_.row), below(arena_cols)};
    };
    const std::string one = range_to_text(range_make_cell(above(), 2 * below(4)));
    const cell_address corner = above();
    const std::string many = range_to_text(range_make(corner, above(), 2 * below(16)));
    // The names may point at any row, also at the cell itself, so cycles can still arise.
    const std::string formulas[] = {
        "=" + one + "+1", "=" + one + "*2", "=@SUM(" + many + ")", "=@SUM(" + many + ")-" + one,
        "=spot+1",        "=@SUM(area)"};
    return formulas[kind - 3];
  }

  cell_address origin_;
  // Starts from the default seed, so each run draws the same sequence.
  std::mt19937 random_;
};

TEST_P(RandomCommands, LeaveTheValuesOfAFullRecalculationAndCanBeUndone) {
  for (int step = 0; step < steps && !HasFailure(); ++step) {
    if (step % 10 == 0) furnish();
    const std::string before = dump();
    // The command runs here, while the text for the trace is being built, so removing the trace
    // would remove the command as well.
    SCOPED_TRACE(fmt::format("step {}: {}", step, any_command()));
    if (below(2) == 0) {
      // Settles the formulas in half of these cases, so that undo meets both computed and stale
      // ones.
      if (below(2) == 0) appearance();
      undo_perform(sheet);
      ASSERT_EQ(dump(), before);
    }
    // Not after every step, so that formulas also meet a command while they are stale.
    if (below(2) == 0) expect_up_to_date();
  }
}

INSTANTIATE_TEST_SUITE_P(Corners, RandomCommands,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(recalc_method::as_needed,
                                                              recalc_method::foreground)));

}  // namespace
}  // namespace norvu::test
