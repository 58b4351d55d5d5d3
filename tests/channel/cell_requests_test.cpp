// Hosts store and read cells.

#include "host_fixture.h"

using namespace norvu;

namespace {

using namespace test;

using CellRequests = host_fixture;

TEST_F(CellRequests, FormulasReadZeroUntilTheyAreComputed) {
  auto& norvu = start_accepting();
  test_host& host = connect();
  host.put_val(1, 0, 2);
  host.put_formula(1, 1, "=a1 * 3");
  host.put_formula(1, 2, "=1/0");

  const host_message before = host.get_val(1, 1);
  EXPECT_EQ(before.u8(12), 1U);
  EXPECT_EQ(before.f64(4), 0.0);
  const host_message evaluated = host.ask(cell_request(evaluate_cell, 1, 1));
  EXPECT_EQ(evaluated.code(), 105);
  EXPECT_EQ(evaluated.f64(4), 6.0);
  EXPECT_EQ(host.get_val(1, 1).f64(4), 6.0);

  const host_message formula = host.ask(cell_request(get_formula, 1, 1));
  EXPECT_EQ(formula.u8(12), 1U);
  EXPECT_EQ(formula.text_from(2), "=A1*3");
  EXPECT_EQ(host.ask(cell_request(get_formula, 1, 0)).text_from(2), "=2");
  const host_message nothing = host.ask(cell_request(get_formula, 9, 9));
  EXPECT_EQ(nothing.u8(12), 0U);
  EXPECT_EQ(nothing.size(), 1);

  EXPECT_EQ(host.get_val(1, 2).u8(12), 3U);
  EXPECT_EQ(host.ask(cell_request(get_number, 1, 2)).u8(12), 3U);
  const host_message shown = host.ask(cell_request(get_string, 1, 2));
  EXPECT_EQ(shown.u8(12), 2U);
  EXPECT_EQ(shown.text_from(2), "Error - divide by zero");
  EXPECT_EQ(norvu.shown("B1"), "6");
}

TEST_F(CellRequests, LabelsComeBackWhole) {
  start_accepting();
  test_host& host = connect();
  int row = 1;
  for (const std::size_t length : {15, 16, 511}) {
    std::string label(length, 'x');
    label.back() = 'y';
    host.put_str(row, 0, label);
    const host_message answer = host.get_val(row++, 0);
    EXPECT_EQ(answer.u8(12), 2U);
    EXPECT_EQ(answer.text_from(2), label) << length;
    EXPECT_EQ(answer.size(), 1 + static_cast<int>(length / 16 + 1));
  }
  host.put_str(5, 0, "^abc");
  EXPECT_EQ(host.get_val(5, 0).text_from(2), "abc");
  host.put_str(6, 0, "\\-");
  EXPECT_EQ(host.ask(cell_request(get_formula, 6, 0)).text_from(2), "//r-");
  host.put_str(7, 0, "12");
  const host_message label_number = host.ask(cell_request(get_number, 7, 0));
  EXPECT_EQ(label_number.u8(12), 0U);
  EXPECT_EQ(label_number.f64(4), 0.0);
}

TEST_F(CellRequests, TextsAreKeptAsSent) {
  auto& norvu = start_accepting();
  test_host& host = connect();
  // A1 holds the cursor, so the edit line shows what the request stores there, with escapes.
  host.put_formula(1, 0, R"(="e\f"+1)");
  host.put_str(2, 0, R"(a\tb)");
  host.put_str(3, 0, R"("c\d)");
  EXPECT_EQ(host.ask(cell_request(get_formula, 1, 0)).text_from(2), R"(="e\f"+1)");
  EXPECT_EQ(host.get_val(2, 0).text_from(2), R"(a\tb)");
  EXPECT_EQ(host.get_val(3, 0).text_from(2), R"(c\d)");
  EXPECT_EQ(norvu.edit_line(), R"(="e\\f"+1)");
  EXPECT_EQ(norvu.input_of("A2"), R"(a\\tb)");
}

TEST_F(CellRequests, SparseReadsGoColumnByColumnInBatches) {
  start_accepting();
  test_host& host = connect();
  for (int col = 0; col < 3; ++col) {
    for (int row = 1; row <= 100; ++row) host.put_val(row, col, col * 1000 + row);
  }
  host.put_str(50, 1, "a label");
  host.put_val(50, 1, 1050);  // replaces the label again

  const auto ask_from = [&](int row, int col) {
    host.send(host_message{get_sparse}.range(4, 1, 0, 100, 2).u16(12, row).u16(14, col));
    const std::optional<host_message> answer = host.receive();
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(host_message{});
  };
  const host_message first = ask_from(1, 0);
  ASSERT_EQ(first.size(), 255);
  EXPECT_EQ(first.code(), 93);
  EXPECT_EQ(first.f64(at(101, 8)), 1001.0);  // the second column comes after the first
  EXPECT_EQ(first.u16(at(255, 4)), 55U);
  EXPECT_EQ(first.u16(at(255, 6)), 2U);
  EXPECT_EQ(first.u8(at(255, 16)), 1U);

  const host_message rest = ask_from(56, 2);
  EXPECT_EQ(rest.size(), 45);
  EXPECT_EQ(rest.f64(at(45, 8)), 2100.0);

  const host_message none = ask_from(1, 3);
  EXPECT_EQ(none.size(), 1);
  EXPECT_EQ(none.u8(16), 0U);
}

}  // namespace

namespace {

struct range_answer {
  unsigned first_row, first_col, last_row, last_col, flag;
  bool operator==(const range_answer&) const = default;
};

range_answer range_of(const host_message& answer) {
  return {answer.u16(4), answer.u16(6), answer.u16(8), answer.u16(10), answer.u8(13)};
}

TEST_F(CellRequests, NamesAndTheExtentAreRanges) {
  start_accepting();
  test_host& host = connect();
  EXPECT_EQ(range_of(host.ask(host_message{get_extent})), (range_answer{0, 0, 0, 0, 0}));

  const host_message defined =
      host.ask(host_message{create_name}.range(4, 3, 1, 1, 0, 4).text("block"));
  EXPECT_EQ(defined.code(), 34);
  EXPECT_EQ(range_of(defined), (range_answer{1, 0, 3, 1, 1}));
  EXPECT_EQ(defined.u8(12), 16U);  // row 3 keeps its "$", now as the last row
  EXPECT_EQ(range_of(host.ask(host_message{resolve_name}.text("block"))),
            (range_answer{1, 0, 3, 1, 1}));
  EXPECT_EQ(host.ask(host_message{create_name}.range(4, 1, 0, 2, 5000).text("wide")).u8(13), 0U);
  EXPECT_EQ(host.ask(host_message{resolve_name}.text("wide")).u8(13), 0U);
  host.send(host_message{delete_name}.text("block"));
  EXPECT_EQ(range_of(host.ask(host_message{resolve_name}.text("block"))),
            (range_answer{0, 0, 0, 0, 0}));

  host.put_val(4, 2, 1);
  host.put_val(9, 5, 1);
  EXPECT_EQ(range_of(host.ask(host_message{get_extent})), (range_answer{4, 2, 9, 5, 1}));
}

TEST_F(CellRequests, FindLabelComparesByTheOrderAsked) {
  start_accepting();
  test_host& host = connect();
  host.put_str(2, 3, "ABC");
  host.put_str(5, 2, "abc");
  const auto find = [&](unsigned in_range, unsigned ignore_case) {
    return host.ask(host_message{find_label}
                        .range(4, 1, 2, 9, 2)
                        .u8(13, in_range)
                        .u8(15, ignore_case)
                        .text("abc"));
  };
  EXPECT_EQ(range_of(find(0, 0)), (range_answer{5, 2, 5, 2, 1}));
  EXPECT_EQ(range_of(find(0, 1)), (range_answer{2, 3, 2, 3, 1}));
  EXPECT_EQ(range_of(find(1, 1)), (range_answer{5, 2, 5, 2, 1}));
  host.put_str(5, 2, "abd");
  EXPECT_EQ(range_of(find(1, 1)), (range_answer{0, 0, 0, 0, 0}));
}

TEST_F(CellRequests, ExpressionsAndFormattedValues) {
  start_accepting();
  test_host& host = connect();
  host.put_val(1, 0, 21);
  const host_message doubled = host.ask(host_message{eval_expr}.text("A1*2"));
  EXPECT_EQ(doubled.u8(12), 1U);
  EXPECT_EQ(doubled.f64(4), 42.0);
  const host_message joined = host.ask(host_message{eval_expr}.text("=\"x\"&\"y\""));
  EXPECT_EQ(joined.u8(12), 2U);
  EXPECT_EQ(joined.text_from(2), "xy");
  EXPECT_EQ(host.ask(host_message{eval_expr}.text("1+")).u8(12), 0U);
  EXPECT_EQ(host.ask(host_message{eval_expr}.text("A1")).u8(12), 0U);  // a reference, no value
  EXPECT_EQ(host.get_val(1, 0).f64(4), 21.0);

  host.send(host_message{put_fmt_val}.u16(4, 2).u16(6, 0).f64(8, 0.5).u8(17, '%').u8(18, 1));
  EXPECT_EQ(host.ask(cell_request(get_string, 2, 0)).text_from(2), "50.0%");
}

}  // namespace
