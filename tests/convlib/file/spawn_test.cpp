#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "convlib/file/cfi_fixture.h"

namespace norvu::test {
namespace {

/// Sets an environment variable for one test.
class scoped_variable {
 public:
  // The old value is copied because setenv may invalidate the pointer from getenv. The name is
  // kept only as a pointer and must outlive the object, as a literal does.
  scoped_variable(const char* name, const std::string& value) : name_{name} {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  // A variable that was not set before is removed again, which is not the same as setting it to an
  // empty text.
  ~scoped_variable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly over a newer value.
  scoped_variable(const scoped_variable&) = delete;
  scoped_variable& operator=(const scoped_variable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

int add_text(std::string_view text) {
  const counted_spec entry = make_spec(text);
  int st = 0;
  fm2320_(&entry, &st);
  return st;
}

int spawn(int mode, std::string_view program, int& pid, int& result) {
  const counted_spec command = make_spec(program), unused = make_spec("");
  int st = 0;
  fm2300_(&mode, &command, &unused, &pid, &result, &st);
  return st;
}

class Spawn : public FileInterface {
 protected:
  void SetUp() override {
    FileInterface::SetUp();
    int st = 0;
    // Empties the argument list, so that entries left by an earlier test are not passed to this
    // test's programs.
    fm2310_(&st);
    std::filesystem::create_directory(folder.path("root"));
    // The stand-in conversion program notes its arguments, copies IN to OUT and marks a TEMPLATE.
    install(
        "root/kvtrconv",
        "for a in \"$@\"; do echo \"$a\" >> " + folder.path("calls") +
            "; done\n"
            "echo --- >> " +
            folder.path("calls") +
            "\n"
            "for a in \"$@\"; do case \"$a\" in\n"
            "  -IN:*) in=${a#-IN:};; -OUT:*) out=${a#-OUT:};; -TEMPLATE:*) t=${a#-TEMPLATE:};;\n"
            "esac; done\n"
            "[ -n \"$in\" ] && { printf converted: > \"$out\"; cat \"$in\" >> \"$out\"; }\n"
            "[ -n \"$t\" ] && printf :foreign >> \"$t\"\n"
            "exit 0\n");
  }

  // Writes a shell script and sets its execute bit, without which it could not be started as a
  // program.
  void install(std::string_view name, const std::string& body) {
    const std::string path = folder.write(name, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), 0755);
  }

  std::string calls() {
    return std::filesystem::exists(folder.path("calls")) ? folder.read("calls") : "";
  }
};

TEST_F(Spawn, ArgumentEntriesHaveTheirLimits) {
  EXPECT_EQ(add_text(std::string(130, 'a')), 0);
  EXPECT_EQ(add_text(std::string(131, 'a')), cfi::bad_parameter);
  int st = 0;
  // The accepted entry of 130 characters must go first, or the loop below would run out of room at
  // its last step.
  fm2310_(&st);
  // Entries 1 to 127 can be filled; with entry 0 that makes 128, and the next one is refused.
  for (int i = 1; i < 128; ++i) ASSERT_EQ(add_text("x"), 0) << i;
  EXPECT_EQ(add_text("x"), cfi::bad_parameter) << "entry 0 is the command's";
}

TEST_F(Spawn, PassesEachEntryAsOneArgument) {
  // Each argument is printed in its own brackets, so one that was split at a blank would show as
  // several.
  install("echo-args", "for a in \"$@\"; do echo \"[$a]\"; done > " + folder.path("args") + "\n");
  const counted_spec name = make_spec("SOURCE"), value = make_spec("DEC"), none = make_spec("");
  int st = 0;
  // A name and a value become "-SOURCE:DEC"; with an empty value the colon is left out too.
  fm2330_(&name, &value, &st);
  fm2330_(&name, &none, &st);
  add_text("two words; $(no shell)");
  const scoped_variable root{"KVTR_ROOT_DIR", folder.path()};
  int pid = 0, result = 0;
  ASSERT_EQ(spawn(1, "echo-args", pid, result), 0);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(folder.read("args"), "[-SOURCE:DEC]\n[-SOURCE]\n[two words; $(no shell)]\n");
}

TEST_F(Spawn, ReportsExitResultsAndKeepsRecordsUntilForgotten) {
  int pid = 0, result = 0;
  ASSERT_EQ(spawn(3, "false", pid, result), 0);
  // The result is not the exit code: a program that exits with 0 gives 1, and one that fails gives
  // -1.
  EXPECT_EQ(result, -1);
  ASSERT_EQ(spawn(3, "true", pid, result), 0);
  EXPECT_EQ(result, 1);

  // Mode 3 waits for the program, while 203 returns at once and leaves the child running.
  ASSERT_EQ(spawn(203, "sleep 0.2", pid, result), 0);
  int st = 0;
  fm2301_(&pid, &st);
  EXPECT_EQ(st, cfi::operation_failed) << "still running";
  // Waits for the child and fetches its result. The record stays, so fm2341_ answers 1 until
  // fm2301_ has removed it; fm2301_ refuses while the child still runs.
  fm2340_(&pid, &result, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(result, 1);
  fm2341_(&pid, &st);
  EXPECT_EQ(st, 1);
  fm2301_(&pid, &st);
  EXPECT_EQ(st, 0);
  fm2341_(&pid, &st);
  EXPECT_EQ(st, cfi::cannot_get_process);

  // A program that cannot be started is an error of the call itself, unlike "false", which runs
  // and reports -1.
  EXPECT_EQ(spawn(3, "no-such-program-here", pid, result), cfi::system_error);
  EXPECT_EQ(spawn(6, "true", pid, result), cfi::bad_parameter);
}

TEST_F(Spawn, HandsATextBackThroughItsStatusFile) {
  const scoped_variable temporary{"TMPDIR", folder.path()};
  // The file holds a four-byte count, low byte first, and then the text: 5 and "hello". $$ is the
  // script's own process number, which must match the pid that spawn returns for the file to be
  // found.
  install("report", "printf '\\005\\000\\000\\000hello' > \"$TMPDIR/spawn_$$.tmp\"\n");
  const scoped_variable root{"KVTR_ROOT_DIR", folder.path()};
  int pid = 0, result = 0;
  ASSERT_EQ(spawn(201, "report", pid, result), 0);
  counted_spec text{};
  int st = 0;
  // Mode 201 does not wait, so this call must itself wait for the child to end before it reads the
  // file. It also removes the file.
  fm2351_(&pid, &text, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(spec_text(text), "hello");
  EXPECT_FALSE(std::filesystem::exists(folder.path("spawn_" + std::to_string(pid) + ".tmp")));

  ASSERT_EQ(spawn(203, "true", pid, result), 0);
  fm2351_(&pid, &text, &st);
  EXPECT_EQ(st, 0) << "no file";
  EXPECT_EQ(text.length, 0);

  // Process 1 was not started through this interface, so there is no record of it.
  const int stranger = 1;
  fm2351_(&stranger, &text, &st);
  EXPECT_EQ(st, cfi::cannot_get_process);

  const counted_spec mine = make_spec("from me");
  fm2350_(&mine, &st);
  EXPECT_EQ(st, 0);
  int self = 0;
  fm2370_(&self, &st);
  const std::string own = folder.read("spawn_" + std::to_string(self) + ".tmp");
  // The explicit length 11, 4 for the count and 7 for the text, keeps the NUL bytes in the
  // expected string.
  EXPECT_EQ(own, std::string("\7\0\0\0from me", 11));
}

TEST_F(Spawn, ReadsAForeignFileThroughAConvertedCopy) {
  const scoped_variable root{"KVTR_ROOT_DIR", folder.path("root")};
  const scoped_variable format{"KVTR_MACHINE_FORMAT", "DEC"};
  folder.write("model.mdf", "payload");
  const int channel = open_stream("model", access_code::read, 26);
  ASSERT_GE(channel, 0);
  const std::string seen = calls();
  // Everything before -IN: is compared exactly, order included. The name of the copy is not known
  // beforehand and is cut out of the log below.
  EXPECT_EQ(seen.substr(0, seen.find("-IN:")), "-FILET:3\n-BATCH\n-SOURCE:DEC\n-DEST:ULT\n");
  EXPECT_NE(seen.find("-IN:" + folder.path("model.mdf") + "\n-OUT:"), std::string::npos);

  // "converted:" is 10 characters and "payload" 7. Seeing the prefix proves that the channel reads
  // the copy and not the original.
  std::string bytes(17, '\0');
  const int n = 17;
  int st = 0;
  fm1103_(&channel, &n, bytes.data(), &st);
  EXPECT_EQ(bytes, "converted:payload");
  EXPECT_EQ(close(channel), 0);
  // Takes what lies between "-OUT:", 5 characters long, and the line of dashes that ends the call.
  const std::string out =
      seen.substr(seen.find("-OUT:") + 5, seen.find("\n---") - seen.find("-OUT:") - 5);
  EXPECT_FALSE(std::filesystem::exists(out)) << "the copy is removed at close";
}

TEST_F(Spawn, ConvertsAWrittenFileAtCloseUnlessDiscarded) {
  const scoped_variable root{"KVTR_ROOT_DIR", folder.path("root")};
  const scoped_variable format{"KVTR_MACHINE_FORMAT", "DEC"};
  int channel = open_stream("written", access_code::create, 26);
  const int n = 4;
  int st = 0;
  fm1203_(&channel, &n, "data", &st);
  EXPECT_EQ(close(channel), 0);
  EXPECT_EQ(folder.read("written.mdf"), "data:foreign");
  EXPECT_EQ(calls(), "-FILET:3\n-BATCH\n-DEST:DEC\n-SOURCE:ULT\n-TEMPLATE:" +
                         folder.path("written.mdf") + "\n---\n");

  channel = open_stream("dropped", access_code::create, 26);
  fm1203_(&channel, &n, "data", &st);
  EXPECT_EQ(close(channel, 1), 0);
  // The log still holds the call for the first file, so the test looks for the name and not for an
  // empty log.
  EXPECT_EQ(calls().find("dropped"), std::string::npos) << "a discarded file is not converted";
}

TEST_F(Spawn, RunsNothingForThisMachinesOwnFormat) {
  const scoped_variable root{"KVTR_ROOT_DIR", folder.path("root")};
  // ULT is the format that the conversions above read into and write from, so there is nothing to
  // convert.
  const scoped_variable format{"KVTR_MACHINE_FORMAT", "ULT"};
  folder.write("native.mdf", "x");
  const int channel = open_stream("native", access_code::read, 26);
  ASSERT_GE(channel, 0);
  EXPECT_EQ(close(channel), 0);
  EXPECT_EQ(calls(), "");
}

}  // namespace
}  // namespace norvu::test
