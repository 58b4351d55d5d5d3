/*
 * Builds part files byte by byte and checks that header calls respect the layout, the writer's
 * byte order and the length limits. A part_file yields the bytes, the fixture stores them in the
 * scratch folder, and read_header fetches them as a record. Most tests change one field of a valid
 * header, so a failure points at that field. Writes are verified through the raw bytes or through
 * a second read, never by the status alone.
 */
#include <cstring>

#include "convlib/file/cfi_fixture.h"

namespace norvu::test {
namespace {

/// A part-file header as a big-endian machine (code 8) writes it.
struct part_file {
  // The length word equals the 304 bytes that bytes() lays out; the "body" behind them is not
  // counted.
  std::uint16_t length = 304;
  std::uint16_t release = 11;
  std::uint16_t machine = 8;
  std::uint16_t header_word = 0x1234;
  std::string text1 = "hello", text2 = "abc";
  std::uint16_t day = 20000, time = 7;
  // The two escapes are single bytes, so this is four letters plus two bytes, the six that bytes()
  // copies.
  const char* identification = "KVTR\1\2";

  // Each text is a count word followed by room for 132 characters: the first has its count at 32
  // and characters from 34 to 165, the second its count at 166 and characters from 168 to 299. The
  // date words follow at 300 and 302.
  std::string bytes() const {
    std::string out(304, '\0');
    // Stores the high byte first whatever the host's order is: 0x1234 at 30 gives 0x12 at 30 and
    // 0x34 at 31.
    const auto word = [&out](std::size_t at, std::uint16_t value) {
      out[at] = static_cast<char>(value >> 8);
      out[at + 1] = static_cast<char>(value & 0xFF);
    };
    word(0, length);
    std::memcpy(out.data() + 2, identification, 6);
    word(8, release);
    word(28, machine);
    word(30, header_word);
    word(32, static_cast<std::uint16_t>(text1.size()));
    text1.copy(out.data() + 34, text1.size());
    word(166, static_cast<std::uint16_t>(text2.size()));
    text2.copy(out.data() + 168, text2.size());
    word(300, day);
    word(302, time);
    return out + "body";
  }
};

class PartHeader : public FileInterface {
 protected:
  counted_spec write_part(const part_file& part, std::string_view name = "p.prt") {
    folder.write(name, part.bytes());
    return spec(name);
  }

  int read_header(const counted_spec& file, ud_hdr& header, int type = 2) {
    // Several request bits in one: 0xF4 includes 0x10, which the undated test uses alone, and
    // 0x20, with which the first text is written.
    const int request = 0xF4;
    int st = 0;
    fm1550_(&file, &type, &request, &header, &st);
    return st;
  }
};

TEST_F(PartHeader, ReadsEveryFieldOfABigEndianWriter) {
  const counted_spec file = write_part({});
  ud_hdr header{};
  ASSERT_EQ(read_header(file, header), 0);
  EXPECT_EQ(header.file_type, 2);
  EXPECT_EQ(header.machine, 4u) << "code 8 is entry 4";
  EXPECT_EQ(header.header_word, 0x1234u);
  EXPECT_EQ(std::string(header.text1.text, static_cast<std::size_t>(header.text1.length)), "hello");
  EXPECT_EQ(std::string(header.text2.text, static_cast<std::size_t>(header.text2.length)), "abc");
  EXPECT_EQ(header.dates[0].day, 20000);
  EXPECT_EQ(header.dates[0].time, 7);

  const int type = 2;
  int release = 0, st = 0;
  fm2400_(&file, &type, &release, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(release, 11);
}

TEST_F(PartHeader, RefusesWhatIsNoPartFileOrTooOld) {
  part_file foreign;
  foreign.identification = "ABCDEF";
  // The default release 11 passes because its word reads as 0x0B00, with a high byte of 11; a high
  // byte of 10 is already too old.
  part_file old_low, old_high, short_header, unknown_machine, long_text;
  old_low.release = 0x0A00;   // read as the word 0x000A
  old_high.release = 0x000A;  // read as 0x0A00, whose high byte is 10
  short_header.length = 268;
  // Both bytes are equal, so this code reads the same in either byte order and no swap can turn it
  // into a known one.
  unknown_machine.machine = 0x0303;
  // 140 characters from offset 34 run over the second count at 166, which is then written on top.
  // The case rests on the first count, 140, being above 132.
  long_text.text1 = std::string(140, 't');
  const struct {
    const part_file* part;
    int status;
  } cases[] = {{&foreign, cfi::not_a_part_file},         {&old_low, cfi::pre_v9_part_file},
               {&old_high, cfi::pre_v9_part_file},       {&short_header, cfi::not_a_part_file},
               {&unknown_machine, cfi::not_a_part_file}, {&long_text, cfi::parameter_too_big}};
  for (const auto& row : cases) {
    ud_hdr header{};
    EXPECT_EQ(read_header(write_part(*row.part), header), row.status);
  }
}

TEST_F(PartHeader, RewritesOneFieldInTheWritersByteOrder) {
  const counted_spec file = write_part({});
  const int type = 2, write = 1, read = 0;
  // The two bytes differ, so a word written in the wrong order would show up as 2, 1 in the file.
  std::int32_t word = 0x0102;
  int st = 0;
  fm1558_(&file, &type, &write, &word, &st);
  ASSERT_EQ(st, 0);
  const std::string bytes = folder.read("p.prt");
  EXPECT_EQ(bytes.substr(30, 2), std::string("\1\2", 2));
  // 304 header bytes plus the four of "body": the field is rewritten in place and what follows is
  // kept.
  EXPECT_EQ(bytes.size(), 308u);
  word = 0;
  fm1558_(&file, &type, &read, &word, &st);
  EXPECT_EQ(word, 0x0102);

  // The machine code can be read but not written, since it tells how to read the other words.
  std::int32_t machine = 7;
  fm1557_(&file, &type, &write, &machine, &st);
  EXPECT_EQ(st, cfi::invalid_request);
  EXPECT_EQ(folder.read("p.prt"), bytes) << "unchanged";

  const int wrong_type = 3;
  fm1558_(&file, &wrong_type, &read, &word, &st);
  EXPECT_EQ(st, cfi::invalid_request);
}

TEST_F(PartHeader, ChangesTextsThroughTheHeaderRecord) {
  const counted_spec file = write_part({});
  ud_hdr header{};
  // The second text of this record stays empty. Only bit 0x20 is passed, so the call must not copy
  // that empty text over "abc".
  counted_store(header.text1, "changed");
  const int type = 2, bits = 0x20;
  int st = 1;
  fm1551_(&file, &type, &bits, &header, &st);
  EXPECT_EQ(st, 0);
  ud_hdr back{};
  ASSERT_EQ(read_header(file, back), 0);
  EXPECT_EQ(std::string(back.text1.text, static_cast<std::size_t>(back.text1.length)), "changed");
  EXPECT_EQ(std::string(back.text2.text, static_cast<std::size_t>(back.text2.length)), "abc");
}

TEST_F(PartHeader, ReadsAndWritesEachTextByItself) {
  const counted_spec file = write_part({});
  const int type = 2, write = 1, read = 0;
  counted_spec text{};
  int st = 1;
  fm1559_(&file, &type, &read, &text, &st);
  EXPECT_EQ(st, 0);
  EXPECT_EQ(spec_text(text), "hello");
  fm1556_(&file, &type, &read, &text, &st);
  EXPECT_EQ(spec_text(text), "abc");

  // 11 characters replace 3. The new text still fits its own 132 characters, so nothing behind it
  // has to move.
  text = make_spec("second text");
  fm1556_(&file, &type, &write, &text, &st);
  EXPECT_EQ(st, 0);
  counted_spec back{};
  fm1556_(&file, &type, &read, &back, &st);
  EXPECT_EQ(spec_text(back), "second text");
  fm1559_(&file, &type, &read, &back, &st);
  EXPECT_EQ(spec_text(back), "hello") << "the other text stays";
}

TEST_F(PartHeader, ADayOfZeroLeavesTheCallersDate) {
  part_file undated;
  undated.day = 0;
  ud_hdr header{};
  const counted_spec file = write_part(undated);
  // Asks for the date alone. The record gets the file system's date first, and a part header with
  // day 0 must not overwrite it.
  const int type = 2, request = 0x10;
  int st = 0;
  fm1550_(&file, &type, &request, &header, &st);
  ASSERT_EQ(st, 0);
  EXPECT_NE(header.dates[0].day, 0) << "the file system's date stays";
}

TEST_F(PartHeader, AnOpenChannelAnswersMachineAndReleaseWhereItStands) {
  write_part({});
  const int channel = open_stream("p.prt", 101, 2);
  const int four = 4;
  int st = 0;
  char skipped[4];
  // Reading four bytes puts the channel at position 4. Release and machine lie at offsets 8 and
  // 28, so both queries have to look elsewhere in the file and then return to 4.
  fm1103_(&channel, &four, skipped, &st);
  std::int32_t machine = -1, release = -1;
  const int machine_item = 13, release_item = 14;
  fm1440_(&channel, &machine_item, &machine, &st);
  EXPECT_EQ(st, 0);
  fm1440_(&channel, &release_item, &release, &st);
  EXPECT_EQ(machine, 4);
  EXPECT_EQ(release, 11);
  int position = 0;
  fm1310a_(&channel, &position, &st);
  EXPECT_EQ(position, 4);
}

}  // namespace
}  // namespace norvu::test
