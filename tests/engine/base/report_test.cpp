/*
 * Checks how error reports are worded, routed and held back. The fixture is both the test and the
 * port that receives reports, and it records the lines it is asked to show. Captures nest and take
 * reports before they reach the port, except fatal ones, which end the process and are therefore
 * checked in a child process through its standard error.
 */
#include "engine/base/report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <new>
#include <vector>

#include "engine/base/report_port.h"

using namespace norvu;

namespace {

constexpr sheet_id shown_sheet{1};
constexpr int fatal_status = 255;

/// Stands for a window that shows `shown_sheet`.
class Report : public testing::Test, public report_port {
 protected:
  Report() { connect(); }

  // Any other sheet, `sheet_id::none` included, counts as having no window, which sends its
  // reports to standard error.
  bool can_show(sheet_id sheet) override { return sheet == shown_sheet; }
  void show_on_message_line(sheet_id, const std::string& line) override {
    shown.push_back("line: " + line);
  }
  void show_in_dialog(sheet_id, const std::string& line) override {
    shown.push_back("dialog: " + line);
  }
  // Prints instead of recording, because a fatal report runs in the child process of an exit test,
  // where additions to `shown` would be lost to the parent.
  void rescue_save(sheet_id, const std::string& path) override {
    std::fprintf(stderr, "saved %s\n", path.c_str());
  }

  // Static so that the captureless lambdas of the exit tests can call it.
  static void report(report_level level, message code) {
    error_report(shown_sheet, level, report_flags::dialog, "", code);
  }

  std::vector<std::string> shown;
};

using lines = std::vector<std::string>;

TEST(Message, NumbersFromOutsideAreChecked) {
  EXPECT_EQ(message_from_number(71), message::divide_by_zero);
  EXPECT_EQ(message_text(message_from_number(364)), "skewing is always enforced");
  EXPECT_EQ(message_text(message_from_number(365)), "too many iterations");
  // A number within range may have an empty text, whereas `message_count` is the first number out
  // of range and gives "unknown error".
  EXPECT_EQ(message_text(message_from_number(33)), "");
  EXPECT_EQ(message_text(message_from_number(message_count)), "unknown error");
  EXPECT_EQ(message_text(message_from_number(-1)), "unknown error");
  EXPECT_EQ(message_text(message{1000}), "unknown error");
}

TEST_F(Report, GoesWhereItsFlagsSay) {
  // The detail "100%s" must come out unchanged, which shows that it is not used as a format.
  error_report(shown_sheet, report_level::error, report_flags::dialog | report_flags::message_line,
               "Copy", message::illegal_range, "100%s");
  report(report_level::silent, message::illegal_range);
  EXPECT_EQ(shown, (lines{"line: ERROR: Copy - illegal range specification 100%s",
                          "dialog: ERROR: Copy - illegal range specification 100%s"}));
  // A line is cut to 511 characters, whatever the length of its detail.
  EXPECT_EQ(error_line("", message::illegal_range, std::string(600, 'x')).size(), 511U);
}

TEST_F(Report, GoesToStandardErrorWithoutAWindow) {
  testing::internal::CaptureStderr();
  error_report(sheet_id::none, report_level::error, report_flags::dialog, "", message::x_error);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: X windows error \n");
  EXPECT_TRUE(shown.empty());
}

// The first notice follows an ordinary error and is shown. The second directly follows another
// notice and is dropped, although its code differs.
TEST_F(Report, ANoticeIsNotRepeatedBackToBack) {
  report(report_level::error, message::invalid_date);
  report(report_level::notice_once, message::invalid_time);
  report(report_level::notice_once, message::invalid_table);
  EXPECT_EQ(shown, (lines{"dialog: ERROR: invalid date ", "dialog: ERROR: invalid time "}));
}

TEST_F(Report, TheInnermostCaptureRecordsAReport) {
  const error_capture outer;
  {
    const error_capture inner;
    report(report_level::error, message::invalid_date);
    EXPECT_EQ(inner.reported(), message::invalid_date);
  }
  // The inner capture kept its report to itself, and its end makes the outer one current again for
  // the next report.
  EXPECT_EQ(outer.reported(), std::nullopt);
  report(report_level::error, message::invalid_time);
  EXPECT_EQ(outer.reported(), message::invalid_time);
  EXPECT_TRUE(shown.empty());
}

TEST_F(Report, AFatalReportSavesAndExits) {
  // The expected text also fixes the order: the sheet is saved before the error is printed.
  EXPECT_EXIT(report(report_level::fatal, message::x_error), testing::ExitedWithCode(fatal_status),
              "^saved NORV.SAVE\nERROR: X windows error \n");
}

TEST_F(Report, AFatalReportEndsTheProgramEvenUnderCapture) {
  const auto lose_the_display = [] {
    const error_capture capture;
    report(report_level::fatal, message::x_error);
  };
  EXPECT_EXIT(lose_the_display(), testing::ExitedWithCode(fatal_status),
              "^saved NORV.SAVE\nERROR: X windows error \n");
}

TEST_F(Report, RunningOutOfMemoryExitsEvenUnderCapture) {
  const auto fail_to_allocate = [] {
    exit_when_out_of_memory();
    const error_capture capture;
    // Calls the installed handler directly, so no memory has to be exhausted. The expected output
    // starts with the error, so no rescue save comes before it.
    std::get_new_handler()();
  };
  EXPECT_EXIT(fail_to_allocate(), testing::ExitedWithCode(fatal_status),
              "^ERROR: NVmalloc - out of memory \n$");
}

}  // namespace
