/*
 * Checks the translation of formulas to and from the Lotus byte code, apart from any file.
 * encode() parses Lotus syntax and hands the result to wksparse; decode() hands bytes to wksfr and
 * returns the text. Code is written as spaced hex, and both helpers return an error's text in
 * place of a result, so one table can state codes and failures alike. The names that decoding may
 * put in place of a range sit in a list which must be emptied between tests.
 */
#include <gtest/gtest.h>

#include "../file_fixture.h"
#include "engine/formula/parser.h"
#include "engine/sheet/sheet.h"
#include "files/lotus/wks_decode.h"
#include "files/lotus/wks_encode.h"
#include "files/lotus/wks_stream.h"
#include "files/lotus/wks_symbols.h"

using namespace norvu;

using test::at;

namespace {

// Writes two lower-case digits for each byte with one space between, so the bytes 1 and 254 give
// "01 fe".
std::string hex(byte_view bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    constexpr char digits[] = "0123456789abcdef";
    if (!text.empty()) text += ' ';
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

// Reads back what hex() writes: the step of 3 passes two digits and a space, and the bound i + 1
// still admits the last pair, which has no space after it.
byte_buffer unhex(std::string_view text) {
  byte_buffer bytes;
  for (std::size_t i = 0; i + 1 < text.size(); i += 3) {
    bytes.push_back(
        static_cast<std::uint8_t>(std::stoi(std::string{text.substr(i, 2)}, nullptr, 16)));
  }
  return bytes;
}

class WksCodec : public test::file_fixture {
 protected:
  /// The code of a formula in Lotus syntax, or the error's text.
  std::string encode(std::string_view formula, std::string_view cell,
                     wks_version version = wks_version::wk1) {
    formula_rec parsed;
    if (!expr_parse(sheet, formula, parsed, {.dialect = formula_dialect::lotus})) {
      return "does not parse";
    }
    byte_writer code;
    // An error converts to true here, so falling through means that the code is complete.
    if (const auto error = wksparse(parsed, at(cell), version, code)) {
      return std::string{wkser(*error)};
    }
    return hex(code.view());
  }

  std::string decode(std::string_view code, std::string_view cell,
                     wks_version version = wks_version::wk1) {
    std::string text;
    const byte_buffer bytes = unhex(code);
    if (const auto error = wksfr(bytes, {at(cell), version, &names}, text)) {
      return std::string{wkser(*error)};
    }
    return text;
  }

  // wks_sym_first() walks the names without being given a stream, so they are not tied to this
  // object and would reach the next test.
  void TearDown() override {
    wks_sym_clear();
    file_fixture::TearDown();
  }

  // The job must come before the stream, which is built from it. The stream is never opened here
  // and serves only as the owner of names.
  wks_job job{sheet_id::none};
  wks_stream names{job};
};

// In a reference word the top bit marks it as relative and the low 14 bits hold the offset: two
// columns back is 3ffe, with the mark bffe, written low byte first as fe bf. Code 03 ends the
// formula.
TEST_F(WksCodec, EncodesInPostfixWithRelativeReferences) {
  // Cell C1 is column 2, row 0: A1 lies two columns back.
  EXPECT_EQ(encode("=A1+B1*2", "C1"), "01 fe bf 00 80 01 ff bf 00 80 05 02 00 0b 09 03");
  // The minus binds more loosely than the power: the power 0d is made first, 04 puts it in
  // parentheses, and 08 negates the result.
  EXPECT_EQ(encode("=-A1^2", "A2"), "01 00 80 ff bf 05 02 00 0d 04 08 03");
  EXPECT_EQ(encode("=@SUM($A$1..A3)", "B1"), "02 00 00 00 00 ff bf 02 80 50 01 03");
  // 32767 is the largest number that fits the signed 16-bit form, code 05; 32768 needs code 00 and
  // an eight-byte real.
  EXPECT_EQ(encode("=32767", "A1"), "05 ff 7f 03");
  EXPECT_EQ(encode("=32768", "A1"), "00 00 00 00 00 00 00 e0 40 03");
  EXPECT_EQ(encode("=@PI", "A1"), "26 03");
  EXPECT_EQ(encode("=\"a\"", "A1"), "06 61 00 03");
}

// Code 04 stands for a pair of parentheses around the value before it. It does not change the
// calculation, only how the formula reads.
TEST_F(WksCodec, AddsParenthesesWhereLotusWouldShowAnotherGrouping) {
  EXPECT_EQ(encode("=(A1+B1)*2", "A1"), "01 00 80 00 80 01 01 80 00 80 09 04 05 02 00 0b 03");
  // Our & binds more loosely than =, Lotus's more tightly.
  EXPECT_EQ(encode("=A1&B1=C1", "A1"), "01 00 80 00 80 01 01 80 00 80 01 02 80 00 80 0e 04 18 03");
  // Our powers group from the left, so this is (2^3)^2, or 64, and not 2^(3^2), or 512.
  EXPECT_EQ(encode("=2^3^2", "A1"), "05 02 00 05 03 00 0d 04 05 02 00 0d 03");
}

// A comparison chained to another without parentheses is refused. Parentheses around an inner
// operand, as in A1=(B1<C1)=C1, still leave a chain.
TEST_F(WksCodec, RefusesWhatTheFormatCannotHold) {
  const std::pair<std::string_view, std::string_view> refused[] = {
      {"=IW1", "formula references cell beyond column IV"},
      {"=A8193", "formula references cell beyond row 8192"},
      {"=@SUM(A1..A2)%2", "unimplemented operator or function referenced in formula"},
      {"=@MEDIAN(A1..A2)", "unsupported function referenced in formula"},
      {"=@ROUND(2)", "does not parse"},
      {"=A1=B1=C1", "syntax error"},
      {"=A1<B1=C1", "syntax error"},
      {"=A1=(B1<C1)=C1", "syntax error"},
  };
  for (const auto& [formula, error] : refused) EXPECT_EQ(encode(formula, "A1"), error) << formula;
  // WKS counts 2048 rows, so the relative offset of 2048 from A1 is refused, while the absolute
  // row is written as it is: 2048 is 00 08.
  EXPECT_EQ(encode("=A2049", "A1", wks_version::wks), "row out of range");
  EXPECT_EQ(encode("=$A$2049", "A1", wks_version::wks), "01 00 00 00 08 03");
}

// Most of these codes hold no 04, so the parentheses come from the order of the operators. A
// second minus cancels the first, and a year such as 5f, which is 95, gains 1900 to become 1995.
TEST_F(WksCodec, DecodesIntoTextThatOurParserGroupsAsTheCode) {
  const std::pair<std::string_view, std::string_view> decoded[] = {
      {"05 02 00 05 01 00 08 0d 03", "=2^(-1)"},
      {"05 02 00 05 03 00 05 02 00 0d 0d 03", "=2^(3^2)"},
      {"01 00 80 00 80 08 08 03", "=A1"},
      {"01 00 80 00 80 01 01 80 00 80 0b 08 03", "=-(A1*B1)"},
      {"01 00 80 00 80 01 01 80 00 80 18 01 02 80 00 80 0e 03", "=(A1&B1)=C1"},
      {"01 00 80 00 80 01 01 80 00 80 0e 16 03", "=#NOT#(A1=B1)"},
      {"01 00 80 00 80 01 01 80 00 80 0e 01 02 80 00 80 0e 03", "=(A1=B1)=C1"},
      {"01 00 80 00 80 01 01 80 00 80 12 01 02 80 00 80 0e 03", "=(A1<B1)=C1"},
      {"01 00 80 00 80 01 01 80 00 80 01 02 80 00 80 12 0e 03", "=A1=(B1<C1)"},
      {"05 01 00 05 02 00 15 05 03 00 14 03", "=(1#OR#2)#AND#3"},
      {"00 00 00 00 00 00 00 f0 bf 05 02 00 0d 03", "=(-1)^2"},
      {"26 03", "=@PI()"},
      {"06 61 22 5c 00 03", "=\"a\\\"\\\\\""},
      {"05 5f 00 05 03 00 05 01 00 36 03", "=@DATE(1995,3,1)"},
      {"01 00 00 00 00 01 ff 00 ff 1f 09 03", "=$A$1+$IV$8192"},
  };
  for (const auto& [code, text] : decoded) EXPECT_EQ(decode(code, "A1"), text) << code;
  // Relative rows wrap at the format's row count.
  EXPECT_EQ(decode("01 00 80 ff bf 03", "A1", wks_version::wk1), "=A8192");
  // The offset is -1 from row 0, which becomes row 2047 counted from 0.
  EXPECT_EQ(decode("01 00 80 ff bf 03", "A1", wks_version::wks), "=A2048");
}

TEST_F(WksCodec, DecodesTheRangeOfANameAsTheName) {
  wkspsym(names, "TOTALS", 0, 0, 0, 2);
  // The range must agree with the name exactly: rows 0 to 2 give TOTALS, and one row more gives
  // plain addresses.
  EXPECT_EQ(decode("02 00 00 00 00 00 00 02 00 50 01 03", "B1"), "=@SUM(TOTALS)");
  EXPECT_EQ(decode("02 00 00 00 00 00 00 03 00 50 01 03", "B1"), "=@SUM($A$1..$A$4)");
  // Names that our formulas would read as other cells.
  wkspsym(names, "Q1", 0, 0, 0, 3);
  wkspsym(names, "A1..B2", 0, 0, 0, 4);
  EXPECT_EQ(decode("02 00 00 00 00 00 00 03 00 50 01 03", "B1"), "=@SUM($A$1..$A$4)");
  EXPECT_EQ(decode("02 00 00 00 00 00 00 04 00 50 01 03", "B1"), "=@SUM($A$1..$A$5)");
}

// The stack must end with exactly one value and the code with 03. The other entries include a text
// without its closing zero, a sum that claims five arguments, column 256, row 8192 counted from 0,
// and an infinite real.
TEST_F(WksCodec, BadCodeFails) {
  const std::pair<std::string_view, std::string_view> failed[] = {
      {"07 03", "unsupported function referenced in formula"},
      {"7a 03", "unsupported function referenced in formula"},
      {"09 03", "bad evaluation stack entry"},
      {"05 01 00 05 02 00 03", "bad evaluation stack entry"},
      {"05 01 00", "bad evaluation stack entry"},
      {"06 61 62", "bad evaluation stack entry"},
      {"50 05 03", "bad evaluation stack entry"},
      {"01 00 01 00 00 03", "formula references cell beyond column IV"},
      {"01 00 00 00 20 03", "formula references cell beyond row 8192"},
      {"00 00 00 00 00 00 00 f0 7f 03", "real is too long, or has invalid format"},
  };
  for (const auto& [code, error] : failed) EXPECT_EQ(decode(code, "A1"), error) << code;
}

}  // namespace
