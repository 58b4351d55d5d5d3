#pragma once

#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "console/run_program.h"
#include "console/ut1_builder.h"
#include "support/test_files.h"

using namespace norvu;

/// Runs the two programs in a scratch folder, as a user would.
class Converters : public testing::Test {
 protected:
  /// Dumps `binary` as a.ut1 to a.txt.
  test::program_result dump(const std::string& binary) {
    return convert("rcdump", "a.ut1", binary, "a.txt");
  }

  /// Loads `coded` as b.txt to b.ut1.
  test::program_result load(const std::string& coded) {
    return convert("rcload", "b.txt", coded, "b.ut1");
  }

  /// Expects that both directions succeed and give `binary` back; returns the coded form.
  std::string round_trip(const std::string& binary) {
    const test::program_result dumped = dump(binary);
    EXPECT_EQ(dumped.status, 0) << dumped.errors;
    const std::string coded = folder.read("a.txt");
    const test::program_result loaded = load(coded);
    EXPECT_EQ(loaded.status, 0) << loaded.errors;
    EXPECT_TRUE(folder.read("b.ut1") == binary) << coded;
    return coded;
  }

  test::program_result run(const char* program, const std::string& input) {
    return test::run_program({.command = {test::program_path(program)},
                              .folder = folder.path(),
                              .input = input,
                              .file_size_limit = file_size_limit});
  }

  /// A file of one fixed block with one element group.
  static std::string fixed_block(const char* name, const std::vector<test::words>& records) {
    test::ut1_builder file;
    return file.start_file().start_block(name).group(records).end_block().end_file().bytes();
  }

  /// A file of one general block with one element group.
  static std::string general_block(const test::words& header,
                                   const std::vector<test::words>& records,
                                   const char* name = "OES1") {
    test::ut1_builder file;
    file.start_file().start_block(name).group(header, records);
    return file.end_block().end_file().bytes();
  }

  test::scratch_folder folder;

  /// The number of logical files and their transient flags.
  std::string answers = " 1\n 0\n";
  long file_size_limit = 0;

 private:
  test::program_result convert(const char* program, const std::string& from,
                               const std::string& bytes, const std::string& to) {
    folder.write(from, bytes);
    std::remove(folder.path(to).c_str());
    return run(program, from + "\n" + to + "\n" + answers);
  }
};

MATCHER_P(IsRefusedWith, text, "") {
  *result_listener << "status " << arg.status << ", " << arg.errors;
  return arg.status == 1 && arg.errors.find(text) != std::string::npos;
}
