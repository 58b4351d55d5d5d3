#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/formula/function_row.h"
#include "engine/formula/parser.h"
#include "engine/formula/printer.h"
#include "engine/sheet/function_port.h"
#include "engine/sheet/names.h"
#include "engine/sheet/sheet.h"

using namespace norvu;

namespace {

eval_value nothing(eval_args) {
  return {};
}

constexpr fn_arg_desc plain{};
constexpr fn_arg_desc repeating{.repeating = true};
constexpr fn_arg_desc lazy{.unevaluated = true};

const fn_entry built_in[] = {
    {.name = "@", .implementation = nothing, .arguments = {plain}},
    {.name = "PI", .implementation = nothing},
    {.name = "SUM", .implementation = nothing, .arguments = {repeating}},
    {.name = "IF", .implementation = nothing, .arguments = {plain, lazy, lazy}},
    {.name = "CSUM", .implementation = nothing, .arguments = {repeating, lazy}},
    {.name = "ROUND", .implementation = nothing, .arguments = {plain, {.optional = true}}},
};

std::string times(int count, std::string_view text) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

/// A sheet with the names "rate" and "table". Functions that are not built in are external.
class FormulaSyntax : public testing::Test, public function_port {
 protected:
  FormulaSyntax() {
    connect();
    range_name_define(sheet, "rate", *range_parse("B2"));
    range_name_define(sheet, "table", *range_parse("C3..D4"));
  }

  ~FormulaSyntax() override {
    notation_set({});
    sheet_destroy(sheet);
  }

  const fn_entry* lookup(std::string_view name) override {
    for (const fn_entry& entry : built_in) {
      if (entry.name == name) return &entry;
    }
    auto& [key, entry] = *external_.try_emplace(std::string{name}).first;
    entry.name = key.c_str();
    return &entry;
  }

  /// What the helpers below parse and print.
  formula_syntax syntax = typed_syntax;

  formula_rec parsed(std::string_view text) {
    formula_rec formula;
    const parse_status status = expr_parse(sheet, text, formula, syntax);
    if (!status)
      throw std::runtime_error{std::string{text}.append(": ").append(message_text(status.code))};
    return formula;
  }

  /// The printed text, which must parse again.
  std::string printed(const formula_rec& formula, number_digits digits = number_digits::shown) {
    const std::string text = expr_print_formula(formula, digits, syntax);
    parsed(text);
    return text;
  }

  std::string reprinted(std::string_view text) { return printed(parsed(text)); }

  /// The formula with every operation in parentheses.
  std::string grouped(std::string_view text) {
    formula_rec formula = parsed(text);
    for (expr_node& node : formula.nodes) node.parenthesised = node.kind == node_kind::operation;
    return expr_print_formula(formula, number_digits::shown, syntax);
  }

  void expect_refused(const std::string& text, message code, int position) {
    formula_rec formula = parsed("=1");
    const parse_status status = expr_parse(sheet, text, formula, syntax);
    EXPECT_FALSE(status.ok) << text;
    EXPECT_EQ(message_text(status.code), message_text(code)) << text;
    EXPECT_EQ(status.position, position) << text;
    EXPECT_TRUE(formula.nodes.empty()) << text;
  }

  const sheet_id sheet = sheet_create();

 private:
  std::map<std::string, fn_entry> external_;
};

using text_pair = std::pair<const char*, const char*>;

TEST_F(FormulaSyntax, OperatorsBindInTheirOrder) {
  const text_pair cases[] = {
      {"=1||2&&3|4^5&6==7<8<<9+1*2", "=(1||(2&&(3|(4^(5&(6==(7<(8<<(9+(1*2))))))))))"},
      {"=1%2-3>>4>=5!=6&7^8|9&&1||2", "=((((((((((1%2)-3)>>4)>=5)!=6)&7)^8)|9)&&1)||2)"},
      {"=1-2-3/4/5", "=((1-2)-((3/4)/5))"},
      {"=-2**3**4*~5", "=((-((2**3)**4))*(~5))"},
      {"=7%-2+7%(2)**3%", "=(((7%)-2)+(7%(2**(3%))))"},
      {"=1?2?3:4:5?6:7", "=(1?(2?3:4):(5?6:7))"},
  };
  for (const auto& [text, groups] : cases) EXPECT_EQ(grouped(text), groups);
}

TEST_F(FormulaSyntax, IsPrintedInOneCompactForm) {
  const text_pair cases[] = {
      {"= sum( a1.b2 ,\t((rate)) )", "=@SUM(A1..B2,(rate))"},
      {"=$c$3..b2", "=B2..$C$3"},
      {"=1=2 #and# #Not#3<>4 #OR# 5<=6", "=1==2&&!3!=4||5<=6"},
      {"=.5+1.+1e5+2.5e-7+0x00ff+0XFFFFFFFF", "=0.5+1+100000+2.5e-07+0xFF+0xFFFFFFFF"},
      {"=@pi()+@@(A1)+nosuch(1)", "=@PI+@@(A1)+@NOSUCH(1)"},
      {R"(="a\x41\t\"" & "b\\")", R"(="aA\t\""&"b\\")"},
      {"=#+#{1}+#{0,-1}", "=#+#{1}+#{0,-1}"},
      {R"(=1 ; A1>0 \ B5 , C1.C3 , table //a note)", R"(=1;A1>0\B5,C1..C3,table//a note)"},
      {R"(=1\)", "=1"},
      {"=A1..@sum(B2)+A1..rate", "=A1..@SUM(B2)+A1..rate"},
  };
  for (const auto& [text, form] : cases) EXPECT_EQ(reprinted(text), form);
}

TEST_F(FormulaSyntax, ErrorsNameTheirCauseAndPlace) {
  const struct {
    const char* text;
    message code;
    int position;
  } cases[] = {
      {"1", message::expected_equals_sign, 0},
      {"==1", message::expected_operand, 1},
      {"=--2", message::expected_operand, 2},
      {"=2**-1", message::expected_operand, 4},
      {"=1E5", message::expected_end, 2},
      {"=(1 ", message::expected_right_parenthesis, 4},
      {"=1?2", message::expected_colon, 4},
      {"=1 [", message::invalid_formula_character, 3},
      {"=1+\xE9", message::invalid_formula_character, 3},
      {R"(=1&"a\")", message::invalid_formula_character, 3},
      {"=1+A99999", message::cell_reference_out_of_range, 3},
      {"=1+XFD1", message::undefined_name, 3},
      {"=Rate", message::undefined_name, 1},
      {"=1e400", message::undefined_name, 1},
      {"=0x100000000", message::hex_too_large, 1},
      {"=A1..5", message::expected_range_end, 5},
      {"=A1..@PI", message::expected_range_end, 5},
      {"=A1..(B2)", message::expected_range_end, 5},
      {R"(=1\A1,2)", message::expected_name, 6},
      {"=@SUM()", message::not_enough_function_arguments, 6},
      {"=@CSUM(A1)", message::not_enough_function_arguments, 9},
      {"=@ROUND(1,2,3)", message::too_many_function_arguments, 13},
  };
  for (const auto& [text, code, position] : cases) expect_refused(text, code, position);
}

TEST_F(FormulaSyntax, SizeIsLimited) {
  EXPECT_EQ(parsed("=-1" + times(99, "+1")).nodes.size(), 200U);
  expect_refused("=1" + times(100, "+1"), message::token_buffer_overflow, 201);

  EXPECT_EQ(parsed("=@SUM(1" + times(98, ",1") + ")").nodes.size(), 199U);
  expect_refused("=@SUM(1" + times(99, ",1") + ")", message::too_many_function_arguments, 205);

  EXPECT_EQ(reprinted("=" + times(256, "(") + "1" + times(256, ")")), "=(1)");
  expect_refused("=" + times(100000, "("), message::recursion_too_deep, 257);
  expect_refused("=" + times(20000, "1"), message::token_buffer_overflow, 1);
}

TEST_F(FormulaSyntax, NodesStandInTheOrderOfParsing) {
  using enum node_kind;
  const formula_rec formula = parsed(R"(=@ROUND(1,A1)+2;rate?3:4\table)");
  std::vector<node_kind> kinds;
  for (const expr_node& node : formula.nodes) kinds.push_back(node.kind);
  EXPECT_EQ(kinds, (std::vector{call, number, cell, argument, argument, operation, number,  //
                                named_cell, number, number, operation, branches, named_range}));
  EXPECT_EQ(formula.constraint_begin, 7);
  EXPECT_EQ(formula.references, 12);
}

TEST_F(FormulaSyntax, ArgumentsArePassedAsTheirDescriptorsSay) {
  const auto unevaluated = [&](std::string_view text) {
    const formula_rec formula = parsed(text);
    std::string marks;
    for (node_index at = formula[formula.root].right; at != no_node; at = formula[at].right) {
      marks += formula[at].unevaluated ? 'u' : '-';
    }
    return marks;
  };
  EXPECT_EQ(unevaluated("=@IF(1,@SUM(1,2),3)"), "-uu");
  EXPECT_EQ(unevaluated("=@CSUM(A1,A2,A3,#>0)"), "---u");
  EXPECT_EQ(unevaluated("=@ROUND(1)"), "-");
}

TEST_F(FormulaSyntax, LotusModeHasItsOwnOperators) {
  const formula_rec native = parsed(R"(=0xFF^1**2==3&&!4!=??;1\A1//note)");
  syntax.dialect = formula_dialect::lotus;
  EXPECT_EQ(expr_print_formula(native, number_digits::shown, syntax),
            "=255/*XOR*/1^2=3#AND##NOT#4<>ERR;1");
  EXPECT_EQ(grouped("=2*3^4#OR#1"), "=((2*(3^4))#OR#1)");
  for (const char* form : {"&&", "||", "**", "==", "!=", "<<", ">>", "|", ";", "?", "\\"}) {
    expect_refused(std::string{"=1"} + form + "2", message::operator_not_in_lotus_mode, 2);
  }
}

TEST_F(FormulaSyntax, FunctionNamesFollowTheNotationWhereTheyCan) {
  EXPECT_EQ(reprinted("=my.fn()"), "=MY.FN()");
  notation_set({.lower_case = true, .at_sign = false});
  EXPECT_EQ(reprinted("=@SUM(A1..B2)+@PI+@@(A1)+@AB1"), "=sum(a1..b2)+pi()+@@(a1)+@ab1");
  EXPECT_EQ(expr_print_function_name("SQRT", true), "sqrt()");
}

TEST_F(FormulaSyntax, InvalidReferencesReadBack) {
  formula_rec formula = parsed(R"(=A1?A2:A3..rate+rate ..A4\A5,A6..A7)");
  for (expr_node& node : formula.nodes) {
    if (node.is_address()) node_set_range(node, packed_range{});
  }
  EXPECT_EQ(printed(formula), R"(=??? ??:??..rate+rate ..??\??,??)");
}

TEST_F(FormulaSyntax, WhatStandsBesideTheDotsReadsBack) {
  formula_rec formula = parsed("=rate ..@PI()+table ..table");
  EXPECT_EQ(printed(formula), "=rate ..@PI()+table ..table");
  expr_unbind_names(formula);
  EXPECT_EQ(printed(formula), "=B2..@PI()+(C3..D4)..(C3..D4)");
}

TEST_F(FormulaSyntax, NumbersAreShownShortAndSavedExactly) {
  const formula_rec formula = parsed("=0.30000000000000004+1.7976931348623157e308");
  EXPECT_EQ(printed(formula), "=0.3+1.7976931348623157e+308");
  EXPECT_EQ(printed(formula, number_digits::exact), "=0.30000000000000004+1.7976931348623157e+308");
}

TEST_F(FormulaSyntax, FinalStringsAreKeptAsWritten) {
  const formula_rec decoded = parsed(R"(="a\"b\\")");
  syntax.strings = text_form::final;
  EXPECT_EQ(parsed(R"(="a\tb")").texts.front(), R"(a\tb)");
  EXPECT_EQ(reprinted(R"(="a\t\"b")"), R"(="a\t\"b")");
  EXPECT_EQ(printed(decoded), R"(="a\"b\\")");
}

}  // namespace
