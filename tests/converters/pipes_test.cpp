/*
 * Runs rcload and rcdump on input that arrives through a fifo, an inherited descriptor or standard
 * input, and compares each result with the file it should give. One row of input_kinds supplies
 * convert with the file name to answer and the shell command to run. The tests then judge the exit
 * status, the messages and the files in the scratch folder. Devices named directly, one endless
 * and one empty, must be refused with status or message.
 */
#include <sys/stat.h>

#include <string>

#include "converters/converter_fixture.h"

using namespace norvu;

namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// How a shell hands a program its input: the name to answer, and the command that runs the
/// program (as "$0") with the file "$1" behind that name. A hung program ends by time-out.
struct input_kind {
  const char* name;
  const char* shell;
  bool answers_first;
};

// The fifo's writer runs in the background, because opening a fifo waits for the other end and the
// shell would otherwise never reach exec. For /dev/stdin nothing is redirected: the program's own
// input holds the answers, then the bytes of the file.
const input_kind input_kinds[] = {
    {"fifo", "mkfifo fifo && { cat \"$1\" > fifo & } && exec \"$0\"", false},
    {"/dev/fd/3", "exec \"$0\" 3< <(cat \"$1\")", false},
    {"/dev/stdin", "exec \"$0\"", true},
};

class Pipes : public Converters {
 protected:
  /// Converts the file `from` to `to`, reading it as `kind` shows.
  test::program_result convert(const char* program, const input_kind& kind, const char* from,
                               const char* to) {
    // mkfifo fails on a name that exists, and the && after it would then skip the program, so the
    // fifo of an earlier call has to go.
    std::remove(folder.path("fifo").c_str());
    std::remove(folder.path(to).c_str());
    std::string input = std::string{kind.name} + "\n" + to + "\n" + answers;
    if (kind.answers_first) input += folder.read(from);
    return test::run_program(
        {.command = {"timeout", "20", "bash", "-c", kind.shell, test::program_path(program),
                     kind.answers_first ? "" : from},
         .folder = folder.path(),
         .input = input});
  }
};

TEST_F(Pipes, AreReadToTheirEnd) {
  const std::string binary =
      fixed_block("GPDT", {{41, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14}});
  const std::string coded = round_trip(binary);
  folder.write("coded", coded);
  folder.write("binary", binary);
  for (const input_kind& kind : input_kinds) {
    const test::program_result loaded = convert("rcload", kind, "coded", "b.ut1");
    EXPECT_EQ(loaded.status, 0) << kind.name << ": " << loaded.errors;
    EXPECT_TRUE(folder.read("b.ut1") == binary) << kind.name;

    const test::program_result dumped = convert("rcdump", kind, "binary", "a.txt");
    EXPECT_EQ(dumped.status, 0) << kind.name << ": " << dumped.errors;
    EXPECT_EQ(folder.read("a.txt"), coded) << kind.name;
  }
}

TEST_F(Pipes, ADeviceThatNeverEndsIsRefused) {
  for (const char* program : {"rcdump", "rcload"}) {
    const test::program_result result = run(program, "/dev/zero\nout\n" + answers);
    EXPECT_EQ(result.status, 1) << program;
    EXPECT_THAT(result.output, EndsWith(" ERROR OPENING FILE: /dev/zero           \n"));
    EXPECT_THAT(result.errors,
                HasSubstr("/dev/zero: a device that never ends cannot be converted"));
    // stat has to fail here: a refusal leaves no output file behind.
    struct stat facts {};
    EXPECT_NE(stat(folder.path("out").c_str(), &facts), 0) << program;
  }
  // The null device ends at once.
  EXPECT_THAT(run("rcload", "/dev/null\nout\n" + answers),
              IsRefusedWith("/dev/null, line 1: the file ends too early"));
}

}  // namespace
