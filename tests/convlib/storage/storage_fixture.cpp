/*
 * Swaps the storage manager's error hook for one that appends each report to a list at file scope,
 * since the hook is a plain function and cannot carry the fixture, and puts the old hook back
 * after the test.
 */
#include "storage_fixture.h"

using namespace norvu;

namespace {

std::vector<sm_report_record> recorded;

void record(sm_code code, const void* address, std::int32_t extra) {
  recorded.push_back({code, address, extra});
}

}  // namespace

void StorageTest::SetUp() {
  SM_init_module();
  previous_ = SM_change_error_handler(record);
  recorded.clear();
}

void StorageTest::TearDown() {
  SM_change_error_handler(previous_);
}

std::vector<sm_code> StorageTest::taken_codes() {
  std::vector<sm_code> codes;
  codes.reserve(recorded.size());
  for (const sm_report_record& report : recorded) codes.push_back(report.code);
  recorded.clear();
  return codes;
}

const std::vector<sm_report_record>& StorageTest::reports() const {
  return recorded;
}
