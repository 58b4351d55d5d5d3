/*
 * Checks how the two converters fail: on files that cannot be opened, bad answers, damaged input,
 * data that the other form cannot hold, and a full disk. Damaged files are made by cutting or
 * altering a sound one or by stopping the builder early. The programs run as child processes, and
 * both the status and the message are compared.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

#include "converters/converter_fixture.h"

using namespace norvu;

namespace {

using test::real_word;
using test::words;
using testing::EndsWith;

// Changes the first occurrence only; `from` has to occur, or replace throws. Equal lengths keep
// the columns of the coded lines in place.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

TEST_F(Converters, LeaveEverythingAloneWhenAFileCannotBeOpened) {
  folder.write("in", "input");
  folder.write("out", "precious");
  mkdir(folder.path("folder").c_str(), 0700);
  // The link leads nowhere, yet its name is taken and has to be refused as an output.
  ASSERT_EQ(symlink("elsewhere", folder.path("link").c_str()), 0);

  const struct {
    const char *names, *blamed;
  } cases[] = {
      {"in\nout\n", "out                 "},     {"in\nlink\n", "link                "},
      {"absent\nnew\n", "absent              "}, {"folder\nnew\n", "folder              "},
      {"\nnew\n", "                    "},
  };
  for (const char* program : {"rcdump", "rcload"}) {
    for (const auto& c : cases) {
      // The blamed name is printed padded to 20 characters, so an empty name shows as 20 blanks.
      const test::program_result result = run(program, c.names + answers);
      EXPECT_EQ(result.status, 1);
      EXPECT_THAT(result.output, EndsWith(std::string{" ERROR OPENING FILE: "} + c.blamed + "\n"));
    }
  }
  EXPECT_EQ(folder.read("out"), "precious");
  // Neither "new" nor the link's target "elsewhere" may have been created.
  EXPECT_THAT(folder.names(), testing::ElementsAre("folder", "in", "link", "out"));
}

TEST_F(Converters, RefuseBadAnswers) {
  EXPECT_THAT(run("rcdump", ""), IsRefusedWith("no answer to \"ENTER UT1 FILE NAME\""));
  // Two files are announced but only one flag follows.
  EXPECT_THAT(run("rcload", "a\nb\n 2\n 0\n"), IsRefusedWith("no answer"));
  EXPECT_THAT(run("rcdump", "a\nb\nno\n"), IsRefusedWith("no number"));
  EXPECT_THAT(run("rcdump", "a\nb\n11\n"), IsRefusedWith("limited to 10"));
}

TEST_F(Converters, DumpRefusesDamagedFiles) {
  const std::string sound = fixed_block("GPL", {{1, 2, 3}});
  // The lambda returns a copy of the builder, as a reference would outlive the temporary.
  const auto started = [] { return test::ut1_builder{}.start_file().start_block("GPL"); };
  // The tenth word is the element size, here 2. The case with 1 and 1,500,000 words thus carries
  // half an element over, and only the sum passes the limit.
  const words header{11, 10, 0, 0, 0, 0, 0, 0, 0, 2};
  const struct {
    std::string binary;
    const char* message;
  } cases[] = {
      {"", "a.ut1, record 1: the file ends too early"},
      {sound.substr(0, sound.size() - 24), "ends too early"},
      {sound.substr(0, sound.size() - 1), "cut off"},
      {sound + "\4", "cut off"},
      {sound.substr(0, sound.size() - 1) + "\1", "markers are damaged"},
      {std::string(12, '\xFF'), "markers are damaged"},
      {started().counts({1, 0, 3}).record({1, 2}).bytes(), "shorter than its count"},
      {started().counts({1, 0, -3}).bytes(), "cannot have -3 words"},
      {test::ut1_builder{}.counts({1'500'001}).bytes(), "over the limit"},
      {general_block(header, {{1}, words(1'500'000)}), "1500001 words is over the limit"},
      {general_block({11, 10}, {{1}}), "an element cannot have 0 words"},
      {general_block(header, {{1, real_word(std::numeric_limits<float>::infinity())}}), "infinite"},
      {general_block(header, {{1, -2}}), "not a number"},
  };
  for (const auto& c : cases) EXPECT_THAT(dump(c.binary), IsRefusedWith(c.message));

  // Two logical files are announced, but the file holds one.
  answers = " 2\n 0\n 0\n";
  EXPECT_THAT(dump(sound), IsRefusedWith("ends too early"));
}

// Lost data must not stop the dump: the coded file is complete up to its end marker, and only the
// status and message tell of the loss. In the date, -100 and 1986 each need four columns where
// three are there, hence 2 times.
TEST_F(Converters, DumpFinishesButFailsWhenDataIsLost) {
  const auto finished = [](test::ut1_builder& file) {
    return file.start_block("GPL").end_block().end_file().bytes();
  };
  const std::string sound = fixed_block("GPL", {{1}});
  const struct {
    std::string binary;
    const char* message;
  } cases[] = {
      {finished(test::ut1_builder{}.start_file({-100, 1, 1986})),
       "record 2: data lost: an integer is wider than its field (2 times in all)"},
      {finished(test::ut1_builder{}.start_file({6, 1, 86}, "A\nB")), "newline"},
      {general_block({11, 5, 54, 0, 0, 0, 0, 0, 0, 10}, {words(10, 1)}), "last whole group"},
      {sound + test::ut1_builder{}.record({0, 1}).bytes(), "beyond a record's count"},
      {sound + test::ut1_builder{}.counts({-999, 0}).bytes(), "-999"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(dump(c.binary), IsRefusedWith(c.message));
    EXPECT_THAT(folder.read("a.txt"), EndsWith("         0\n      -999\n"));
  }
  // The layout of this element covers nine of its ten words. A tenth word of 1 was refused above,
  // but 0 is what the load puts there, so nothing is lost.
  round_trip(general_block({11, 5, 54, 0, 0, 0, 0, 0, 0, 10}, {{1, 1, 1, 1, 1, 1, 1, 1, 1, 0}}));
}

TEST_F(Converters, LoadRefusesDamagedFiles) {
  const std::string sound =
      round_trip(fixed_block("GPDT", {{41, 2147483647, real_word(1.5F), 0, 0, -999999999, 0}}));
  const struct {
    std::string coded;
    const char* message;
  } cases[] = {
      {"", "b.txt, line 1: the file ends too early"},
      {sound.substr(0, sound.find("   .15")), "ends too early"},
      {sound.substr(0, sound.size() - 3), "line 28: the file ends inside a line"},
      {sound.substr(0, sound.size() - 1), "line 28: the file ends inside a line"},
      {replaced(sound, "41", "4x"), "line 21: a field does not hold the number expected"},
      {replaced(sound, "2147483647", "2147483648"), "an integer is out of range"},
      {replaced(sound, ".1500000E+01", ".1500000E+40"), "a real is out of range"},
      {replaced(sound, ".1500000E+01", "         NAN"), "number expected"},
      {replaced(sound, "         3", "        -3"), "cannot have -3 words"},
  };
  for (const auto& c : cases) EXPECT_THAT(load(c.coded), IsRefusedWith(c.message));
}

TEST_F(Converters, ReportAFullDisk) {
  // The small file fails only when it is closed, the large one on the way.
  for (const std::size_t size : {200, 20'000}) {
    const std::string binary = fixed_block("GPL", {words(size)});
    // The limit of the previous pass would otherwise make the round trip fail. It applies to the
    // converters alone, so the test itself can still write their input.
    file_size_limit = 0;
    const std::string coded = round_trip(binary);
    file_size_limit = 1000;
    EXPECT_THAT(dump(binary), IsRefusedWith("cannot write a.txt: File too large"));
    EXPECT_THAT(load(coded), IsRefusedWith("cannot write b.ut1: File too large"));
  }
}

}  // namespace
