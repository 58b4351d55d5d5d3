/*
 * Tests the error module through its exit status, its standard error and its log. Most tests wrap
 * a scenario in a story lambda that EXPECT_EXIT runs in a child process, so the handlers, counters
 * and exits of the module do not reach the test process. A story begins with start_with_log, uses
 * raised_code to turn a raised error into its code, and usually ends with std::exit, which leaves
 * the fixture's scratch folder in place for the parent to read the log. Status 3 means that the
 * story's own checks held and 4 that one failed, distinct from the 0 of a plain end and the 1 of a
 * fatal error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "convlib/error/error.h"
#include "convlib/error/error_fixture.h"

namespace norvu::test {
namespace {

using ::testing::ExitedWithCode;
using ::testing::HasSubstr;
using ::testing::Not;

TEST_F(ErrorModule, AHandledErrorIsLoggedCountedAndJumpsBack) {
  const auto story1 = [&] {
    start_with_log();
    const int code =
        raised_code([] { ERROR_raise("reader.cpp", 12, 1035000, "no value for %s\n", "KVTR_X"); });
    // The counters start at -1 so that one left unwritten cannot pass for the expected 0 notes.
    int notes = -1, errors = -1, internal = -1;
    ERROR_ask_statistics(&notes, &errors, &internal);
    std::exit(code == 1035000 && errors == 1 && notes == 0 ? 3 : 4);
  };
  EXPECT_EXIT(story1(), ExitedWithCode(3), "");
  const std::string log = log_text();
  EXPECT_THAT(log, HasSubstr("*** ERROR code 1035000 in line 12 of reader.cpp\n"
                             "+++ no value for KVTR_X\n"));
  EXPECT_THAT(log, HasSubstr("@@@ End of session"));
}

// With no handler set, ERROR_raise has nowhere to jump, so the module itself ends the child with
// status 1 and the story needs no std::exit.
TEST_F(ErrorModule, AnErrorNoHandlerTakesEndsTheRun) {
  const auto story2 = [&] {
    start_with_log();
    ERROR_raise("f.cpp", 1, 1045000, "gone");
  };
  EXPECT_EXIT(story2(), ExitedWithCode(1), "Failed to handle error condition correctly - exiting");
  EXPECT_THAT(log_text(), HasSubstr("Returned from last error handler\n"));
}

// The log's fate depends on its status and on what happened in the run. With no error,
// keep_after_errors lets the log be removed at exit; with one note, keep_after_notes keeps it, and
// the closing message on standard error gives the counts and points to it.
TEST_F(ErrorModule, ACleanRunRemovesItsLogAndAKeptOneIsAnnounced) {
  const auto story3 = [&] {
    start_with_log();
    ERROR_set_log_file_status(error_log_keep_after_errors);
    std::exit(0);
  };
  EXPECT_EXIT(story3(), ExitedWithCode(0), "");
  EXPECT_FALSE(std::filesystem::exists(log_path()));

  const auto story4 = [&] {
    start_with_log();
    ERROR_set_log_file_status(error_log_keep_after_notes);
    ERROR_note("n.cpp", 3, "worth knowing");
    std::exit(0);
  };
  EXPECT_EXIT(story4(), ExitedWithCode(0),
              "There were 1 note and 0 errors during this run\nPlease see log file");
  EXPECT_THAT(log_text(), HasSubstr("*** NOTE:: in line 3 of n.cpp\n+++ worth knowing\n"));
}

// Code 0 is no valid error number and comes back as the internal error 65. Code 66 is reserved for
// user aborts, so ERROR_raise with 66 also ends as 65, while ERROR_user_abort delivers 66 without
// a log entry. ERROR_exception logs code 11 but keeps 1045000 out of the log; both still reach the
// handler.
TEST_F(ErrorModule, KindsOfErrorDifferInWhatTheyLogAndCount) {
  const auto story5 = [&] {
    start_with_log();
    const int internal = raised_code([] { ERROR_raise("a.cpp", 1, 0, "zero"); });
    const int quiet = raised_code([] { ERROR_exception("b.cpp", 2, 1045000, "quiet"); });
    const int loud = raised_code([] { ERROR_exception("c.cpp", 3, 11, "loud"); });
    const int abort = raised_code([] { ERROR_user_abort("d.cpp", 4); });
    const int refused = raised_code([] { ERROR_raise("e.cpp", 5, 66, "no"); });
    int notes = 0, errors = 0, internals = 0;
    ERROR_ask_statistics(&notes, &errors, &internals);
    const bool codes =
        internal == 65 && quiet == 1045000 && loud == 11 && abort == 66 && refused == 65;
    std::exit(codes && errors == 3 && internals == 2 ? 3 : 4);
  };
  EXPECT_EXIT(story5(), ExitedWithCode(3), "");
  const std::string log = log_text();
  EXPECT_THAT(log, HasSubstr("*** INTERNAL ERROR in line 1 of a.cpp"));
  EXPECT_THAT(log, Not(HasSubstr("quiet")));
  EXPECT_THAT(log, HasSubstr("*** ERROR code 11 in line 3 of c.cpp"));
  EXPECT_THAT(log, Not(HasSubstr("of d.cpp")));
  EXPECT_THAT(log, HasSubstr("You must use ERROR_user_abort to generate a user abort"));
}

// Handlers are numbered from 1, so the loop sets 1 to 4. Cancelling 0 is only reported in the log
// and the story goes on. Cancelling 2 takes 3 and 4 with it, which is why the next handler gets
// number 2 again and not 4 or 5.
TEST_F(ErrorModule, HandlersAreCancelledFromTheNumberGiven) {
  const auto story6 = [&] {
    start_with_log();
    for (int i = 0; i < 4; ++i) ERROR_set_handler(ERROR_longjump_handler, nullptr);
    ERROR_cancel_handler(0);
    ERROR_cancel_handler(2);
    const int next = ERROR_set_handler(ERROR_longjump_handler, nullptr);
    std::exit(next == 2 ? 3 : 4);
  };
  EXPECT_EXIT(story6(), ExitedWithCode(3), "");
  EXPECT_THAT(log_text(), HasSubstr("attempt to cancel bad handler 0, should be between 1 and 4"));
}

// The inner handler is set after the one in raised_code and so runs first. As it returns instead
// of jumping, the error passes to the older handler, which jumps back with the code unchanged.
TEST_F(ErrorModule, AHandlerThatReturnsPassesTheErrorOn) {
  const auto story7 = [&] {
    start_with_log();
    // Static, because a lambda that serves as a plain function pointer cannot capture a local
    // variable.
    static int calls = 0;
    const int code = raised_code([] {
      ERROR_set_handler([](int, void*) { ++calls; }, nullptr);
      ERROR_raise("h.cpp", 1, 1045002, "passed on");
    });
    std::exit(code == 1045002 && calls == 1 ? 3 : 4);
  };
  EXPECT_EXIT(story7(), ExitedWithCode(3), "");
}

// A signal arrives as an error whose code is the signal number, 2 for SIGINT, so the same handlers
// catch it. The outputs of ERROR_ask_last_error that are not wanted may be null.
TEST_F(ErrorModule, ASignalBecomesAnError) {
  const auto story8 = [&] {
    start_with_log();
    const int code = raised_code([] { std::raise(SIGINT); });
    const char* message = nullptr;
    ERROR_ask_last_error(nullptr, nullptr, &message);
    std::exit(code == 2 && std::string(message).starts_with("O/S ERROR: signal 2, code ") ? 3 : 4);
  };
  EXPECT_EXIT(story8(), ExitedWithCode(3), "");
  EXPECT_THAT(log_text(), HasSubstr("*** ERROR code 2 in line"));
}

// Of the 102 notes the first 100 may print a traceback, and notes 101 and 102 print the
// suppression line instead. The second search starts one past the first hit to prove that the line
// occurs twice, and the "[ 1] " entry proves that tracebacks were printed at all.
TEST_F(ErrorModule, NotesAfterTheHundredthHaveNoTraceback) {
  const auto story9 = [&] {
    start_with_log();
    ERROR_set_traceback(1);
    for (int i = 0; i < 102; ++i) ERROR_note("n.cpp", i, "note");
    std::exit(0);
  };
  EXPECT_EXIT(story9(), ExitedWithCode(0), "");
  const std::string log = log_text();
  const std::string suppressed = "  Traceback suppressed after 100 notes\n";
  const std::size_t first = log.find(suppressed);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(log.find(suppressed, first + 1), std::string::npos);
  EXPECT_THAT(log, HasSubstr("[ 1] "));
}

// The message of 10000 characters is stored with a length of exactly 4096, the limit a caller of
// ERROR_ask_last_error can count on.
TEST_F(ErrorModule, ALongMessageIsCut) {
  const auto story10 = [&] {
    start_with_log();
    const std::string text(10000, 'x');
    raised_code([&] { ERROR_raise("m.cpp", 1, 1045000, "%s", text.c_str()); });
    const char* message = nullptr;
    const int length = ERROR_ask_last_error(nullptr, nullptr, &message);
    std::exit(length == 4096 ? 3 : 4);
  };
  EXPECT_EXIT(story10(), ExitedWithCode(3), "");
}

// The link stands at the log's path before the module starts. The module must refuse to open it,
// yet carry on without a log: the child still ends with 0 and the link's target keeps its text.
TEST_F(ErrorModule, TheLogIsNeverWrittenThroughALink) {
  const std::string victim = folder.write("victim", "keep me");
  std::filesystem::create_symlink(victim, log_path());
  const auto story11 = [&] {
    start_with_log();
    std::exit(0);
  };
  EXPECT_EXIT(story11(), ExitedWithCode(0), "Failed to open the log file");
  EXPECT_EQ(read_file(victim), "keep me");
}

// An acknowledgement takes the last error out of the count, and a second one for the same error is
// itself an internal error, 65. The final count of 2 is made up of that internal error and the one
// from b.cpp, whose acknowledgement ERROR_reraise cancels; the error from a.cpp stays out.
TEST_F(ErrorModule, AnAcknowledgedErrorIsNotCountedUntilRaisedAgain) {
  const auto story = [&] {
    start_with_log();
    raised_code([] { ERROR_raise("a.cpp", 1, 1045000, "once"); });
    ERROR_acknowledge_handled();
    int errors = -1;
    ERROR_ask_statistics(nullptr, &errors, nullptr);
    const bool acknowledged = errors == 0;
    const int twice = raised_code([] { ERROR_acknowledge_handled(); });
    raised_code([] { ERROR_raise("b.cpp", 2, 1045000, "again"); });
    ERROR_acknowledge_handled();
    const int reraised = raised_code([] { ERROR_reraise(); });
    ERROR_ask_statistics(nullptr, &errors, nullptr);
    std::exit(acknowledged && twice == 65 && reraised == 1045000 && errors == 2 ? 3 : 4);
  };
  EXPECT_EXIT(story(), ExitedWithCode(3), "");
  const std::string log = log_text();
  EXPECT_THAT(log, HasSubstr(">>>> last error successfully handled and acknowledged\n"));
  EXPECT_THAT(log, HasSubstr("You can not acknowledge the same error twice"));
  EXPECT_THAT(log, HasSubstr(">>>> cancelling last error acknowledgement on ERROR_reraise\n"));
}

// The error handler is the newer of the two and would run first for an ordinary error, but an
// escape passes it by and goes to the escape handler. An escape also leaves no entry in the log.
TEST_F(ErrorModule, AnEscapeRunsEscapeHandlersOnly) {
  const auto story = [&] {
    start_with_log();
    // The story calls sigsetjmp itself, so its frame is still alive when the handler jumps. The
    // counter is static as well, which keeps its value defined after the jump.
    static sigjmp_buf jump;
    static int error_handler_runs = 0;
    ERROR_set_escape_handler(ERROR_longjump_handler, &jump);
    ERROR_set_handler([](int, void*) { ++error_handler_runs; }, nullptr);
    if (sigsetjmp(jump, 1) == 0) ERROR_escape("e.cpp", 1, 1045000);
    std::exit(error_handler_runs == 0 && ERROR_ask_exception_type() == error_kind_escape ? 3 : 4);
  };
  EXPECT_EXIT(story(), ExitedWithCode(3), "");
  EXPECT_THAT(log_text(), Not(HasSubstr("e.cpp")));
}

// raised_code has a handler in place, but a collapse does not go to it: if it did, the child would
// reach std::exit(0) and the test would fail.
TEST_F(ErrorModule, ACollapseIsFatalAtOnce) {
  const auto story = [&] {
    start_with_log();
    raised_code([] { ERROR_collapse("c.cpp", 9, "beyond repair"); });
    std::exit(0);
  };
  EXPECT_EXIT(story(), ExitedWithCode(1), "Fatal error detected");
  EXPECT_THAT(log_text(), HasSubstr("*** COLLAPSE:: in line 9 of c.cpp\n+++ beyond repair\n"));
  // Setting a handler while the module is shut down is fatal too, though no error was raised.
  const auto before_start = [] {
    ERROR_exit_module();
    ERROR_set_handler(ERROR_longjump_handler, nullptr);
  };
  EXPECT_EXIT(before_start(), ExitedWithCode(1), "Fatal error detected");
}

// The pattern's closing $ ties the copied text to the end of standard error, so "after" must not
// appear there. The log has it directly behind the last note, which shows that copying the log
// does not disturb where writing goes on.
TEST_F(ErrorModule, TheEndOfTheLogCanBeShown) {
  const auto story = [&] {
    start_with_log();
    ERROR_note("n.cpp", 1, "first");
    ERROR_note("n.cpp", 2, "last");
    ERROR_log_file_to_stream(20, stderr);
    lprintf("after\n");
    std::exit(0);
  };
  EXPECT_EXIT(story(), ExitedWithCode(0), "n.cpp\n\\+\\+\\+ last\n$");
  EXPECT_THAT(log_text(), HasSubstr("+++ last\nafter\n"));
}

// The debug handler sees an error before the handlers do, even one that the suppressor keeps out
// of the log. Suppressing affects the log alone: raised_code still receives 1045001.
TEST_F(ErrorModule, HooksSeeErrorsFirstAndSettingsReadBack) {
  const auto story = [&] {
    start_with_log();
    static int debugged = 0;
    // The hook adds the code to the value it is given, which is debugged itself and 0 at first.
    // One run gives 1045001; a second would give 2090002 and fail the check.
    ERROR_set_debug_handler(
        [](int code, void* value) { debugged = code + *static_cast<int*>(value); }, &debugged);
    error_handler handler = nullptr;
    void* value = nullptr;
    ERROR_ask_debug_handler(&handler, &value);
    ERROR_set_error_suppressor([](int code) { return code == 1045001; });
    const int suppressed = raised_code([] { ERROR_raise("s.cpp", 1, 1045001, "kept out"); });
    const bool debug_ran = debugged == 1045001;
    ERROR_set_debug_handler(nullptr, nullptr);
    const int signalled = raised_code([] { std::raise(SIGINT); });
    const char* message = nullptr;
    ERROR_ask_last_error(nullptr, nullptr, &message);
    // The signal's code is printed as eight hexadecimal digits, so the expected text is built from
    // ERROR_ask_signal_code rather than written out.
    char expected[64];
    std::snprintf(expected, sizeof expected, "O/S ERROR: signal 2, code %08x",
                  static_cast<unsigned>(ERROR_ask_signal_code()));
    const bool signal_code = message && std::string(message) == expected;

    static sigjmp_buf jump;
    const int number = ERROR_set_handler(ERROR__default_handler, &jump);
    // This line is passed twice: first with false, which leads to the raise below, then with true
    // when the default handler jumps back through the buffer it was given.
    const bool jumped = sigsetjmp(jump, 1) != 0;
    if (!jumped) ERROR_raise("d.cpp", 2, 1045002, "by the default handler");
    ERROR_cancel_handler(number);

    ERROR_set_failure_code(42);
    ERROR_set_log_file_status(error_log_keep);
    ERROR_set_traceback(0);
    const bool settings = ERROR_ask_failure_code() == 42 && ERROR_ask_log_file_status() == 1 &&
                          ERROR_ask_traceback() == 0 && signal_code;
    std::exit(suppressed == 1045001 && debug_ran && value == &debugged && handler != nullptr &&
                      signalled == 2 && jumped && settings
                  ? 3
                  : 4);
  };
  EXPECT_EXIT(story(), ExitedWithCode(3), "");
  const std::string log = log_text();
  EXPECT_THAT(log, Not(HasSubstr("kept out")));
  EXPECT_THAT(log, HasSubstr("+++ by the default handler\n"));
}

// Standard output is redirected inside the child, so the test process keeps its own. A file that
// cannot be opened ends the story with 4.
TEST_F(ErrorModule, TheLogCanBeCopiedToStandardOutput) {
  const std::string shown = folder.path("stdout.txt");
  const auto story = [&] {
    start_with_log();
    ERROR_note("o.cpp", 5, "shown on the console");
    if (!std::freopen(shown.c_str(), "w", stdout)) std::exit(4);
    ERROR_log_file_to_stdout();
    std::fflush(stdout);
    std::exit(0);
  };
  EXPECT_EXIT(story(), ExitedWithCode(0), "");
  EXPECT_THAT(read_file(shown),
              HasSubstr("*** NOTE:: in line 5 of o.cpp\n+++ shown on the console\n"));
}

// The table ends with the row {0, nullptr}. A number inside the registered range but absent from
// the table, such as 7000002, has no text, yet its base 7000000 is still found. Small numbers are
// covered without registering: 8 has a text, 15 has none.
TEST(ErrorNumbers, DecodeThroughTheRegisteredTables) {
  static constexpr error_message_row table[] = {{7000001, "seventh"}, {0, nullptr}};
  ERROR_register_decoder_fn(7000000, 5000, ERROR_decode_in_table, table);
  EXPECT_STREQ(ERROR_decode(7000001), "seventh");
  EXPECT_EQ(ERROR_decode(7000002), nullptr);
  EXPECT_EQ(ERROR_ask_base(7000002), 7000000);
  EXPECT_STREQ(ERROR_decode(8), "Floating point error");
  EXPECT_EQ(ERROR_decode(15), nullptr);
  EXPECT_EQ(ERROR_ask_base(22), 0);
}

}  // namespace
}  // namespace norvu::test
