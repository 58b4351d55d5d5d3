/*
 * Drives text, record and stream channels, renames, deletions, listings, links, printing and
 * protection against real files in a scratch folder. An open call returns either a channel or a
 * negative error in one integer, so a test checks it before using it. Written data is mostly
 * judged after the close, because closing is what completes a new version or hands a print file
 * over. Tests that alter the environment or the default directory set them again before they end.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "convlib/file/cfi_fixture.h"
#include "convlib/file/ud_channels.h"
#include "convlib/file/ud_files.h"
#include "convlib/file/ud_spec.h"
#include "convlib/platform/posix_shims.h"

namespace norvu::test {
namespace {

using PlatformFiles = FileInterface;

// The status argument doubles as the result: it is the new channel when it is 0 or more, and an
// error code otherwise.
int open_with(void (*entry)(const counted_spec*, const int*, const int*, int*),
              const counted_spec& file, int access, int type = 0) {
  int st = 0;
  entry(&file, &access, &type, &st);
  return st;
}

// A length of 0 opens records that carry their own length; a positive length opens fixed records
// of that many bytes.
int open_records(const counted_spec& file, int access, int length) {
  const int type = 0;
  int st = 0;
  fm1030_(&file, &access, &type, &length, &st);
  return st;
}

// The buffer of 200 is larger than the 132 characters a line can deliver. The status goes back to
// the caller because an empty line and the end of the data both look like an empty string.
std::string read_line(int channel, int& st) {
  std::string line(200, '\0');
  int length = 0;
  fm1110_(&channel, &length, line.data(), &st);
  return line.substr(0, static_cast<std::size_t>(length));
}

TEST_F(PlatformFiles, TextLinesAreCutToTheRecordLength) {
  // 132 characters just fit and 140 are 8 too many. Those 8 must vanish instead of turning up as
  // the next line.
  const std::string exact(132, 'e'), longer(140, 'l');
  // The last line has no newline and must still be delivered before the end of file is reported.
  folder.write("lines.txt", exact + "\n" + longer + "\nnext\r\n\nlast");
  const int channel = open_with(fm1010_, spec("lines.txt"), access_code::read);
  ASSERT_GE(channel, 0);
  int st = 0;
  EXPECT_EQ(read_line(channel, st), exact);
  EXPECT_EQ(read_line(channel, st), longer.substr(0, 132));
  EXPECT_EQ(read_line(channel, st), "next") << "the rest of a long line is dropped, and \\r";
  EXPECT_EQ(read_line(channel, st), "");
  EXPECT_EQ(st, 0) << "an empty line is no end of data";
  EXPECT_EQ(read_line(channel, st), "last");
  read_line(channel, st);
  EXPECT_EQ(st, cfi::end_of_file);
}

TEST_F(PlatformFiles, WritesTextLinesAndPageBreaks) {
  const int channel = open_with(fm1010_, spec("out.txt"), access_code::create);
  // The explicit length 7 keeps the NUL in the middle, 3 + 1 + 3; without it the string would stop
  // at "one". The writer drops the NUL, so six characters reach the file.
  const std::string line{"one\0two", 7};
  const int n = static_cast<int>(line.size());
  int st = 0;
  fm1210_(&channel, &n, line.data(), &st);
  EXPECT_EQ(st, 0);
  // A page break is a line of its own: a form feed and a newline.
  fm1211_(&channel, &st);
  ASSERT_EQ(close(channel), 0);
  EXPECT_EQ(folder.read("out.txt"), "onetwo\n\f\n");
}

TEST_F(PlatformFiles, VariableRecordsCarryAFourDigitLength) {
  const int channel = open_records(spec("var.dat"), access_code::create, 0);
  ASSERT_GE(channel, 0);
  int st = 0;
  // An empty record is valid and is stored as "0000" with nothing after it. The file therefore
  // holds 9 + 4 + 5 = 18 bytes.
  for (const std::string_view record : {"hello", "", "x"}) {
    const int n = static_cast<int>(record.size());
    fm1230_(&channel, &n, record.data(), &st);
    EXPECT_EQ(st, 0);
  }
  // Four digits reach up to 9999, so 10000 cannot be written. It has to be refused before the data
  // is touched, as "" holds just one byte.
  const int too_long = 10000;
  fm1230_(&channel, &too_long, "", &st);
  EXPECT_EQ(st, cfi::bad_parameter);
  ASSERT_EQ(close(channel), 0);
  EXPECT_EQ(folder.read("var.dat"), "0005hello00000001x");

  const int reading = open_records(spec("var.dat"), access_code::read, 0);
  char buffer[200];
  int length = -1;
  for (const std::string_view expected : {"hello", "", "x"}) {
    fm1130_(&reading, &length, buffer, &st);
    EXPECT_EQ(st, 0);
    EXPECT_EQ(std::string_view(buffer, static_cast<std::size_t>(length)), expected);
  }
  fm1130_(&reading, &length, buffer, &st);
  EXPECT_EQ(st, cfi::end_of_file);

  // "12a4" begins with digits but is not a number throughout; it must be reported as a bad format
  // and not taken as a length of 12.
  folder.write("bad.dat", "12a4abcd");
  const int bad = open_records(spec("bad.dat"), access_code::read, 0);
  fm1130_(&bad, &length, buffer, &st);
  EXPECT_EQ(st, cfi::invalid_format);
}

TEST_F(PlatformFiles, FixedRecordsArePositionedByNumber) {
  folder.write("fixed.dat", "aaaabbbbcccc");
  const int channel = open_records(spec("fixed.dat"), access_code::read, 4);
  // Records are counted from 0, so record 2 starts at byte 2 * 4 = 8 and is "cccc".
  const int record = 2;
  int st = 0;
  fm1311a_(&channel, &record, &st);
  ASSERT_EQ(st, 0);
  char buffer[8];
  int length = 0;
  fm1130_(&channel, &length, buffer, &st);
  EXPECT_EQ(std::string_view(buffer, static_cast<std::size_t>(length)), "cccc");
  int position = 0;
  fm1310a_(&channel, &position, &st);
  // The position is a record number too: 3 after reading record 2, not the byte offset 12.
  EXPECT_EQ(position, 3);
  // This 8 is the number of the item being queried, not a length; the answer is 4.
  const int record_length = 8;
  fm1440_(&channel, &record_length, &position, &st);
  EXPECT_EQ(position, 4) << "the record length, as opened";
}

TEST_F(PlatformFiles, CreatingAnExistingFileFailsAndLeavesIt) {
  folder.write("taken", "old");
  EXPECT_EQ(open_stream("taken", access_code::create), cfi::already_exists);
  EXPECT_EQ(folder.read("taken"), "old");
}

TEST_F(PlatformFiles, ANewVersionReplacesTheFileOnlyWhenClosedNormally) {
  folder.write("version", "old");
  int channel = open_stream("version", access_code::new_version);
  const int n = 3;
  int st = 0;
  fm1203_(&channel, &n, "new", &st);
  EXPECT_EQ(folder.read("version"), "old") << "the old file stays until the close";
  // A second argument of 1 discards what was written, while leaving it out closes normally and
  // puts the new version in place.
  ASSERT_EQ(close(channel, 1), 0);
  EXPECT_EQ(folder.read("version"), "old") << "discarded";
  EXPECT_EQ(folder.names(), std::vector<std::string>{"version"}) << "no new version is left";

  channel = open_stream("version", access_code::new_version);
  fm1203_(&channel, &n, "new", &st);
  ASSERT_EQ(close(channel), 0);
  EXPECT_EQ(folder.read("version"), "new");
  EXPECT_EQ(folder.names(), std::vector<std::string>{"version"});
}

TEST_F(PlatformFiles, ANewVersionThroughALinkReplacesWhatItNames) {
  folder.write("real", "old");
  // The link stores the bare name "real", which is relative to the folder of the link. Replacing
  // "alias" itself would turn the link into a plain file and leave "real" with the old contents.
  std::filesystem::create_symlink("real", folder.path("alias"));
  const int channel = open_stream("alias", access_code::new_version);
  const int n = 3;
  int st = 0;
  fm1203_(&channel, &n, "new", &st);
  ASSERT_EQ(close(channel), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path("alias")));
  EXPECT_EQ(folder.read("real"), "new");
}

TEST_F(PlatformFiles, RenameNeverReplacesAndRetriesOnlyWhenTheTypedNameIsMissing) {
  folder.write("a.prt", "part");
  folder.write("b.prt", "other");
  // Type 2 supplies the extension for both sides, so "a" finds a.prt, and the bare names "b" and
  // "c" become b.prt and c.prt in the same folder.
  const counted_spec from = spec("a"), taken = make_spec("b"), fresh = make_spec("c");
  const int part = 2;
  int st = 0;
  fm1520_(&from, &part, &taken, &st);
  EXPECT_EQ(st, cfi::already_exists);
  EXPECT_EQ(folder.read("b.prt"), "other");
  // This succeeds only if the refused rename above left a.prt where it was.
  fm1520_(&from, &part, &fresh, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(folder.read("c.prt"), "part");

  folder.write("plain", "no extension");
  folder.write("plain.prt", "typed");
  const counted_spec plain = spec("plain");
  // Both plain and plain.prt exist. The typed name is tried first, so this call removes plain.prt
  // and the next, identical one removes plain.
  fm1510_(&plain, &part, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"b.prt", "c.prt", "plain"}));
  fm1510_(&plain, &part, &st);
  EXPECT_EQ(st, 0) << "the typed name is gone, so the plain one goes";
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"b.prt", "c.prt"}));
}

TEST_F(PlatformFiles, ExistenceTellsAMissingFileFromAMissingDirectory) {
  folder.write("here", "");
  const int type = 0;
  const struct {
    counted_spec file;
    int status;
  } cases[] = {
      {spec("here"), 0}, {spec("gone"), 1}, {spec("nodir/gone"), cfi::directory_not_found}};
  for (const auto& row : cases) {
    // Starts as neither 0 nor 1, so those answers must come from the call. A missing file is the
    // plain answer 1, whereas a missing directory is an error code.
    int st = 5;
    fm1500_(&row.file, &type, &st);
    EXPECT_EQ(st, row.status) << spec_text(row.file);
  }
}

TEST_F(PlatformFiles, HeadersGiveSizeProtectionAndDatesFromTheFileSystem) {
  const std::string path = folder.write("h.dat", "12345");
  ::chmod(path.c_str(), 0640);
  const counted_spec file = spec("h.dat");
  // No field is requested, yet size, name, protection and dates are still filled in from the file
  // system.
  const int type = 0, request = 0;
  ud_hdr header{};
  int st = 0;
  fm1550_(&file, &type, &request, &header, &st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(header.size, 5u);
  EXPECT_EQ(std::string(header.protection.text, 3), "640");
  EXPECT_EQ(std::string(header.name.text, static_cast<std::size_t>(header.name.length)), "h.dat");
  // 0x1B is 0x10 + 0x08 + 0x02 + 0x01. Of these, 0x10 and 0x02 are the bits that other tests pass
  // to ask for dates and to set protection.
  EXPECT_EQ(header.valid, 0x1Bu);
  EXPECT_EQ(udDateTime(0).day, 3) << "1 January 1970 is day 3 in any zone west of Asia";

  unsigned protection = 0;
  ASSERT_EQ(udGetProt(folder.path("h.dat"), 0, protection), 0);
  // This word is not a Unix mode: taken as mode bits, 0x01B0 would be 0660. Here 0x0100 stands for
  // group read and 0xB0 for the owner's part, and udProtToMode turns the whole into 0640.
  EXPECT_EQ(protection, 0x01B0u) << "owner read and write, group read";
  EXPECT_EQ(udProtToMode(protection), 0640u);
}

TEST_F(PlatformFiles, ListingsFollowTheirPattern) {
  for (const char* name : {"a.prt", "b.prt", "c.txt", ".hidden"}) folder.write(name, "");
  std::filesystem::create_directory(folder.path("sub"));
  const counted_spec directory = make_spec(folder.path());
  const counted_spec pattern = make_spec("*.prt");
  const int options = 0x0800;
  int listing = 0;
  fm1060_(&directory, &options, nullptr, &pattern, &listing);
  ASSERT_GE(listing, 0);
  std::vector<std::string> names;
  ud_hdr entry{};
  int st = 0;
  // Status 0 means an entry was delivered; the loop stops at the first other value. This listing
  // ends with 2, while one opened under another ends with 1.
  for (fm1160_(&listing, &entry, &st); st == 0; fm1160_(&listing, &entry, &st)) {
    names.emplace_back(entry.name.text, static_cast<std::size_t>(entry.name.length));
  }
  EXPECT_EQ(st, 2);
  // A directory yields its names in no fixed order, so they are sorted before the comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.prt", "b.prt"}));
}

TEST_F(PlatformFiles, AListingUnderAnotherEndsWithOne) {
  std::filesystem::create_directory(folder.path("sub"));
  folder.write("sub/inner.dat", "");
  const counted_spec directory = make_spec(folder.path()), none = make_spec("");
  const int options = 0;
  int listing = 0, st = 0;
  fm1060_(&directory, &options, nullptr, &none, &listing);
  // The bare name is looked up under the directory of the outer listing.
  const counted_spec sub = make_spec("sub");
  int inner = 0;
  fm1061_(&listing, &sub, &inner);
  ASSERT_GE(inner, 0);
  ud_hdr entry{};
  fm1160_(&inner, &entry, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(std::string(entry.name.text, static_cast<std::size_t>(entry.name.length)), "inner.dat");
  fm1160_(&inner, &entry, &st);
  EXPECT_EQ(st, 1);
  fm1160_(&inner, &entry, &st);
  EXPECT_EQ(st, 1) << "the end sticks";
  // The inner channel is not closed separately. Closing the outer one takes it along, so its
  // number must not be used afterwards.
  EXPECT_EQ(close(listing), 0);
  fm1160_(&inner, &entry, &st);
  EXPECT_EQ(st, cfi::not_open) << "closed with the listing it was opened under";
}

TEST_F(PlatformFiles, ResolvesALinkInItsDirectory) {
  const std::filesystem::path here = std::filesystem::current_path();
  folder.write("target.dat", "");
  // The link holds only "target.dat"; resolving has to join that with the link's own directory to
  // give a full path.
  std::filesystem::create_symlink("target.dat", folder.path("link"));
  std::string resolved;
  EXPECT_EQ(udResolveLink(folder.path("link"), 0, resolved), 0);
  EXPECT_EQ(resolved, folder.path("target.dat"));
  // A path that is no link comes back unchanged, with status 0.
  EXPECT_EQ(udResolveLink(folder.path("target.dat"), 0, resolved), 0);
  EXPECT_EQ(resolved, folder.path("target.dat"));
  std::string default_directory;
  udGetDef(1, default_directory);
  EXPECT_EQ(default_directory, folder.path());
  // The default directory outlives this test, so it is pointed away from the scratch folder.
  udSetDef(1, here.string());
}

TEST_F(PlatformFiles, PrintChannelsHandTheirFileToTheSpooler) {
  const std::string bin = folder.path("bin");
  std::filesystem::create_directory(bin);
  const std::string log = folder.path("lpr.log");
  write_file(bin + "/lpr", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> " + log +
                               "; done\ncat \"$3\" >> " + log + "\n");
  ::chmod((bin + "/lpr").c_str(), 0755);
  const std::string path = std::getenv("PATH");
  ::setenv("PATH", (bin + ":" + path).c_str(), 1);
  ::setenv("KVTR_TMP_DIR", folder.path().c_str(), 1);

  // The blank checks that the name stays one argument: "-P" and "Office 2", each with its newline,
  // are 3 + 9 = 12 characters.
  const counted_spec printer = make_spec("Office 2");
  const int channel = open_with(fm1010_, printer, access_code::print);
  ASSERT_GE(channel, 0);
  const int n = 5;
  int st = 0;
  fm1210_(&channel, &n, "hello", &st);
  // The close runs the spooler, so PATH has to stay changed until it returns.
  EXPECT_EQ(close(channel), 0);
  ::setenv("PATH", path.c_str(), 1);
  ::unsetenv("KVTR_TMP_DIR");

  const std::string printed = read_file(log);
  EXPECT_EQ(printed.substr(0, 12), "-P\nOffice 2\n") << "one argument, no shell";
  EXPECT_NE(printed.find("hello\n"), std::string::npos);
  EXPECT_EQ(folder.names(), (std::vector<std::string>{"bin", "lpr.log"})) << "print file removed";
}

TEST_F(PlatformFiles, PrivateFilesAreNeverOpenedThroughALink) {
  const std::string victim = folder.write("victim", "keep me");
  std::filesystem::create_symlink(victim, folder.path("planted"));
  EXPECT_LT(ud_open_private(folder.path("planted")), 0);
  // A refusal is not enough: an open that truncated first and failed later would already have
  // emptied the file behind the link.
  EXPECT_EQ(folder.read("victim"), "keep me");

  const std::string own = folder.write("own", "old contents");
  const int fd = ud_open_private(own);
  ASSERT_GE(fd, 0);
  // The call returns a plain descriptor, which the caller has to close.
  posix::close(fd);
  EXPECT_EQ(folder.read("own"), "") << "a regular file of this user is emptied";
}

TEST(PosixShims, ModeBitsFollowTheAttributes) {
  // 0x816D is a regular file with mode 0555: attribute 0x01 takes away writing, and the extension,
  // in either case, grants execution. 0x41FF is a directory with 0777, recognised by attribute
  // 0x10 or by a root path, and 0x81B6 is a regular file with 0666.
  EXPECT_EQ(posix::attr_to_mode(0x01, "tool.EXE"), 0x816Du);
  EXPECT_EQ(posix::attr_to_mode(0, "C:\\"), 0x41FFu);
  EXPECT_EQ(posix::attr_to_mode(0, "notes.txt"), 0x81B6u);
  EXPECT_EQ(posix::attr_to_mode(0x10, "dir"), 0x41FFu);
}

TEST(PosixShims, StatusGivesTheModificationTimeAsCreationTime) {
  scratch_folder folder;
  const std::string path = folder.write("f", "abc");
  posix::file_status status;
  ASSERT_EQ(posix::filestat(path, status), 0);
  EXPECT_EQ(status.created, status.modified);
  EXPECT_EQ(status.size, 3u);
  EXPECT_EQ(posix::filestat(folder.path("missing"), status), -1);

  posix::directory listing = posix::opendir(folder.path());
  ASSERT_NE(listing, nullptr);
  std::vector<std::string> names;
  while (auto name = posix::readdir(*listing)) names.push_back(*name);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"..", "f"})) << "only \".\" is skipped";

  posix::utsname names_of_system;
  ASSERT_EQ(posix::uname(names_of_system), 0);
  EXPECT_LE(names_of_system.node.size(), 13u);

  std::tm fields{};
  // std::tm counts years from 1900 and months from 0, so March 2001 is 101 and 2 here, whereas
  // tm_to_time takes 2001 and 3.
  fields.tm_year = 2001 - 1900;
  fields.tm_mon = 2;
  fields.tm_mday = 4;
  fields.tm_hour = 5;
  fields.tm_min = 6;
  fields.tm_sec = 7;
  // -1 lets mktime work out whether summer time applies.
  fields.tm_isdst = -1;
  EXPECT_EQ(posix::tm_to_time(2001, 3, 4, 5, 6, 7), std::mktime(&fields)) << "local time";
}

TEST_F(PlatformFiles, OwnersDatesAndProtectionByName) {
  const std::string path = folder.write("p.dat", "abc");
  chmod(path.c_str(), 0600);
  struct stat raw {};
  ASSERT_EQ(stat(path.c_str(), &raw), 0);
  std::int64_t modified = 0;
  // The 2 selects the modification date, which is compared with what stat reports directly.
  EXPECT_EQ(udGetOSDate(path, 0, 2, modified), 0);
  EXPECT_EQ(modified, raw.st_mtime);
  // Starting at -1 shows that both zeros are written by the call.
  int group = -1, user = -1;
  EXPECT_EQ(udGetOwner(path, 0, group, user), 0);
  EXPECT_EQ(group, 0);
  EXPECT_EQ(user, 0);
  EXPECT_EQ(udModOwner(path, 0), cfi::invalid_request);
  // The blank makes the name invalid, and that is reported in preference to the refusal a valid
  // name gets.
  EXPECT_EQ(udModOwner("a b", 0), cfi::invalid_name);
  EXPECT_EQ(udCopy(), 2);

  // The third argument of udModProt holds the bits to add and the fourth the bits to remove: 0600
  // becomes 0640 and then 0600 again.
  const unsigned group_read = 0x0100;
  ASSERT_EQ(udModProt(path, 0, group_read, 0), 0);
  unsigned protection = 0;
  ASSERT_EQ(udGetProt(path, 0, protection), 0);
  EXPECT_EQ(udProtToMode(protection), 0640u);
  ASSERT_EQ(udModProt(path, 0, 0, group_read), 0);
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(PlatformFiles, TheUserNameAndTheSpecificationEngineByAddress) {
  udInit2();
  // The record goes in by address without a size, so its layout has to match what item 12 writes:
  // a 32-bit length and then the characters.
  struct {
    std::int32_t length;
    char text[16];
  } record{};
  ASSERT_EQ(udQuery(12, &record), 0);
  EXPECT_GT(record.length, 0) << "an i32 length and 16 characters";

  counted_spec same = make_spec(folder.path("part1"));
  counted_spec unused{};
  // Input and output are the same record, so the input must be fully used before the result is
  // stored. Success is any value from 0 up.
  EXPECT_GE(udSetSpec(&same, 2, spec_option::add_extension, &same, &unused), 0);
  EXPECT_EQ(spec_text(same), folder.path("part1.prt")) << "in and out may be one record";
}

}  // namespace
}  // namespace norvu::test
