/*
 * Tests the numbered entries of the file interface, which take their arguments by address and
 * report through a status or a channel number. Negative values mean failure, zero or more means
 * success, and some entries use positive values to carry an answer such as a byte count. The
 * fixture sets the interface up before each test and closes the channels afterwards.
 * Specifications travel as counted texts, made with make_spec or spec and turned back with
 * spec_text for comparison. Results are checked in the scratch folder wherever an entry touches a
 * file.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "convlib/file/cfi_fixture.h"
#include "convlib/machine/machine.h"

namespace norvu::test {
namespace {

using FileEntries = FileInterface;

using rewrite_entry = void (*)(const counted_spec*, const int*, counted_spec*, int*);

// Compares the folders themselves, not their spelling, since a path may come back with links
// resolved. Both must exist.
bool same_folder(const std::string& a, const std::string& b) {
  return std::filesystem::equivalent(a, b);
}

// The entries in the table share one signature, so a single loop can run them all. Type 2 stands
// for the extension .prt: it is added when absent, kept when present, and dropped by fm1831_ and
// fm1850_, the latter also dropping the folder.
TEST_F(FileEntries, RewriteSpecificationsByType) {
  const std::string base = folder.path("part1");
  const struct {
    const char* name;
    rewrite_entry entry;
    std::string in;
    std::string out;
  } cases[] = {
      {"expand", fm1820_, base, base + ".prt"},
      {"expand, status 0", fm1821_, base, base + ".prt"},
      {"add the extension", fm1830_, base, base + ".prt"},
      {"keep an extension", fm1830_, base + ".prt", base + ".prt"},
      {"remove the extension", fm1831_, base + ".prt", base},
      {"simple name", fm1850_, base + ".prt", "part1"},
  };
  const int part_type = 2;
  for (const auto& c : cases) {
    const counted_spec in = make_spec(c.in);
    counted_spec out{};
    int st = 1;
    c.entry(&in, &part_type, &out, &st);
    EXPECT_GE(st, 0) << c.name;
    EXPECT_EQ(spec_text(out), c.out) << c.name;
  }
  // The loop accepts any status from 0 up; fm1821_ has to answer exactly 0.
  const counted_spec in = make_spec(base);
  counted_spec out{};
  int st = 1;
  fm1821_(&in, &part_type, &out, &st);
  EXPECT_EQ(st, 0);

  // The trap is armed for entry 1820 and disarmed again after one call, so that it does not stay
  // set for what follows.
  const int armed = 1820, trap_value = 0;
  fm1940_(&armed, &trap_value);
  fm1820_(&in, &part_type, &out, &st);
  EXPECT_EQ(spec_text(out), base + ".prt") << "this platform's trap hook lets the entry run";
  const int disarmed = 0;
  fm1940_(&disarmed, &trap_value);

  // Only the end of the result is compared, because the folder chosen for a utility depends on the
  // installation.
  const counted_spec utility = make_spec("tool");
  fm1840_(&utility, &part_type, &out, &st);
  EXPECT_GE(st, 0);
  EXPECT_TRUE(spec_text(out).ends_with("/tool.prt")) << spec_text(out);
  const counted_spec long_name = make_spec(std::string(cfi_name_capacity + 1, 'n'));
  fm1840_(&long_name, &part_type, &out, &st);
  EXPECT_EQ(st, cfi::name_out_of_range);

  // The length is overstated by hand while the text remains "x", so the entry has to refuse on the
  // count alone.
  counted_spec too_long = make_spec("x");
  too_long.length = cfi_spec_capacity + 1;
  fm1820_(&too_long, &part_type, &out, &st);
  EXPECT_EQ(st, cfi::spec_out_of_range);
}

// Merging puts the type's extension on the name, and splitting gives the name back with it,
// "name.prt" and not "name". A wildcard is an invalid name for fm1800_, while fm1802_ accepts it
// and answers 1 to say that one was found.
TEST_F(FileEntries, MergeSplitAndValidateNames) {
  const counted_spec directory = make_spec(folder.path());
  const counted_spec name = make_spec("name");
  const int part_type = 2, any_type = 0;
  counted_spec merged{};
  int st = 1;
  fm1860_(&directory, &part_type, &name, &merged, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(spec_text(merged), folder.path("name.prt"));

  counted_spec folder_out{}, name_out{};
  fm1861_(&merged, &part_type, &folder_out, &name_out, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(spec_text(name_out), "name.prt");
  EXPECT_TRUE(same_folder(spec_text(folder_out), folder.path()));

  const counted_spec long_name = make_spec(std::string(cfi_name_capacity + 1, 'n'));
  fm1860_(&directory, &part_type, &long_name, &merged, &st);
  EXPECT_EQ(st, cfi::name_out_of_range);

  const counted_spec wild = make_spec("a*.prt");
  fm1800_(&wild, &any_type, &st);
  EXPECT_EQ(st, cfi::invalid_name);
  fm1802_(&wild, &any_type, &st);
  EXPECT_EQ(st, 1) << "wildcards found";
  fm1801_(&directory, &any_type, &st);
  EXPECT_EQ(st, 0);
}

// A folder is recognised as such, and a file gets its type from its extension: p.prt gives 2.
// fm2361_ answers 0 for a file that exists and 1 for one that does not.
TEST_F(FileEntries, CreateFindAndTypeFiles) {
  const counted_spec sub = spec("sub");
  int st = 1;
  fm1530_(&sub, nullptr, &st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(std::filesystem::is_directory(folder.path("sub")));

  folder.write("p.prt", "x");
  const counted_spec part = spec("p.prt");
  const int any_type = 0;
  int found = -1;
  fm1810_(&sub, &any_type, &found, &st);
  EXPECT_EQ(found, directory_file_type);
  fm1810_(&part, &any_type, &found, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(found, 2) << "from the extension";

  fm2361_(&part, &st);
  EXPECT_EQ(st, 0);
  const counted_spec missing = spec("missing");
  fm2361_(&missing, &st);
  EXPECT_EQ(st, 1);
  fm1511_(&part, &any_type, &st);
  EXPECT_EQ(st, 0) << "purging versions does nothing here";
  EXPECT_TRUE(std::filesystem::exists(folder.path("p.prt")));
}

// The outputs start with values other than the expected ones, so an entry that wrote nothing would
// fail the check.
TEST_F(FileEntries, ServicesThisPlatformLacksAnswerTheirFixedStatus) {
  const counted_spec part = spec("p");
  const int type = 0, mode = 1;
  int st = 0, out = 0;
  fm1540_(&part, &type, &mode, &st);
  EXPECT_EQ(st, cfi::invalid_request);
  fm1541_(&part, &type, &st);
  EXPECT_EQ(st, cfi::invalid_request);
  fm1050_(nullptr, &st);
  EXPECT_EQ(st, cfi::invalid_request);
  fm2342_(nullptr, &st);
  EXPECT_EQ(st, cfi::operation_failed);
  fm2360_(nullptr, &out);
  EXPECT_EQ(out, 1);
  for (const int privilege_class : {-1, 16}) {
    int result = 1;
    fm1925_(&privilege_class, &result);
    EXPECT_EQ(result, 0) << privilege_class;
  }
}

// The default directory is a setting that outlives the test, so the old one is read first and put
// back at the end. If it cannot be read, ASSERT_EQ stops the test before anything is changed.
TEST_F(FileEntries, TheDefaultDirectoryCanBeSetAndReadBack) {
  const int default_dir = 1;
  counted_spec before{};
  int st = 1;
  fm1600_(&default_dir, &before, &st);
  ASSERT_EQ(st, 0);
  const counted_spec wanted = make_spec(folder.path());
  fm1610_(&default_dir, &wanted, &st);
  EXPECT_EQ(st, 0);
  counted_spec now{};
  fm1600_(&default_dir, &now, &st);
  EXPECT_TRUE(same_folder(spec_text(now), folder.path()));
  fm1610_(&default_dir, &before, &st);
  EXPECT_EQ(st, 0);
}

// The buffer has room for four characters and a final null, which the initial zeros provide.
std::string format_name(int index) {
  char name[5] = {};
  fm1873_(&index, name);
  return name;
}

TEST_F(FileEntries, MachineFormatNamesAndIndicesAgree) {
  EXPECT_EQ(format_name(64 + 7), format_name(7));
  EXPECT_EQ(format_name(mach_format_count), "????");
  const struct {
    const char* text;
    int index;
    int status;
  } cases[] = {{"ULT", 7, 0},
               {"DG", 9, 0},
               {"U", 1, 0},
               {"", 0, cfi::illegal_format},
               {"QQQ", 0, cfi::illegal_format}};
  for (const auto& c : cases) {
    const counted_spec text = make_spec(c.text);
    int found = -1, st = 1;
    fm1874_(&text, &found, &st);
    EXPECT_EQ(found, c.index) << c.text;
    EXPECT_EQ(st, c.status) << c.text;
  }
  // Several indices can share one name, and the lookup returns the first of them. Names are
  // therefore compared here, not indices.
  for (int index = 0; index < mach_format_count; ++index) {
    const counted_spec text = make_spec(format_name(index));
    int found = -1, st = 1;
    fm1874_(&text, &found, &st);
    EXPECT_EQ(format_name(found), format_name(index)) << "the first entry of that name";
  }
}

// A counted text is stored as a four-byte length followed by the text, filled with nulls to a
// multiple of four: "hello" takes 4 + 8 = 12 bytes.
TEST_F(FileEntries, CountedTextsKeepTheirLengthAndAreCutToTheCallersRoom) {
  const int channel = open_stream("counted", access_code::create);
  const counted_spec hello = make_spec("hello");
  int st = 1;
  fm1205_(&channel, &hello, &st);
  EXPECT_EQ(st, 0);
  ASSERT_EQ(close(channel), 0);
  const std::int32_t five = 5;
  EXPECT_EQ(folder.read("counted"),
            std::string(reinterpret_cast<const char*>(&five), 4) + std::string("hello\0\0\0", 8));

  int reading = open_stream("counted", access_code::read);
  counted_spec back{};
  fm1105_(&reading, &back, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(spec_text(back), "hello");
  // Going back to position 0 lets the same record be read a second time.
  const int start = 0;
  fm1311a_(&reading, &start, &st);
  // The caller states its room in the first four bytes, here 3, and the entry replaces that with
  // the number of characters delivered. "hello" is thus cut to "hel". The count is copied with
  // memcpy because a char array need not be aligned for an integer.
  char buffer[4 + 3] = {};
  const std::int32_t room = 3;
  std::memcpy(buffer, &room, sizeof room);
  fm1105a_(&reading, buffer, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(std::string(buffer + 4, 3), "hel");
  std::int32_t taken = 0;
  std::memcpy(&taken, buffer, sizeof taken);
  EXPECT_EQ(taken, 3);
  EXPECT_EQ(close(reading), 0);
}

// Blocks are numbered from 0 and hold 512 bytes, so writing 3 bytes to block 1 makes a file of
// 515. Writing answers 0, but reading answers the number of bytes read. With fm1040_ the caller
// names the channel type itself, and a stream then writes its bytes with nothing added.
TEST_F(FileEntries, BlockTwinsAndCallerTypedChannels) {
  const counted_spec file = spec("blocks");
  const int create = access_code::create, type = 0, block = 1, three = 3;
  int channel = 0, st = 1;
  fm1020_(&file, &create, &type, &channel);
  ASSERT_GE(channel, 0);
  fm1221_(&channel, &block, &three, "abc", &st);
  EXPECT_EQ(st, 0);
  char back[3] = {};
  fm1121_(&channel, &block, &three, back, &st);
  EXPECT_EQ(st, 3);
  EXPECT_EQ(std::string(back, 3), "abc");
  EXPECT_EQ(close(channel), 0);
  EXPECT_EQ(folder.read("blocks").size(), 512u + 3);

  const counted_spec typed = spec("typed");
  const int stream_type = static_cast<int>(channel_type::stream);
  ud_hdr header{};
  header.block_size = 512;
  int opened = 0;
  fm1040_(&typed, &create, &type, &stream_type, &header, &opened);
  ASSERT_GE(opened, 0);
  fm1203_(&opened, &three, "xyz", &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(close(opened), 0);
  EXPECT_EQ(folder.read("typed"), "xyz");
}

// fm1410_ closes the other channel but leaves the marked one open. The fixture ends with the same
// call, so the test has to close the marked channel itself.
TEST_F(FileEntries, AMarkedChannelOutlivesClosingAll) {
  const int marked = open_stream("marked", access_code::create);
  const int other = open_stream("other", access_code::create);
  int st = 1;
  fm1420_(&marked, &st);
  EXPECT_EQ(st, 0);
  fm1410_();
  const int one = 1;
  fm1203_(&marked, &one, "m", &st);
  EXPECT_EQ(st, 0) << "still open";
  fm1203_(&other, &one, "o", &st);
  EXPECT_EQ(st, cfi::not_open);
  EXPECT_EQ(close(marked), 0);
  EXPECT_EQ(folder.read("marked"), "m");
}

// The listing is a channel like the others: fm1060_ opens it, fm1161_ asks it for full paths, and
// the common close ends it.
TEST_F(FileEntries, AListingNamesItselfAndItsEntries) {
  folder.write("f", "");
  const counted_spec directory = make_spec(folder.path());
  const counted_spec none = make_spec("");
  const int options = 0;
  int listing = 0, st = 1;
  fm1060_(&directory, &options, nullptr, &none, &listing);
  ASSERT_GE(listing, 0);
  counted_spec out{};
  fm1161_(&listing, &none, &out, &st);
  EXPECT_GE(st, 0);
  EXPECT_TRUE(same_folder(spec_text(out), folder.path()));
  const counted_spec name = make_spec("f");
  fm1161_(&listing, &name, &out, &st);
  EXPECT_GE(st, 0);
  EXPECT_EQ(spec_text(out), folder.path("f"));
  EXPECT_EQ(close(listing), 0);
}

}  // namespace
}  // namespace norvu::test
