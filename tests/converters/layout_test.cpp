/*
 * Checks the exact text that the dump writes and that the load gives the same binary back. Words
 * and lines are spelt by the same letters, so a case shows a layout at a glance: spelt makes the
 * binary words, lines the expected text. Most checks look for a part of the coded file after a
 * round trip, so a fault in either direction shows. The tests cover the dialogue, headers,
 * elements, records that split elements, several logical files and exchange with a Fortran
 * program.
 */
#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "converters/converter_fixture.h"

using namespace norvu;

namespace {

using test::real_word;
using test::words;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Words spelt by their kinds: i gives 7, e gives 1.5 and a gives "TEXT".
words spelt(std::string_view kinds) {
  words result;
  for (const char kind : kinds) {
    result.push_back(kind == 'i'   ? 7
                     : kind == 'e' ? real_word(1.5F)
                                   : test::text_words("TEXT", 1)[0]);
  }
  return result;
}

/// Lines spelt by their fields: those of `spelt` in I10, I8 (j), I16 (w), E15.7 and A4.
std::string lines(std::string_view fields) {
  std::string text;
  for (const char field : fields) {
    switch (field) {
      case 'i': text += "         7"; break;
      case 'j': text += "       7"; break;
      case 'w': text += "               7"; break;
      case 'e': text += "   .1500000E+01"; break;
      case 'a': text += "TEXT"; break;
      // Newlines, blanks and digits stand for themselves.
      default: text += field;
    }
  }
  return text;
}

// Right-aligned in ten columns, as the coded file has its counts; longer numbers don't fit.
std::string count_line(int count) {
  const std::string digits = std::to_string(count);
  return std::string(10 - digits.size(), ' ') + digits + "\n";
}

// The tenth word holds the element size; the builder adds the zeros and the title.
words header_of(int table, int type, std::size_t element_size) {
  return {11, table, type, 0, 0, 0, 0, 0, 0, static_cast<int>(element_size)};
}

TEST_F(Converters, DumpsTheExampleAndLoadsItBack) {
  const std::string coded =
      round_trip(test::read_file(test::source_path("data/examples/plate.ut1")));
  EXPECT_EQ(coded, test::read_file(test::source_path("data/examples/plate.txt")));
}

TEST_F(Converters, HoldTheirDialogue) {
  const test::program_result dumped = dump(fixed_block("GPL", {{10, 20, 30}}));
  EXPECT_EQ(dumped.status, 0);
  EXPECT_EQ(dumped.output,
            " ***************************************\n"
            " *                                     *\n"
            " *             RCDUMP - VMS            *\n"
            " *             JUNE 1, 1986            *\n"
            " *                                     *\n"
            " *   CONVERTS BINARY UT1 FILE TO BCD   *\n"
            " *                                     *\n"
            " ***************************************\n"
            "     \n"
            " ENTER UT1 FILE NAME: \n"
            " ENTER CODED FILE NAME: \n"
            " ENTER NUMBER OF FILES: \n"
            " IS FILE  1 TRANSIENT?\n"
            " 1=YES,0=NO : \n"
            "      \n"
            " DATA BLOCK NAME= GPL     \n"
            " TOTAL WORDS=          3   WORDS/ELEMENT=     1\n");
  EXPECT_THAT(folder.read("a.txt"), StartsWith("         3\n  6  1 86\n         2\nTEST    \n"));
  EXPECT_THAT(folder.read("a.txt"), EndsWith("         0\n      -999\n"));

  EXPECT_THAT(load(folder.read("a.txt")).output,
              HasSubstr(" ENTER CODED FILE NAME: \n ENTER NEW UT1 FILE NAME: \n"));

  // A name is cut to 20 characters. The empty answer for the number of files, with no flag after
  // it, leads to the same coded file as the answers 1 and 0.
  EXPECT_EQ(run("rcdump", "a.ut1\n12345678901234567890123\n\n").status, 0);
  EXPECT_EQ(folder.read("12345678901234567890"), folder.read("a.txt"));

  // The last answer needs no newline.
  EXPECT_EQ(run("rcdump", "a.ut1\nc.txt\n 1\n 0").status, 0);
  EXPECT_EQ(folder.read("c.txt"), folder.read("a.txt"));
}

// Built from bare counts, because the builder's start_file writes neither empty records nor titles
// of more than one record. A line takes seven words, so eight words fill one line and start
// another.
TEST_F(Converters, FollowTitleChainsAndEmptyRecords) {
  test::ut1_builder file;
  file.counts({0}).record({}).counts({8}).record(spelt("aaaaaaaa")).counts({1}).record(spelt("a"));
  file.counts({0, 0, 0}).record({}).counts({0, 8}).record(spelt("iiiiiiii"));
  file.counts({0, 0, 0, 9}).record(spelt("aaiiiiiaa")).counts({0}).end_block().counts({0, -3, 4});

  const std::string coded = round_trip(file.bytes());
  EXPECT_THAT(coded, StartsWith(lines("         0\n\n         8\naaaaaaa\na\n         1\na\n")));
  EXPECT_THAT(coded, HasSubstr(lines("iiiiiii\ni\n")));
  EXPECT_THAT(coded, HasSubstr(lines("aajjjjj\naa\n")));
}

TEST_F(Converters, LayOutElementHeaders) {
  const struct {
    const char* block;
    bool transient;
    int approach, table;
    const char *kinds, *header_lines, *value_lines;
  } cases[] = {
      {"OES1", false, 11, 1, "iiiiiiiiiii", "iiiiiii\ni\n", "www "},
      {"OES1", false, 11, 1005, "iiiiiiiiiii", "iiiiiii\ni\n", "www "},
      {"OES1", false, 11, 4, "iiieiiiiiii", "jjj\nejjjj\n", "www "},
      {"OES1", false, 21, 5, "iiieeiiiiii", "jjj\neejjj\n", "www "},
      {"OES1", false, 89, 1, "iiieeiiiiii", "jjj\neejjj\n", "www "},
      {"OES1", true, 21, 5, "iieeiiiieee", "jjeejjjj\n", "eee\n"},
      {"OES1", true, 21, 1, "iieiiiiieee", "jjejjjjj\n", "eee\n"},
      {"ONRGY1", true, 21, 5, "eiiaaiiiiei", "ejjaajjj\n", "je\nw "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kinds);
    answers = c.transient ? " 1\n 1\n" : " 1\n 0\n";
    words header = spelt(c.kinds);
    // The kinds begin at the third word, after the approach and the table.
    header.insert(header.begin(), {c.approach, c.table});
    const std::string coded = round_trip(general_block(header, {{}}, c.block));
    EXPECT_THAT(coded,
                HasSubstr(count_line(c.table) + lines(c.header_lines) + lines(c.value_lines)));
    // The title is written in lines of 16 words, or 64 characters: "TITLE" and 59 blanks.
    EXPECT_THAT(coded, HasSubstr("TITLE" + std::string(59, ' ') + "\n"));
  }

  answers = " 1\n 0\n";
  // With 1 as the fifth word only the sixth is a real; in the case of approach 89, with 7 there,
  // the seventh is one too.
  EXPECT_THAT(round_trip(general_block({21, 1, 7, 7, 1, real_word(1.5F), 7, 7, 7, 7}, {{}})),
              HasSubstr(lines("jj       1\nejjjj\n")));
}

TEST_F(Converters, LayOutElements) {
  // The names give the number of words: 1 + 3 + 3 + 2 is nine.
  const std::string nine = "i\neee\neee\nee\n";
  const std::string seventeen = "i\neee\neee\neee\neee\neee\ne\n";
  const std::string twenty_one = "i\neee\neee\neee\neee\neee\neee\nee\n";
  // The fields hold the expected line breaks and blanks as well. The two cases of table 26 differ
  // only in the element size, 5 and 2 words, which decides the layout there.
  const struct {
    int table, type;
    std::string fields;
  } cases[] = {
      {1, 0, "ii\neee\ne\n"},
      {1002, 0, "ii\ne\n"},
      {3, 0, "ii\n\n"},
      {7, 0, "i\n"},
      {26, 0, "iia\nee\n"},
      {26, 0, "ii\n\n"},
      {10, 2, "i\nee\n"},
      {5, 33, "i\neee\n"},
      {5, 65, "ii\nee\n"},
      {4, 66, "ii\nee\n"},
      {5, 2, "i\ni\neee\neee\neee\ni\neee\neee\neee\n"},
      {5, 54, "i\ni\neee\neee\ne\n"},
      {5, 64, "i a\n" + seventeen + seventeen},
      {1005, 75, "i a\n" + seventeen},
      {5, 39, "iiai\n" + twenty_one},
      {5, 67, "iiai\n" + twenty_one},
      {5, 68, "iiai\n" + twenty_one},
      {4, 68, "iiai\n" + nine + nine},
      {4, 2, "i\n" + nine},
  };
  // Elements look the same with either flag; only the headers differ.
  for (const bool transient : {false, true}) {
    answers = transient ? " 1\n 1\n" : " 1\n 0\n";
    test::ut1_builder file;
    file.start_file().start_block("OES1");
    std::vector<std::string> expected;
    for (const auto& c : cases) {
      std::string kinds = c.fields;
      // What remains are the kinds of the words, and their number is the element size.
      std::erase_if(kinds, [](char kind) { return kind == '\n' || kind == ' '; });
      // Two elements in a record show that the layout starts afresh with the second.
      file.group(header_of(c.table, c.type, kinds.size()), {spelt(kinds + kinds)});
      expected.push_back(count_line(2 * static_cast<int>(kinds.size())) +
                         lines(c.fields + c.fields) + count_line(-5));
    }
    const std::string coded = round_trip(file.end_block().end_file().bytes());
    for (const std::string& section : expected) EXPECT_THAT(coded, HasSubstr(section));
  }

  EXPECT_THAT(round_trip(fixed_block("CSTM", {spelt("iieeeeeeeeeeee")})),
              HasSubstr(lines("\nii\neee\neee\neee\neee\n")));
}

// Elements have 7 words. The first record has 20, so two elements are written after its count and
// 6 words wait. With the 8 of the next record they make 14, two more elements. The load has to
// undo this: it meets the count 20 with only 14 words below it and takes the other 6 from the
// lines after the next count.
TEST_F(Converters, CarryAnElementIntoTheNextRecord) {
  const std::string coded =
      round_trip(fixed_block("GPDT", {spelt("iieeeiiiieeeiiiieeei"), spelt("iiieeeii")}));
  const std::string two = lines("ii\neeeii\nii\neeeii\n");
  EXPECT_THAT(coded, HasSubstr(count_line(20) + two + count_line(8) + two + count_line(-5)));
  EXPECT_THAT(load(coded).output, EndsWith(" TOTAL WORDS=         20   WORDS/ELEMENT=     7\n"
                                           " TOTAL WORDS=          8   WORDS/ELEMENT=     7\n"));
}

TEST_F(Converters, CarryElementsOverAnyNumberOfRecords) {
  std::vector<words> records;
  int next = 1;
  // The lengths add up to 70, five elements of 14 words. The first four records hold 10 words, too
  // few for one element, and the record of 30 then completes two and leaves 12 over.
  for (const int length : {3, 2, 1, 4, 30, 1, 1, 13, 1, 14}) {
    words& record = records.emplace_back(length);
    // Distinct numbers make a lost or misplaced word visible.
    std::iota(record.begin(), record.end(), next);
    next += length;
  }
  // In the positions of reals these small integers are denormals.
  round_trip(fixed_block("CSTM", records));
}

TEST_F(Converters, LoadZerosForAnAbsentValueAndAnIncompleteLastElement) {
  // As a real, -1 marks an absent value, unlike the -2 that the dump refuses. The third word
  // starts an element of two words that is never completed. Both come back as 0, while the count
  // of 3 is kept.
  ASSERT_EQ(dump(general_block(header_of(10, 0, 2), {{1, -1, 2}})).status, 0);
  ASSERT_EQ(load(folder.read("a.txt")).status, 0);
  EXPECT_EQ(folder.read("b.ut1"), general_block(header_of(10, 0, 2), {{1, 0, 0}}));
}

TEST_F(Converters, GiveEachLogicalFileItsOwnFlagAndMarker) {
  answers = " 2\n 0\n 1\n";
  const std::string first = general_block({11, 1, 7, 7, 7, 7, 7, 7, 7, 7}, {{}});
  const std::string second = general_block({11, 1, 7, 7, real_word(1.5F), 7, 7, 7, 7, 7}, {{}});
  const std::string coded = round_trip(first + second);

  // The end marker of the first file, followed by the date's count of the second, is where the two
  // meet.
  const std::size_t marker = coded.find("      -999\n         3\n");
  EXPECT_THAT(coded.substr(0, marker), HasSubstr(lines("iiiiiii\ni\n")));
  EXPECT_THAT(coded.substr(marker), HasSubstr(lines("jjejjjjj\n")));

  // The load does without the very last marker.
  EXPECT_EQ(load(coded.substr(0, coded.rfind("      -999"))).status, 0);
  EXPECT_EQ(folder.read("b.ut1"), first + second);

  answers = " 1\n 0\n";
  const auto lines_before = std::count(coded.begin(), coded.begin() + marker, '\n');
  // The marker stands on the line after those counted, and the first line left out is the next,
  // hence + 2. The first file is still written in full.
  EXPECT_THAT(load(coded), IsRefusedWith(fmt::format("line {}: data lost: the lines after the last "
                                                     "logical file are left out",
                                                     lines_before + 2)));
  EXPECT_EQ(folder.read("b.ut1"), first);
}

TEST_F(Converters, ShareTheBinaryFormWithFortranPrograms) {
  const auto run_here = [&](std::vector<std::string> command) {
    // The commands run in the scratch folder, where the compiler leaves the peer.
    const test::program_result result = test::run_program({std::move(command), folder.path()});
    EXPECT_EQ(result.status, 0) << result.errors;
    return result.output;
  };
  run_here({"gfortran", test::source_path("tests/converters/peer.f90"), "-o", "peer"});
  run_here({"./peer", "write", "peer.ut1"});
  // The second point stands after the count of 4, since only that record completes it.
  const std::string second_point =
      "         8         8\n   .2500000E+01   .2500000E+01   .2500000E+01         8         8\n";
  EXPECT_THAT(round_trip(folder.read("peer.ut1")),
              HasSubstr(lines("ii\neeeii\n") + count_line(4) + second_point));
  EXPECT_EQ(run_here({"./peer", "read", "b.ut1"}), "7 7 1.5 1.5 1.5 7 7\n8 8 2.5 2.5 2.5 8 8\n");
}

}  // namespace
