/*
 * Tests searching for cells and extracting matching rows. Searches carry their position in a
 * find_state: each hit becomes the current cell from which the next search goes on, so a string of
 * four results shows direction, wrapping and stopping at once. A plain walk over addresses serves
 * as the reference for random sheets. The extract tests compare the written block, the count of
 * rows and what undo gives back.
 */
#include "engine/edit/find.h"

#include <algorithm>
#include <random>
#include <vector>

#include "engine/edit/edit_fixture.h"
#include "engine/edit/undo.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/cell_walk.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/range.h"
#include "engine/sheet/sheet.h"

namespace norvu::test {
namespace {

class Find : public edit_fixture {
 protected:
  /// Where four searches in a row end; "-" for one that finds nothing.
  std::string hits(find_state state) {
    // The range is set here, so a caller's own range has no effect. The state is a copy, and its
    // current cell carries over from one search to the next.
    state.range = range("A1..K9");
    std::string result;
    for (int search = 0; search < 4; ++search) {
      result += (find_next(sheet, state) ? cell_name(state.current) : "-") + " ";
    }
    return result;
  }

  /// Where a search for "a" that looks at every address of the range, empty or not, goes next.
  std::string walk_to_next(find_state& state) {
    const std::optional<packed_range> clipped = range_clip_to_used(sheet, state.range);
    if (!clipped) return "-";
    std::vector<cell_address> order;
    // The outer axis is the one that advances slowly: columns when searching by column, rows
    // otherwise. The inner loop runs along the other axis.
    const sheet_axis outer = state.by_column ? sheet_axis::column : sheet_axis::row;
    for (int line = clipped->first().along(outer); line <= clipped->last().along(outer); ++line) {
      for (int place = clipped->first().along(axis_across(outer));
           place <= clipped->last().along(axis_across(outer)); ++place) {
        cell_address at;
        at.along(outer) = line;
        at.along(axis_across(outer)) = place;
        order.push_back(at);
      }
    }
    // Reversing the finished list covers both orders, so the loop below only ever counts upwards.
    if (state.backward) std::ranges::reverse(order);
    const auto size = std::ssize(order);
    const auto current = std::ranges::find(order, state.current);
    // The walk starts one past the current cell, or at the first address when the current cell
    // lies outside the clipped range.
    const auto start = current != order.end() ? current - order.begin() + 1 : 0;
    // With wrapping, each address is seen once and the current cell last: for six addresses and
    // the current one at index 2, the positions 3 to 8 give the indexes 3, 4, 5, 0, 1, 2. Without
    // wrapping the walk ends at index 5.
    for (auto position = start; position < (state.stop_at_end ? size : start + size); ++position) {
      const cell_address at = order[position % size];
      const cell_rec* cell = cell_lookup(sheet, at);
      if (cell != nullptr && cell->value.has_text() &&
          cell->value.text().find('a') != std::string_view::npos) {
        state.current = at;
        return cell_name(at);
      }
    }
    return "-";
  }
};

using Extract = edit_fixture;

// Auk in B4 matches ^A but is hidden, so no search may stop there. A start on an empty cell counts
// by its position: backwards from C2 comes D1. A sole match such as D4 is found again after a full
// turn.
TEST_F(Find, StepsInEveryDirectionAndWrapsUnlessToldToStop) {
  enter({{"A1", "Ant"}, {"D1", "Ape"}, {"A4", "Asp"}, {"D4", "bat"}, {"B4", "Auk"}});
  cell_prop_set(sheet, range("B4"), attr_kind::format, {static_cast<int>(cell_format::hidden)});
  EXPECT_EQ(hits({.pattern = "^A"}), "A1 D1 A4 A1 ");
  EXPECT_EQ(hits({.by_column = true, .pattern = "^A"}), "A1 A4 D1 A1 ");
  EXPECT_EQ(hits({.backward = true, .pattern = "^A"}), "A4 D1 A1 A4 ");
  EXPECT_EQ(hits({.by_column = true, .backward = true, .stop_at_end = true, .pattern = "^A"}),
            "D1 A4 A1 - ");
  EXPECT_EQ(hits({.current = at("C1"), .stop_at_end = true, .pattern = "^A"}), "D1 A4 - - ");
  EXPECT_EQ(hits({.current = at("C2"), .backward = true, .pattern = "^A"}), "D1 A1 A4 D1 ");
  EXPECT_EQ(hits({.ignore_case = true, .pattern = "BAT"}), "D4 D4 D4 D4 ");
}

/// Visits the cells only; compared with a walk over every address of the range, on random sparse
/// sheets, it must stop at the same cells in the same order.
TEST_F(Find, StopsWhereAWalkOverEveryAddressWould) {
  // The fixed seed repeats the same sheets on each run, so a failing round can be reproduced.
  std::mt19937 random{11};
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution{low, high}(random);
  };
  for (int round = 0; round < 300 && !HasFailure(); ++round) {
    for (cell_rec& cell : cell_iter_range(sheet, whole_sheet)) cell_remove(sheet, cell.address());
    for (int count = pick(0, 30); count > 0; --count) {
      // Cells and starting points are drawn from A1..K9, one line wider on each side than the
      // range B2..J8. Some of them therefore fall outside, where no search may stop.
      enter({{cell_name({pick(1, 9), pick(0, 10)}), pick(0, 2) == 0 ? "ant" : "x"}});
    }
    find_state state{.range = range("B2..J8"),
                     .current = {pick(1, 9), pick(0, 10)},
                     .by_column = pick(0, 1) == 1,
                     .backward = pick(0, 1) == 1,
                     .stop_at_end = pick(0, 1) == 1,
                     .pattern = "a"};
    std::string expected;
    std::string found;
    // Each side advances its own copy of the state, so a wrong stop also shows in the searches
    // that follow it.
    find_state walked = state;
    for (int search = 0; search < 4; ++search) {
      found += (find_next(sheet, state) ? cell_name(state.current) : "-") + " ";
      expected += walk_to_next(walked) + " ";
    }
    EXPECT_EQ(found, expected) << dump();
  }
}

// The # stands for the value of the cell being tested. B1 computes to 20 and passes, while the
// text in B2 does not.
TEST_F(Find, EvaluatesAConditionAtEachCell) {
  enter({{"A1", "5"}, {"B1", "=A1*4"}, {"A2", "30"}, {"B2", "ANT"}});
  EXPECT_EQ(hits({.mode = match_mode::condition, .pattern = "#>10"}), "B1 A2 B1 A2 ");
}

// The formula in A1 uses a pattern of its own. If that one took the place of the search pattern,
// the search would stop at B1, which holds q.
TEST_F(Find, KeepsItsPatternWhileAFormulaCompilesAnother) {
  enter({{"A1", "=@REGEX(\"q\",C9)"}, {"B1", "q"}, {"C1", "zebra"}, {"C9", "x"}});
  EXPECT_EQ(hits({.pattern = "zeb"}), "C1 C1 C1 C1 ");
}

TEST_F(Find, SaysWhyItFailed) {
  enter({{"A1", "1"}, {"B1", "0"}});
  const struct {
    match_mode mode;
    const char* pattern;
    std::optional<message> error;
  } cases[] = {
      {match_mode::pattern, "\\(a", message::regex_error},
      {match_mode::condition, "1+", message::bad_search_condition},
      {match_mode::condition, "1/#>5", message::divide_by_zero},
      {match_mode::pattern, "absent", std::nullopt},
  };
  // This is the state kept by the sheet, the same one that find_state_get() returns below. It is
  // reused for all cases, so the last one also proves that an earlier error is cleared.
  find_state& state = find_state_reset(sheet);
  state.range = whole_sheet;
  for (const auto& [mode, pattern, error] : cases) {
    state.mode = mode;
    state.pattern = pattern;
    EXPECT_FALSE(find_next(sheet, state));
    EXPECT_EQ(state.error, error) << pattern;
  }
  // The condition 1/#>5 is merely false for A1 but divides by zero at B1, where the search halts.
  // The later search that finds nothing leaves the position there.
  EXPECT_EQ(cell_name(find_state_get(sheet)->current), "B1");
}

TEST_F(Extract, CopiesTheValuesOfMatchingRowsWithoutGaps) {
  enter({{"A1", "ant"}, {"B1", "=1+B2"}, {"A2", "bee"}, {"B2", "2"}, {"A3", "Asp"}});
  enter({{"E2", "old"}, {"E3", "beyond"}, {"G1", "=E1*2"}});
  const std::string before = dump();
  extract_request request{.source = range("A1..B9"),
                          .destination = at("D1"),
                          .pattern = "^a",
                          .cases = case_order::ignored};
  EXPECT_EQ(range_extract(sheet, request), 2);
  // Rows 1 and 3 match and land in rows 1 and 2. The empty B3 clears E2, while E3 lies below the
  // last written row and stays.
  EXPECT_EQ(inputs("D1..E3"), "ant,=3|Asp,|,beyond");
  EXPECT_EQ(shown("G1"), "6");

  // An extract without a match writes nothing and must leave the record of the one before it,
  // which the undo below takes back.
  request.pattern = "absent";
  EXPECT_EQ(range_extract(sheet, request), 0);
  EXPECT_EQ(screen.undo_label, "Undo Extract");
  undo_perform(sheet);
  EXPECT_EQ(dump(), before);

  request.mode = match_mode::condition;
  request.pattern = "#==\"BEE\"";
  EXPECT_EQ(range_extract(sheet, request), 1);
  EXPECT_EQ(inputs("D1..E1"), "bee,=2");
}

/// Between the columns that hold cells, and out to the far end of the used area, the destination is
/// cleared; where it lies in the rows that are read, each row is read after the ones before it
/// have been written.
TEST_F(Extract, ClearsTheDestinationAcrossEmptyColumns) {
  enter({{"A1", "ant"}, {"C1", "3"}, {"A2", "asp"}, {"Z3", "far"}, {"A4", "auk"}, {"B4", "=C1+1"}});
  enter({{"B7", "old"}, {"Z8", "old"}, {"AA9", "old"}, {"AB9", "old"}});
  EXPECT_EQ(range_extract(sheet, {.source = whole_sheet, .destination = at("A7"), .pattern = "^a"}),
            3);
  EXPECT_EQ(inputs("A7..C9"), "ant,,=3|asp,,|auk,=4,");
  EXPECT_EQ(inputs("Z7..AB9"), ",,|,,|,,");

  // The rows taken are 1, 2, 4, 7, 8 and 9, those that had a cell in column A at the start. Row 2
  // already reads ant, written from row 1, instead of asp. Row 3 is not taken, although A3 has
  // been filled by then.
  EXPECT_EQ(
      range_extract(sheet, {.source = range("A1..C9"), .destination = at("A2"), .pattern = "^a"}),
      6);
  EXPECT_EQ(inputs("A2..A7"), "ant|ant|auk|ant|asp|auk");
}

TEST_F(Extract, ReportsABadFilter) {
  EXPECT_FALSE(range_extract(sheet, {.source = whole_sheet, .pattern = "\\(a"}));
  EXPECT_FALSE(range_extract(
      sheet, {.source = whole_sheet, .mode = match_mode::condition, .pattern = "1+"}));
  EXPECT_EQ(screen.dialogs,
            (std::vector<std::string>{"ERROR: Extract - error in regular expression ",
                                      "ERROR: Extract - unable to parse extract filter "}));
}

}  // namespace
}  // namespace norvu::test
