#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "convlib/file/cfi.h"
#include "support/test_files.h"

namespace norvu::test {

/// A scratch folder and the file interface set up; every channel is closed afterwards.
class FileInterface : public ::testing::Test {
 protected:
  void SetUp() override {
    int st = 0;
    fm1900_(&st);
    ASSERT_EQ(st, 0);
  }

  void TearDown() override { fm1410_(); }

  /// The specification of a file in the scratch folder.
  counted_spec spec(std::string_view name) const { return make_spec(folder.path(name)); }

  /// Opens a stream channel; the channel or the status.
  int open_stream(std::string_view name, int access, int type = 0) const {
    const counted_spec file = spec(name);
    int st = 0;
    fm1000_(&file, &access, &type, &st);
    return st;
  }

  int close(int channel, int code = 0) const {
    int st = 0;
    fm1400_(&channel, &code, &st);
    return st;
  }

  scratch_folder folder;
};

inline std::string spec_text(const counted_spec& spec) {
  return {spec.text, static_cast<std::size_t>(spec.length)};
}

}  // namespace norvu::test
