// Functions that reach beyond the sheet: to hosts and to other files.

#include <sys/stat.h>

#include <fmt/core.h>

#include "engine/sheet/sheet.h"
#include "files/native/nv3.h"
#include "functions/external_functions.h"
#include "functions/function_test.h"
#include "support/test_files.h"

using namespace norvu;

namespace {

/// Adds its host word to a number, and refuses anything else.
class adding_host : public host_call_port {
 public:
  static constexpr int channel = 3;

  adding_host() { connect(); }
  // The registrations name only the channel and would outlive this object, so they are dropped
  // with it.
  ~adding_host() override { ext_function_unbind_channel(channel); }

  // The 40 is the host word that comes back in the binding, so a call with 2 gives 42.
  void install(std::string_view name) { ext_function_register(name, {7, 40, channel}); }

  host_answer call_ext_function(std::string_view, ext_function_binding binding,
                                eval_args args) override {
    // Counted before the argument is checked, so that refused calls count as well.
    ++calls;
    // The percent sign shows that a host's text reaches the message line as it stands and is not
    // taken for a format.
    if (!args[0].is_number()) return {std::nullopt, "100% wrong"};
    return {args[0].number() + binding.host_word, {}};
  }

  int calls = 0;
};

class ExternalFunctions : public test::function_test {
 protected:
  adding_host host;
};

// A formula typed in lower case finds only the name registered in capitals, so the first
// installation changes nothing. Unbinding a neighbouring channel must leave the function in place;
// unbinding its own takes it away at the next recalculation.
TEST_F(ExternalFunctions, AreServedFromInstallationToDisconnection) {
  constexpr std::string_view missing = "Error - @NOSUCH, function not installed";
  enter("A1", "=@nosuch(2)");
  host.install("nosuch");
  recalculate_all();
  EXPECT_EQ(shown("A1"), missing);

  host.install("NOSUCH");
  ext_function_unbind_channel(adding_host::channel + 1);
  recalculate_all();
  EXPECT_EQ(shown("A1"), "42");

  ext_function_unbind_channel(adding_host::channel);
  recalculate_all();
  EXPECT_EQ(shown("A1"), missing);
}

TEST_F(ExternalFunctions, AHostsErrorIsAnnouncedOnce) {
  host.install("ADD");
  // The product overflows, and the error in the argument becomes the result before the host is
  // asked.
  expect({{"@ADD(1e308*10)", message::infinity_or_nan}});
  EXPECT_EQ(host.calls, 0);

  // Rows count from 1 here and columns from 0, so these are B1 and B2. Both fail, but the message
  // line keeps the announcement for B1.
  for (const int row : {1, 2}) cell_set_formula(sheet, {row, 1}, R"(=@ADD("x"))");
  recalculate_all();
  EXPECT_EQ(shown("B2"), "Error - @ADD, remote function error");
  EXPECT_EQ(screen.message_line, "Cell B1: Error - @ADD, 100% wrong");
}

class LinkedFiles : public test::function_test {
 protected:
  /// Saves a sheet with these formulas down its first column; returns the quoted path.
  std::string save(std::string_view name, const std::vector<std::string>& formulas) {
    const sheet_id other = sheet_create();
    int row = min_row;
    for (const std::string& formula : formulas) cell_set_formula(other, {row++, 0}, formula);
    // Not an ASSERT, which can only be used in a function that returns void.
    EXPECT_TRUE(nv3_write_sheet(other, folder.path(name)));
    sheet_destroy(other);
    return quoted(name);
  }

  std::string quoted(std::string_view name) const { return '"' + folder.path(name) + '"'; }

  static std::string xvalue(const std::string& file, std::string_view cell) {
    return fmt::format("@XVALUE({},{})", file, cell);
  }

  test::scratch_folder folder;
};

TEST_F(LinkedFiles, GiveTheValuesThatTheyStore) {
  const std::string file =
      save("other.nv3", {"=2.5", "=A1*2", R"(="short")", R"(="rather longer")", "=1/0"});
  // Opening a pipe that has no writer normally blocks, so a reader that did not look at the kind
  // of file first would hang here.
  ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
  folder.write("letter", "Dear reader,\n");
  folder.write("empty", "");
  expect({
      {xvalue(file, "A1"), 2.5},
      {xvalue(file, "A2"), 5},
      {xvalue(file, "A3"), "short"},
      {xvalue(file, "A4"), "rather longer"},
      {xvalue(file, "A5"), message::cell_operand_error},
      {xvalue(file, "B1"), 0},
      {xvalue(file, "A1..A2"), message::improper_argument_type},
      {xvalue(quoted("missing.nv3"), "A1"), message::cannot_open_external_file},
      {xvalue(quoted("pipe"), "A1"), message::cannot_open_external_file},
      {xvalue(quoted("letter"), "A1"), 0},
      {xvalue(quoted("letter"), "A2"), 0},
      {xvalue(quoted("empty"), "A1"), 0},
  });
  // The letter is asked for two cells but complained of once. The missing file, the pipe and the
  // empty file raise no dialog.
  EXPECT_EQ(screen.dialogs, std::vector<std::string>{
                                "ERROR: NV3 file error, line 1 - specified file is not a valid "
                                "NV3 file "});
}

TEST_F(LinkedFiles, AreFollowedWhenRewritten) {
  enter("B1", "=" + xvalue(save("other.nv3", {"=1"}), "A1"));
  EXPECT_EQ(shown("B1"), "1");

  save("other.nv3", {"=2"});
  // B1 itself has not changed, so the recalculation has to notice the new file.
  recalculate_all();
  EXPECT_EQ(shown("B1"), "2");

  // In place this time, so that the file keeps its identity.
  save("third.nv3", {"=33"});
  folder.write("other.nv3", folder.read("third.nv3"));
  recalculate_all();
  EXPECT_EQ(shown("B1"), "33");
}

TEST_F(LinkedFiles, MayBeMoreThanAreKept) {
  for (int row = 1; row <= 40; ++row) {
    const std::string file = save(fmt::format("{}.nv3", row), {fmt::format("={}", row)});
    cell_set_formula(sheet, {row, 1}, "=" + xvalue(file, "A1"));
  }
  recalculate_all();
  // The second pass asks again for all 40 files, including those that the first pass had to let
  // go. The sum is 40 * 41 / 2 = 820.
  recalculate_all();
  expect({{"@SUM(B1..B40)", 820}});
}

}  // namespace
