#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/x11/norvu_run.h"

namespace norvu::test {

/// For tests that use the real program as a user would: each has its own X server and folder.
///   norvu_run& norvu = start({"-rows", "5"});
///   norvu.enter("A1", "=1+1");
///   EXPECT_EQ(norvu.shown("A1"), "2");
class x_fixture : public ::testing::Test {
 protected:
  /// Starts a run in `folder`, beside those that are there already.
  norvu_run& start(std::vector<std::string> arguments = {},
                   std::vector<std::string> environment = {}) {
    runs_.push_back(std::make_unique<norvu_run>(server, folder.path(), std::move(arguments),
                                                std::move(environment)));
    return *runs_.back();
  }

  /// Starts a run on a sheet of these NV3 records.
  norvu_run& start_on(const std::string& records, std::vector<std::string> arguments = {}) {
    folder.write(sheet_file, "0::NV4.1\n" + records);
    arguments.emplace_back(sheet_file);
    return start(std::move(arguments));
  }

  /// Saves the sheet of `start_on` and gives the file's text.
  std::string saved(norvu_run& norvu) {
    norvu.activate();
    norvu.keys("Ctrl+s");
    return folder.read(sheet_file);
  }

  x_server server;
  scratch_folder folder;

 private:
  static constexpr const char* sheet_file = "sheet.nv3";

  std::vector<std::unique_ptr<norvu_run>> runs_;
};

}  // namespace norvu::test
