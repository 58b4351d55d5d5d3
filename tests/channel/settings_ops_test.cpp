// A host reads and changes the sheet's settings, attributes and sizes.

#include "ops_fixture.h"

using namespace norvu;

namespace {

using namespace test::host_op;

using test::at;
using test::block;
using test::host_message;

class SettingsOps : public test::ops_fixture {};

// Byte 4 of recalc_opt is a mask: 2 offers the method in byte 6 and 8 offers the limit in byte 8.
// The answer gives the values now in force, which need not be the ones sent: method 0 goes out and
// 1 comes back.
TEST_F(SettingsOps, RecalculationSettingsKeepTheMethodThatHonoursThem) {
  connect();
  // A limit with the "as needed" method in force leaves the foreground method.
  const host_message limited = host->ask(host_message{recalc_opt}.u8(4, 2 | 8).u8(6, 0).u8(8, 5));
  EXPECT_EQ(limited.u8(6), 1U);
  EXPECT_EQ(limited.u8(8), 5U);

  // An empty mask changes nothing, so this only asks. The limit of 5 set through recalc_opt has to
  // show here too, since both messages work on one setting.
  const host_message asked = host->ask(host_message{sheet_defs}.u16(4, 0));
  EXPECT_EQ(asked.u16(8), 5U);
  EXPECT_EQ(asked.u8(14), 1U);  // automatic
  // Bit 0x40 offers the method in byte 14; 0 there turns automatic recalculation off.
  const host_message manual = host->ask(host_message{sheet_defs}.u16(4, 0x40).u8(14, 0));
  EXPECT_EQ(manual.u8(14), 0U);

  // A limit beyond the most is the most, as SheetDefs has it.
  EXPECT_EQ(host->ask(host_message{recalc_opt}.u8(4, 8).u8(8, 250)).u8(8), 100U);
}

TEST_F(SettingsOps, PageLengthsOutsideTheirLimitsAreRefused) {
  connect();
  host_message wide{ps_defs};
  // Two lengths are offered in one request. The 200 is refused and 8.5 stays in force, while the
  // 2.0 two packets further on is still taken: one bad value does not spoil its neighbours.
  wide.u16(4, 1 | 0x10).packet().f64(at(2, 4), 200.0).packet().packet().f64(at(4, 4), 2.0);
  const host_message page = host->ask(wide);
  EXPECT_EQ(page.size(), 4);
  EXPECT_DOUBLE_EQ(page.f64(at(2, 4)), 8.5);
  EXPECT_DOUBLE_EQ(page.f64(at(4, 4)), 2.0);

  const host_message fit = host->ask(host_message{ps_defs}.u16(4, 0x800).u8(15, 3));
  EXPECT_EQ(fit.u8(15), 0U);  // both directions are not a version-2 choice
}

TEST_F(SettingsOps, ColumnWidthsAreCutToTheWidestAndOnlyReportedWithoutApply) {
  auto& norvu = connect();
  // Columns 1 to 3 are to be 300 wide; byte 11 asks for the change to be applied and tells in the
  // answer whether it was.
  const host_message wide =
      host->ask(host_message{col_width}.u16(4, 1).u16(6, 3).u16(8, 300).u8(10, 0).u8(11, 1));
  EXPECT_EQ(wide.u16(8), 255U);
  EXPECT_EQ(wide.u8(11), 1U);
  // With byte 11 at zero the message is a question about column 3, so a last column beyond the
  // sheet does no harm.
  const host_message asked = host->ask(host_message{col_width}.u16(4, 3).u16(6, 9999).u8(11, 0));
  EXPECT_EQ(asked.u16(8), 255U);
  // The same kind of last column does stop a change: columns end at 4095, and the answer's byte 11
  // comes back as 0.
  const host_message off =
      host->ask(host_message{col_width}.u16(4, 1).u16(6, 5000).u16(8, 5).u8(11, 1));
  EXPECT_EQ(off.u8(11), 0U);
  const host_message rows =
      host->ask(host_message{row_height}.u16(4, 2).u16(6, 2).u16(8, 3).u8(10, 0).u8(11, 1));
  EXPECT_EQ(rows.u16(8), 3U);
  norvu.settle();
  EXPECT_EQ(norvu.take_error(), "");
}

TEST_F(SettingsOps, RangeAttributesAreSetAndReportedForTheFirstCell) {
  connect();
  host_message set{range_attr};
  // The block is B2..C3, as rows count from 1 and columns from 0. The answer must name B2, its
  // first cell.
  block(set, 4, 2, 1, 3, 2).u16(12, 4 | 0x100).u8(14, 0).u8(17, 2);
  set.packet().u8(at(2, 8), 2).u8(at(2, 9), 3);
  const host_message answer = host->ask(set);
  EXPECT_EQ(answer.size(), 2);
  EXPECT_EQ(answer.u16(4), 2U);
  EXPECT_EQ(answer.u16(6), 1U);
  EXPECT_EQ(answer.u8(17), 2U);
  EXPECT_EQ(answer.u8(at(2, 8)), 2U);
  EXPECT_EQ(answer.u8(at(2, 9)), 3U);

  // Byte 14 set to 1 asks for the defaults instead of the attributes of the cell named.
  host_message defaults{range_attr};
  block(defaults, 4, 9, 9, 9, 9).u16(12, 0).u8(14, 1);
  EXPECT_NE(host->ask(defaults).u8(15), 0U);

  host_message protect{set_protect};
  block(protect, 4, 1, 0, 1, 0).u8(12, 1);
  EXPECT_EQ(result_of(protect), 1U);
  host_message query{range_attr};
  block(query, 4, 1, 0, 1, 0);
  EXPECT_EQ(host->ask(query).u8(at(2, 5)), 0U);  // protected: not unprotected
}

TEST_F(SettingsOps, DefaultsRefuseValuesOutsideTheirLimits) {
  connect();
  const host_message cells =
      host->ask(host_message{v3_cell_defs}.u16(4, 1 | 8).u8(8, 99).u8(14, 200));
  EXPECT_EQ(cells.u8(8), 3U);
  EXPECT_EQ(cells.u8(14), 2U);

  host_message sheet{v3_sheet_defs};
  // A NaN fails every ordered comparison, so a check written as "below the least or above the
  // most" would let it in. The answer must still hold a usable positive number.
  sheet.u16(4, 1 | 8).u8(7, 99).packet().f64(at(2, 4), std::numeric_limits<double>::quiet_NaN());
  const host_message sheet_answer = host->ask(sheet);
  EXPECT_EQ(sheet_answer.u8(7), 5U);
  EXPECT_GT(sheet_answer.f64(at(2, 4)), 0.0);

  EXPECT_EQ(result_of(host_message{misc_opts}.u8(4, 1).u8(5, 0)), 1U);
}

TEST_F(SettingsOps, ColoursAreReadBySlotAndBadSlotsReadZero) {
  connect();
  host_message request{color_val};
  // Entries are five bytes apart, a slot and then its four-byte pixel. Slots 1 and 200 stand at 4
  // and 9, so the second pixel of the answer is at 10.
  request.u8(4, 0).u8(5, 2).u8(6, 0).packet().u8(at(2, 4), 1).u8(at(2, 9), 200);
  const host_message answer = host->ask(request);
  EXPECT_EQ(answer.code(), color_val);
  EXPECT_EQ(answer.size(), 1);
  EXPECT_EQ(answer.u32(10), 0U);

  // Byte 4 at 1 sets instead of reads; with a count of zero there is nothing to set and no answer
  // comes.
  host->send(host_message{color_val}.u8(4, 1).u8(5, 0));
  EXPECT_TRUE(host->quiet());
}

TEST_F(SettingsOps, ColoursAreSetByRedGreenAndBlue) {
  connect();
  host_message set{color_val};
  // Byte 6 chooses red, green and blue instead of a pixel. Green and blue are not written here and
  // count as zero.
  set.u8(4, 1).u8(5, 1).u8(6, 1).packet().u8(at(2, 4), 10).u16(at(2, 5), 0xFFFF);
  const host_message answer = host->ask(set);
  // Bounds are used instead of exact values because an X server gives the nearest colour it can
  // show.
  EXPECT_GT(answer.u16(5), 0xF000U);
  EXPECT_LT(answer.u16(7), 0x1000U);
  EXPECT_LT(answer.u16(9), 0x1000U);
}

TEST_F(SettingsOps, ABadCursorOrPixelFromAHostShowsNoError) {
  auto& norvu = connect();
  host->send(host_message{125}.u8(4, 1).u32(5, 0x7ffff0));
  host_message pixel{color_val};
  pixel.u8(4, 1).u8(5, 1).u8(6, 0).packet().u8(at(2, 4), 11).u32(at(2, 5), 0xfffffff0);
  host->ask(pixel);
  // X reports errors some time after the request that caused them, so both the host's messages and
  // the program must come to rest before an empty error text proves anything.
  host->barrier();
  norvu.settle();
  EXPECT_EQ(norvu.take_error(), "");
}

}  // namespace
