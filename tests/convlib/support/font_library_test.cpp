/*
 * Builds small font libraries in memory, writes them to a scratch file and has them checked in a
 * child process, then searches the log which that process leaves behind. The child keeps the
 * environment and module state of one check away from the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "convlib/error/error_fixture.h"
#include "convlib/file/cfi.h"
#include "convlib/storage/storage_manager.h"
#include "convlib/support/text.h"

namespace norvu::test {
namespace {

using ::testing::ExitedWithCode;
using ::testing::HasSubstr;
using ::testing::Not;

/// A font library: a directory of `fonts` fonts in the given slots, and each font's record
/// starting with its kind.
std::string font_library(int fonts, const std::vector<std::pair<int, std::int16_t>>& slots) {
  // Records are 512 words of two bytes. Record 0 is the directory, and one more follows for each
  // slot given.
  std::vector<std::int16_t> words(512 * (slots.size() + 1));
  words[1] = static_cast<std::int16_t>(fonts);
  int record = 1;
  for (const auto& [slot, kind] : slots) {
    // Directory entries are ten words long from word 3 on, and the ninth word holds the record's
    // number: slot 2 uses word 31. Slots 0 to 50 stay within the directory record.
    words[3 + slot * 10 + 8] = static_cast<std::int16_t>(record);
    words[record * 512] = kind;
    ++record;
  }
  return {reinterpret_cast<const char*>(words.data()), words.size() * 2};
}

class FontLibrary : public ErrorModule {
 protected:
  std::string checked(const std::string& library, bool named = true) {
    const std::string path = folder.write("10.kvf", library);
    const auto story = [&] {
      setenv("LC_ALL", "C", 1);
      // Without a name the variable is left alone, which is how the missing library is played.
      if (named) setenv("KVTR_10_FILE", path.c_str(), 1);
      start_with_log();
      SM_init_module();
      int status = 0;
      fm1900_(&status);
      TEXT_cs_init_8bit();
      std::exit(0);
    };
    EXPECT_EXIT(story(), ExitedWithCode(0), "");
    return log_text();
  }
};

TEST_F(FontLibrary, AnEightBitFontWarnsOfTheCodeSet) {
  const std::string log = checked(font_library(2, {{0, 7}, {2, 135}}));
  EXPECT_THAT(log, HasSubstr("Eight Bit Codeset 20127 not supported \n "));
  EXPECT_THAT(log, HasSubstr("Contact Technical Support to get this codeset supported."));
  EXPECT_THAT(checked(font_library(1, {{0, 7}})), Not(HasSubstr("Eight Bit")));
}

TEST_F(FontLibrary, AShortDirectoryIsReported) {
  EXPECT_THAT(checked(font_library(20, {{0, 7}, {5, 7}})),
              HasSubstr("WARNING: Font library should have had 20 fonts, but only 3 were defined"));
}

TEST_F(FontLibrary, AMissingLibraryIsReported) {
  const std::string log = checked("", false);
  EXPECT_THAT(log, HasSubstr("Error while translating KVTR_10_FILE variable \n"));
  EXPECT_THAT(log, HasSubstr("Error Could not find the 10.kvf file \n"));
}

}  // namespace
}  // namespace norvu::test
