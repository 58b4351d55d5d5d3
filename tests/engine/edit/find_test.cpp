#include "engine/edit/find.h"

#include "engine/edit/edit_fixture.h"
#include "engine/edit/undo.h"
#include "engine/sheet/cell_props.h"

namespace norvu::test {
namespace {

class Find : public edit_fixture {
 protected:
  /// Where four searches in a row end; "-" for one that finds nothing.
  std::string hits(find_state state) {
    state.range = range("A1..K9");
    std::string result;
    for (int search = 0; search < 4; ++search) {
      result += (find_next(sheet, state) ? cell_name(state.current) : "-") + " ";
    }
    return result;
  }
};

using Extract = edit_fixture;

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

TEST_F(Find, EvaluatesAConditionAtEachCell) {
  enter({{"A1", "5"}, {"B1", "=A1*4"}, {"A2", "30"}, {"B2", "ANT"}});
  EXPECT_EQ(hits({.mode = match_mode::condition, .pattern = "#>10"}), "B1 A2 B1 A2 ");
}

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
  find_state& state = find_state_reset(sheet);
  state.range = whole_sheet;
  for (const auto& [mode, pattern, error] : cases) {
    state.mode = mode;
    state.pattern = pattern;
    EXPECT_FALSE(find_next(sheet, state));
    EXPECT_EQ(state.error, error) << pattern;
  }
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
  EXPECT_EQ(inputs("D1..E3"), "ant,=3|Asp,|,beyond");
  EXPECT_EQ(shown("G1"), "6");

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
