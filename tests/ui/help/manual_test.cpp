/*
 * Holds the help manual to what the program does. One test lays the manual out and looks up the
 * link targets and help topics among its anchors. The other types in the manual's example sheet,
 * enters the formula printed for each function and compares the cells with the printed results.
 * The manual is cut up by searching for its literal tags, so its markup has to keep the expected
 * form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/number_text.h"
#include "engine/edit/clear.h"
#include "functions/function_table.h"
#include "support/sheet_fixture.h"
#include "support/test_files.h"
#include "ui/help/help_topics.h"
#include "ui/help/html/html_layout.h"

using namespace norvu;

namespace {

const std::string& manual() {
  // Read once and kept until the program ends, so views into it stay valid.
  static const std::string text = test::read_file(test::source_path("data/norvu-help.html"));
  return text;
}

/// Every stretch of `text` from an `open` to the next `close`, or to the end, without the two.
std::vector<std::string_view> between(std::string_view text, std::string_view open,
                                      std::string_view close) {
  std::vector<std::string_view> found;
  for (std::size_t start; (start = text.find(open)) != text.npos;) {
    // Only the opening mark is skipped, not the closing one. With a newline as both, each newline
    // ends one line and begins the next: "a\nb\nc" gives "b" and "c".
    text.remove_prefix(start + open.size());
    found.push_back(text.substr(0, text.find(close)));
  }
  return found;
}

std::string without_entities(std::string_view html) {
  std::string text;
  while (!html.empty()) html_take_character(html, text);
  return text;
}

TEST(Manual, IsWellFormedAndHasEveryTopicAndLinkTarget) {
  // The sizes are arbitrary, as only warnings and anchors are looked at.
  const auto measure = [](const html_face&, std::string_view) { return html_extent{1, 1, 1}; };
  const html_page page = html_layout(manual(), 600, measure, help_topic_of_heading);
  EXPECT_EQ(page.warnings, std::vector<std::string>{});

  // Links within the manual and the topics in the table are wanted alike.
  std::vector<std::string_view> wanted = between(manual(), "href=\"#", "\"");
#define HELP_TOPIC(name, text) wanted.push_back(text);
#include "ui/help/help_topics.def"
#undef HELP_TOPIC
  for (const std::string_view name : wanted) EXPECT_TRUE(html_page_anchor(page, name)) << name;
}

class ManualExamples : public test::sheet_fixture {
 protected:
  /// Types in the table that the manual prints; its first line names the columns.
  void enter_example_sheet() {
    // The table has to be the last preformatted block of the manual.
    const std::string_view table = between(manual(), "<pre>", "\n</pre>").back();
    const std::vector<std::string_view> lines = between(table, "\n", "\n");
    const std::string_view heads = lines.front();
    for (std::size_t row = 1; row < lines.size(); ++row) {
      for (std::size_t x = 0; x < std::min(heads.size(), lines[row].size()); ++x) {
        // A value must start right under its column's letter. The index of a line is also its row
        // in the sheet, as the heads take index 0.
        if (heads[x] == ' ' || lines[row][x] == ' ') continue;
        enter(heads[x] + std::to_string(row), lines[row].substr(x, lines[row].find(' ', x) - x));
      }
    }
  }

  /// The cells that a formula fills, row by row.
  std::vector<std::string> result_cells(const std::string& formula) {
    const packed_range room = test::range("K1..P8");
    // Clearing first keeps cells filled by the previous formula out of the result.
    range_clear(sheet, room);
    enter("K1", formula);
    std::vector<std::string> cells;
    for (int row = room.first_row(); row <= room.last_row(); ++row) {
      for (int col = room.first_col(); col <= room.last_col(); ++col) {
        if (input(cell_name({row, col})).starts_with('=')) cells.push_back(cell_name({row, col}));
      }
    }
    return cells;
  }

  void expect_result(const std::string& cell, const std::string& stated) {
    const std::optional<double> value = number_parse(stated);
    // Text, and a number shown just as stated, is compared as text. Other numbers may differ by a
    // millionth, about 0.001 for 1000; the small constant leaves some room near 0.
    if (!value || shown(cell) == stated) {
      EXPECT_EQ(shown(cell), stated);
    } else {
      EXPECT_NEAR(number(cell), *value, 1e-6 * std::abs(*value) + 1e-12);
    }
  }
};

TEST_F(ManualExamples, CoverEveryFunctionAndGiveWhatTheySay) {
  enter_example_sheet();
  std::set<std::string> described;
  for (const std::string_view entry : between(manual(), "<dt><b>@", "<dt>")) {
    const std::string name{entry.substr(0, entry.find('<'))};
    // A missing part makes at() throw, which fails the test.
    const std::string_view example = between(entry, "<br>", "</dl>").at(0);
    const std::string formula = without_entities(between(example, "<code>", "</code>").at(0));
    SCOPED_TRACE(formula);
    EXPECT_NE(formula.find("@" + name), formula.npos);
    described.insert(name);

    const std::vector<std::string_view> stated = between(example, "<samp>", "</samp>");
    const std::vector<std::string> cells = result_cells(formula);
    ASSERT_FALSE(stated.empty());
    // A formula may fill more cells than the manual states; the stated ones are the first, row by
    // row.
    ASSERT_GE(cells.size(), stated.size());
    for (std::size_t i = 0; i < stated.size(); ++i)
      expect_result(cells[i], without_entities(stated[i]));
  }

  std::set<std::string> built_in;
  for (const fn_entry* function : func_table()) built_in.insert(function->name);
  // Equality works both ways: a function without an entry fails, and so does an entry without a
  // function.
  EXPECT_EQ(described, built_in);
}

}  // namespace
