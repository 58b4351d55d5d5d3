#pragma once

// Runs a test with the storage manager initialised and its reports recorded instead of raised.

#include <gtest/gtest.h>

#include <vector>

#include "convlib/storage/storage_manager.h"

using namespace norvu;

struct sm_report_record {
  sm_code code;
  const void* address;
  std::int32_t extra;
};

class StorageTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// The codes reported so far in this test, which forgets them.
  std::vector<sm_code> taken_codes();
  const std::vector<sm_report_record>& reports() const;

 private:
  sm_error_hook previous_ = nullptr;
};
