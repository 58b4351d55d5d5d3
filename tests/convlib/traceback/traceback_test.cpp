/*
 * Checks the stack trace and the lookups from an address to a routine and a module. The tests ask
 * about their own code, so they depend on the names of their functions and on the executable being
 * called convlib_tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "convlib/traceback/traceback.h"

namespace norvu::test {
namespace {

using ::testing::HasSubstr;

// Tests look for this function's name in the trace and use its address as a known place in the
// program, so renaming it breaks them.
std::string traced() {
  std::FILE* stream = std::tmpfile();
  ERROR_trace_back(stream);
  // The trace leaves the stream at its end, so the position is the length; the text is then read
  // back from the start.
  std::string text(static_cast<std::size_t>(std::ftell(stream)), '\0');
  std::rewind(stream);
  text.resize(std::fread(text.data(), 1, text.size(), stream));
  std::fclose(stream);
  return text;
}

TEST(Traceback, NamesTheCallersInTheLineFormat) {
  const std::string text = traced();
  EXPECT_THAT(text, HasSubstr("traced"));
  EXPECT_THAT(text, Not(HasSubstr("ERROR_trace_back")));
  // A line holds its number, at least eight hex digits, a name field of 50 characters or more, and
  // the module in brackets.
  const std::regex line(R"(\[ 1\] [0-9a-f]{8,}  .{50,} \(convlib_tests\)\n)");
  EXPECT_TRUE(std::regex_search(text, line)) << text;
}

TEST(Traceback, KnowsTheModulesOfAddresses) {
  const auto here = reinterpret_cast<std::uintptr_t>(&traced);
  const trace_module* module = GetModuleForPC(here);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->name, "convlib_tests");
  std::string name;
  EXPECT_EQ(ERROR_routine_name(here, &name), 0);
  // Address 1 belongs to no module: the name lookup answers 1 instead of 0, and the module lookup
  // gives null.
  EXPECT_EQ(ERROR_routine_name(1, &name), 1);
  EXPECT_EQ(GetModuleForPC(1), nullptr);

  std::uintptr_t start = 0, end = 0;
  std::string path;
  // Libraries are numbered from 1, so 0 is refused.
  EXPECT_TRUE(ERROR_get_shared_library_range(1, &start, &end, &path));
  EXPECT_LT(start, end);
  EXPECT_FALSE(ERROR_get_shared_library_range(0, &start, &end, &path));
}

TEST(Traceback, GivesTheStackAsAddresses) {
  std::uintptr_t addresses[4] = {};
  int number = 0;
  ERROR_get_stack(0, 4, &number, addresses);
  EXPECT_EQ(number, 3);
  std::string name;
  // A return address points behind the call and may already belong to the next routine; one byte
  // less lies within the call itself.
  ERROR_routine_name(addresses[0] - 1, &name);
  EXPECT_THAT(name, HasSubstr("GivesTheStackAsAddresses"));
}

[[gnu::noinline]] std::uintptr_t caller_of_asker() {
  const std::uintptr_t address = ERROR_address_of_caller();
  asm volatile("");  // keeps this a frame of its own rather than a tail call
  return address;
}

TEST(Traceback, NamesTheCallerOfTheRoutineThatAsks) {
  const std::uintptr_t address = caller_of_asker();
  std::string name, special;
  ERROR_routine_name(address - 1, &name);
  EXPECT_THAT(name, HasSubstr("NamesTheCallerOfTheRoutineThatAsks"));
  // For an ordinary routine the special lookup gives the same name as the plain one.
  EXPECT_EQ(ERROR_special_routine_name(address - 1, &special), 0);
  EXPECT_EQ(special, name);
}

TEST(Traceback, ModulesLoadedOrUnloadedLaterKeepTheList) {
  const auto here = reinterpret_cast<std::uintptr_t>(&traced);
  ERROR_note_module_loaded(nullptr);
  ASSERT_NE(GetModuleForPC(here), nullptr);
  EXPECT_EQ(GetModuleForPC(here)->name, "convlib_tests");
  EXPECT_TRUE(ERROR_shared_library_unloaded());
}

}  // namespace
}  // namespace norvu::test
