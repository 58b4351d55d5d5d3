/*
 * Checks what the spreadsheet readers and writers print when XLS_DEBUG sets a trace level. Each
 * test fills a small sheet, saves it and opens it again with standard output captured, then looks
 * for pieces of the text. Only fragments are compared, except at level 0, where the output must be
 * empty.
 */
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../file_fixture.h"
#include "engine/sheet/cell_props.h"
#include "engine/sheet/names.h"
#include "files/file_type.h"

using namespace norvu;

using test::holds;

namespace {

/// Runs the readers and writers under XLS_DEBUG at one level, and keeps what they print.
class Trace : public test::file_fixture {
 protected:
  void TearDown() override {
    if (old_) {
      ::setenv("XLS_DEBUG", old_->c_str(), 1);
    } else {
      ::unsetenv("XLS_DEBUG");
    }
    test::file_fixture::TearDown();
  }

  /// What saving the sheet as `name` and opening it again prints at that level.
  std::string traced_round_trip(const std::string& name, file_type type, int level) {
    // The text is copied into a string at once, because the setenv that follows may invalidate the
    // pointer from getenv.
    if (const char* old = std::getenv("XLS_DEBUG")) old_ = old;
    ::setenv("XLS_DEBUG", std::to_string(level).c_str(), 1);
    const std::string path = folder.path(name);
    testing::internal::CaptureStdout();
    const bool written = file_write_sheet(sheet, path, type);
    new_sheet();
    const bool read = file_read_sheet(sheet, path, type);
    // Text still buffered by stdio belongs to this capture and is flushed before the capture ends.
    std::fflush(stdout);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(written && read) << reports();
    return printed;
  }

  // Gives the trace a number with a format of its own, a function over a range, a multiplication
  // and a label, so that each kind of line has a cause.
  void fill() {
    enter({{"A1", "=1234567"}, {"A2", "=3"}, {"A4", "=@SUM(A1..A2)*2"}});
    label("B1", "text");
    cell_prop_set(sheet, test::range("A1"), attr_kind::format,
                  {static_cast<int>(cell_format::fixed), 2});
  }

 private:
  std::optional<std::string> old_;
};

TEST_F(Trace, XlsShowsRecordsFormatsAndTokensByLevel) {
  fill();
  ASSERT_TRUE(range_name_define(sheet, "Totals", test::range("A1..A2")));
  const std::string low = traced_round_trip("a.xls", file_type::xls, 1);
  EXPECT_TRUE(holds(low, "\nXlswrite\n"));
  EXPECT_TRUE(holds(low, "bltin [SUM]"));
  EXPECT_TRUE(holds(low, "ptgref"));
  EXPECT_TRUE(holds(low, "ptgnum"));
  EXPECT_TRUE(holds(low, "NAME   Totals $A$1..$A$2"));
  EXPECT_TRUE(holds(low, " 0.00 format=Fixed 2 2"));
  EXPECT_FALSE(holds(low, " fmt="));  // XF and token lines start above 10
  EXPECT_TRUE(holds(low, "\nXlsread Fini\n"));

  // Level 11 is the first above 10. Tokens are printed as stored and then folded: 42 becomes 22H,
  // while 25 is already of the reference class and stays.
  const std::string high = traced_round_trip("b.xls", file_type::xls, 11);
  EXPECT_TRUE(holds(high, " fmt=0.00 xfx="));
  EXPECT_TRUE(holds(high, " 25 25H 42 22H"));  // an area, then SUM folded onto reference class
}

TEST_F(Trace, Wk3ShowsSizesOpcodesAndResults) {
  fill();
  const std::string printed = traced_round_trip("a.wk3", file_type::wk3, 2);
  EXPECT_TRUE(holds(printed, "\nsizeof(float)=4"));
  EXPECT_TRUE(holds(printed, "\nsizeof(double)=8"));
  EXPECT_TRUE(holds(printed, "prsexp =@SUM(A1..A2)*2"));
  EXPECT_TRUE(holds(printed, "bltin [SUM]"));
  EXPECT_TRUE(holds(printed, "CREF"));
  // Operands come before their operator: the range, then SUM, then the constant 2, then MUL.
  EXPECT_TRUE(holds(printed, " NBR RREF SUM TCONSTANT MUL RETURN"));
}

// The variable is in fact present here with the text 0, which must count as off for reading and
// writing alike.
TEST_F(Trace, NothingIsPrintedWithoutTheVariable) {
  fill();
  EXPECT_EQ(traced_round_trip("a.xls", file_type::xls, 0), "");
  EXPECT_EQ(traced_round_trip("a.wk3", file_type::wk3, 0), "");
}

}  // namespace
