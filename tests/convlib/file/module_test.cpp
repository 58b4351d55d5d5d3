/*
 * Checks the status texts, the name-case setting, protection changes through a header record and
 * the choice of a default directory. Arguments go in by address and results come back the same
 * way, with a status of 0 for success. The name case and the working directory outlive a single
 * test, so the tests that change them put them back.
 */
#include <filesystem>

#include "convlib/file/cfi_fixture.h"
#include "convlib/file/ud_state.h"
#include "convlib/platform/posix_shims.h"

namespace norvu::test {
namespace {

using Module = FileInterface;

TEST_F(Module, StatusTextsComeFromTheRegisteredTable) {
  const struct {
    int code;
    const char* text;
  } cases[] = {{-1, "File not found"},
               {-8, "CFI error: -8"},
               {-183, "Part file is a pre-V9 file"},
               {-184, "CFI: unknown error code 1020184"},
               {5, ""}};
  for (const auto& row : cases) {
    counted_spec text{};
    fm1930_(&row.code, &text);
    EXPECT_EQ(spec_text(text), row.text) << row.code;
  }
}

TEST_F(Module, TheNameCaseSettingTakesExactlyOneOption) {
  const unsigned saved = ud_state().name_case;
  const int code = 23;
  int st = 0, bits = 0;
  const int upper = 64, lower = 128, mixed = 100;
  fm1921_(&code, &upper, &st);
  fm1921_(&code, &lower, &st);
  EXPECT_EQ(st, 0);
  fm1920_(&code, &bits, &st);
  EXPECT_EQ(bits, lower);
  // 100 is 64 + 32 + 4: it contains the upper-case bit but equals neither option, so it is refused
  // and the stored 128 stays.
  fm1921_(&code, &mixed, &st);
  EXPECT_EQ(st, cfi::bad_parameter);
  fm1920_(&code, &bits, &st);
  EXPECT_EQ(bits, lower);
  ud_state().name_case = saved;

  const struct {
    int code;
    int value;
    int status;
  } queries[] = {{11, 0, 0}, {14, 253, 0}, {21, 103, 0}, {99, 0, cfi::invalid_request}};
  for (const auto& row : queries) {
    // The value is compared only when the status is 0, so a refused item may leave anything here.
    int value = -7;
    fm1920_(&row.code, &value, &st);
    EXPECT_EQ(st, row.status) << row.code;
    if (st == 0) {
      EXPECT_EQ(value, row.value) << row.code;
    }
  }
}

TEST_F(Module, ChangesProtectionThroughTheHeader) {
  folder.write("plain.dat", "x");
  const counted_spec file = spec("plain.dat");
  ud_hdr header{};
  counted_store(header.protection, "600");
  // 0x02 selects the protection field, whose text "600" is read as octal and becomes mode 0600.
  const int type = 0, protection = 0x02;
  int st = 1;
  fm1551_(&file, &type, &protection, &header, &st);
  EXPECT_EQ(st, 0);
  posix::file_status status;
  ASSERT_EQ(posix::filestat(folder.path("plain.dat"), status), 0);
  EXPECT_EQ(status.mode, 0600u);

  // Only the count grows while the text stays "600", so the refusal rests on the length alone.
  header.protection.length = 17;
  fm1551_(&file, &type, &protection, &header, &st);
  EXPECT_EQ(st, cfi::parameter_too_big);
}

TEST_F(Module, AWorkingDirectoryThatIsNoValidSpecificationCannotBeTheDefault) {
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::create_directory(folder.path("with blank"));
  int st = 0;
  fm1901_(&st);
  // The blank in the folder name is what makes this directory unusable as a specification.
  std::filesystem::current_path(folder.path("with blank"));
  fm1900_(&st);
  EXPECT_EQ(st, cfi::cannot_set_directory);
  std::filesystem::current_path(here);
  fm1900_(&st);
  EXPECT_EQ(st, 0);
  counted_spec folder_spec{};
  const int which = 1;
  fm1600_(&which, &folder_spec, &st);
  EXPECT_EQ(spec_text(folder_spec), here.string());
}

}  // namespace
}  // namespace norvu::test
