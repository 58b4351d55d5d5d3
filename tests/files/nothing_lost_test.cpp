// Whatever goes wrong while a file is written, the old file is whole or the new one is.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>

#include "engine/base/scoped_value.h"
#include "engine/sheet/cells.h"
#include "engine/sheet/sheet.h"
#include "file_fixture.h"
#include "files/file_type.h"
#include "files/io/file_replacement.h"
#include "files/io/system_calls.h"
#include "files/print/print.h"
#include "files/text/export.h"

using namespace norvu;

namespace {

/// While one lives, the system call with the given number, counted from 1, does not happen:
/// `strike` is called in its place, and if that returns the call fails.
class injected_fault {
 public:
  // faulty() saves the real table before calls_ installs the counting one, so the wrappers have
  // something to pass calls on to.
  explicit injected_fault(
      int call, void (*strike)() = [] {})
      : calls_{file_system(), faulty()} {
    countdown_ = call;
    strike_ = strike;
  }

  /// False when the work made fewer calls.
  bool struck() const { return countdown_ <= 0; }

 private:
  template <auto Call, class Result, class... Arguments>
  static Result counted(Arguments... arguments) {
    // The countdown hits zero once. With call = 3 two calls go through, the third fails, and from
    // the fourth on the count is negative, so cleaning up after the failure reaches the real
    // system again.
    if (--countdown_ != 0) return (real_.*Call)(arguments...);
    // Strike runs before errno is set, so nothing it does can overwrite the error that the caller
    // reads.
    strike_();
    errno = ENOSPC;
    return -1;
  }

  // Listed in the order of the table's members, since the braces fill it by position. Two faults
  // must not live at once: the second would save the first one's wrappers as real_, and a single
  // call would then run down the whole count by itself.
  static file_system_calls faulty() {
    using calls = file_system_calls;
    real_ = file_system();
    return {counted<&calls::access>, counted<&calls::open>,  counted<&calls::write>,
            counted<&calls::fsync>,  counted<&calls::close>, counted<&calls::rename>};
  }

  // Static because the table holds plain function pointers, which cannot carry an object with
  // them.
  static inline file_system_calls real_;
  static inline int countdown_ = 0;
  static inline void (*strike_)() = nullptr;
  scoped_value<file_system_calls> calls_;
};

struct writer {
  const char* name;
  /// The file that is named to the writer, and then any that it writes beside it.
  std::vector<std::string> files;
  std::function<bool(sheet_id, const std::string& path)> write;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName makes the test
// name from it, so each name must be unique and contain no blanks or punctuation.
void PrintTo(const writer& shown, std::ostream* out) {
  *out << shown.name;
}

auto saving(file_type type) {
  return
      [=](sheet_id sheet, const std::string& path) { return file_write_sheet(sheet, path, type); };
}

auto exporting(export_kind kind) {
  return [=](sheet_id sheet, const std::string& path) {
    return export_file(sheet, path, whole_sheet, kind);
  };
}

auto printing(printer_type type) {
  return [=](sheet_id sheet, const std::string& path) {
    print_options options;
    options.destination = print_destination::file;
    options.type = type;
    options.sheet_file = path;
    return print_range(sheet, whole_sheet, options, "");
  };
}

bool print_graph(sheet_id sheet, const std::string& path) {
  print_options options;
  options.destination = print_destination::file;
  options.graph_file = path;
  return graph_print_ps(sheet, 1, options);
}

// Wk3 has two files: only a.wk3 is handed to the writer, and a.fm3 must change or stay along with
// it.
const writer writers[] = {
    {"Nv3", {"a.nv3"}, saving(file_type::nv3)},
    {"Wk1", {"a.wk1"}, saving(file_type::wk1)},
    {"Wks", {"a.wks"}, saving(file_type::wks)},
    {"Xls", {"a.xls"}, saving(file_type::xls)},
    {"Wk3", {"a.wk3", "a.fm3"}, saving(file_type::wk3)},
    {"Text", {"a.txt"}, exporting(export_kind::text)},
    {"Cells", {"a.nc3"}, exporting(export_kind::cells)},
    {"Tsv", {"a.tsv"}, exporting(export_kind::tsv)},
    {"Csv", {"a.csv"}, exporting(export_kind::csv)},
    {"Latex", {"a.tex"}, exporting(export_kind::latex)},
    {"Html", {"a.html"}, exporting(export_kind::html)},
    {"PrintPostScript", {"a.ps"}, printing(printer_type::postscript)},
    {"PrintText", {"a.txt"}, printing(printer_type::text)},
    {"PrintGraph", {"a.ps"}, print_graph},
};

class NothingLost : public test::file_fixture, public ::testing::WithParamInterface<writer> {
 protected:
  /// Enough for several writes in most formats.
  NothingLost() {
    for (int row = 1; row <= 2000; ++row) {
      for (int col = 0; col < 3; ++col) cell_set_number(sheet, {row, col}, row / 7.0 + col);
    }
    for (const std::string& name : GetParam().files) folder.write(name, "old");
  }

  bool write() { return GetParam().write(sheet, folder.path(GetParam().files.front())); }

  std::size_t old_files() {
    return std::ranges::count_if(GetParam().files,
                                 [&](const auto& name) { return folder.read(name) == "old"; });
  }
};

// Fails the first call, then the second and so on, until a run ends before its fault is reached. A
// failed run has to leave the old files, so the next one starts from the same state.
TEST_P(NothingLost, WhenAnySystemCallFails) {
  const std::size_t files = GetParam().files.size();
  int call = 1;
  for (;; ++call) {
    SCOPED_TRACE(call);
    screen = {};
    const injected_fault fault{call};
    const bool written = write();
    ASSERT_EQ(folder.names().size(), files) << "a temporary file is left";
    ASSERT_EQ(written, !fault.struck());
    // None or all: for Wk3 a count of 1 would mean a new file beside an old one.
    ASSERT_EQ(old_files(), written ? 0 : files);
    if (written) break;
    EXPECT_GT(screen.dialogs.size() + screen.bells, 0U) << "the user was not told";
    EXPECT_TRUE(sheet_is_modified(sheet));
  }
  // Round n succeeds after n - 1 calls, so a final value above 6 means that at least six were
  // made.
  EXPECT_GT(call, 6) << "access, open, write, fsync, close and rename must all be tried";
}

// Root may open a read-only file for writing, and a rename asks only about the folder, so the
// refusal has to come from a look at the file's mode.
TEST_P(NothingLost, WhenTheFileIsReadOnlyWhoeverRuns) {
  for (const std::string& name : GetParam().files) chmod(folder.path(name).c_str(), 0444);
  EXPECT_FALSE(write());
  EXPECT_EQ(old_files(), GetParam().files.size());
  EXPECT_EQ(folder.names().size(), GetParam().files.size());
  EXPECT_GT(screen.dialogs.size() + screen.bells, 0U) << "the user was not told";
}

// The fault kills a forked child, while the folder on disk is shared, so the parent can look at
// what was left. Once a child has replaced the target, later ones start from the new file.
TEST_P(NothingLost, WhenTheProgramIsKilled) {
  const std::string target = GetParam().files.front();
  std::set<std::size_t> sizes_left;
  for (int call = 1, status = 1; status != 0; ++call) {
    const pid_t child = fork();
    if (child == 0) {
      const injected_fault fault{call, [] { raise(SIGKILL); }};
      _exit(write() ? 0 : 1);
    }
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL);
    // A half-written target would add a second size to that of the finished file. The last child
    // is not killed, so the set cannot stay empty.
    if (folder.read(target) != "old") sizes_left.insert(folder.read(target).size());
  }
  EXPECT_EQ(sizes_left.size(), 1U) << "the target was once neither the old file nor the new one";
}

INSTANTIATE_TEST_SUITE_P(Writers, NothingLost, ::testing::ValuesIn(writers),
                         ::testing::PrintToStringParamName());

class Replacement : public ::testing::Test {
 protected:
  // Here commit gives the sole result, so an error during write has to surface there too.
  static bool replace(const std::string& path, std::string_view bytes,
                      file_replacement::kind how = file_replacement::kind::replace) {
    file_replacement file{path, how};
    file.write(bytes);
    return file.commit();
  }

  mode_t mode_of(std::string_view name) {
    struct stat status {};
    lstat(folder.path(name).c_str(), &status);
    return status.st_mode;
  }

  test::scratch_folder folder;
};

// The relative targets resolve inside the scratch folder. Writing through link changes real,
// writing through dangling creates later, and loop points at itself, so it cannot be resolved.
TEST_F(Replacement, KeepsTheModeAndFollowsLinks) {
  chmod(folder.write("real", "old").c_str(), 0640);
  ASSERT_EQ(symlink("real", folder.path("link").c_str()), 0);
  ASSERT_EQ(symlink("later", folder.path("dangling").c_str()), 0);
  ASSERT_EQ(symlink("loop", folder.path("loop").c_str()), 0);

  EXPECT_TRUE(replace(folder.path("link"), "new"));
  EXPECT_TRUE(replace(folder.path("dangling"), "made"));
  EXPECT_FALSE(replace(folder.path("loop"), "never"));
  EXPECT_EQ(folder.read("real") + folder.read("later"), "newmade");
  EXPECT_EQ(mode_of("real"), S_IFREG | 0640);
  EXPECT_TRUE(S_ISLNK(mode_of("link")));
}

// The link itself is replaced, so victim keeps its text and guessed becomes a regular file for its
// owner alone.
TEST_F(Replacement, APrivateFileDoesNotFollowALink) {
  folder.write("victim", "old");
  ASSERT_EQ(symlink("victim", folder.path("guessed").c_str()), 0);
  EXPECT_TRUE(replace(folder.path("guessed"), "new", file_replacement::kind::private_file));
  EXPECT_EQ(folder.read("victim") + folder.read("guessed"), "oldnew");
  EXPECT_EQ(mode_of("guessed"), S_IFREG | 0600);
}

TEST_F(Replacement, WritesDirectlyWhatCannotBeRenamedOver) {
  EXPECT_TRUE(replace("/dev/null", "bytes"));
  EXPECT_FALSE(replace("/dev/full", "bytes"));
  EXPECT_FALSE(replace(folder.path(), "bytes"));

  // The superuser may write to any folder, so the refusal is staged.
  static const auto real_open = file_system().open;
  // An open with a mode is one that may create a file; it is refused, while opens without one
  // reach the real call. real_open is static, so the lambda needs no capture and converts to a
  // function pointer.
  const scoped_value read_only_folder{file_system().open,
                                      +[](const char* path, int flags, mode_t m) {
                                        errno = EACCES;
                                        return m != 0 ? -1 : real_open(path, flags, m);
                                      }};
  const std::string path = folder.write("in place", "a longer old text");
  // Dropped without a commit, this must leave the file alone even when no temporary file can be
  // made.
  file_replacement{path}.write(std::string(100'000, 'x'));
  EXPECT_EQ(folder.read("in place"), "a longer old text");
  // The new text has 3 bytes and the old one 17, so a missing truncation would leave a tail.
  EXPECT_TRUE(replace(path, "new"));
  EXPECT_EQ(folder.read("in place"), "new");
}

TEST_F(Replacement, APairChangesTogetherOrNotAtAll) {
  for (const bool first_exists : {true, false}) {
    for (int call = 1, done = false; !done; ++call) {
      const test::scratch_folder pair;
      if (first_exists) pair.write("first", "old");
      pair.write("second", "old");

      const injected_fault fault{call};
      {
        file_replacement first{pair.path("first")};
        file_replacement second{pair.path("second")};
        first.write("new");
        second.write("new");
        // If the second file fails after the first was replaced, the first must be undone: put
        // back if it existed, removed if not.
        done = commit_together(first, second);
      }
      // The block has ended, so both destructors have run and no temporary file may be left to
      // count.
      ASSERT_EQ(done, !fault.struck());
      ASSERT_EQ(pair.names().size(), done || first_exists ? 2U : 1U);
      for (const std::string& name : pair.names()) EXPECT_EQ(pair.read(name), done ? "new" : "old");
    }
  }
}

}  // namespace
