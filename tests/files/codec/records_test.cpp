#include "files/codec/records.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/lotus/wks_records.h"

using namespace norvu;

namespace {

byte_writer record(std::uint16_t type, std::size_t length, std::size_t body_bytes) {
  byte_writer out;
  out.u16(type).u16(length).zeros(body_bytes);
  return out;
}

struct walk {
  std::vector<std::uint16_t> types;
  bool broken = false;
  std::size_t position = 0;
};

walk walk_records(const byte_writer& file, const record_format& format) {
  record_stream records{file.view(), format};
  walk result;
  while (const std::optional<codec_record> each = records.next())
    result.types.push_back(each->type);
  result.broken = records.broken();
  result.position = records.position();
  return result;
}

// Both kinds of file go through one reader; what sets them apart is their limit and whether they
// end with a record of their own.
TEST(RecordStream, EachFormatKeepsItsLimitAndItsEnd) {
  const auto largest = [](std::uint16_t type, std::size_t length) {
    return record(type, length, length);
  };
  byte_writer wks_at_limit = largest(15, 2063);
  wks_at_limit.bytes(record(1, 0, 0).view());
  byte_writer wks_over = largest(15, 2064);
  wks_over.bytes(record(1, 0, 0).view());
  const byte_writer codec_at_limit = largest(15, 2080);
  const byte_writer codec_over = largest(15, 2081);

  EXPECT_EQ(walk_records(wks_at_limit, wks_records).types, std::vector<std::uint16_t>{15});
  EXPECT_FALSE(walk_records(wks_at_limit, wks_records).broken);
  EXPECT_TRUE(walk_records(wks_over, wks_records).broken);
  EXPECT_EQ(walk_records(wks_over, codec_records).types, (std::vector<std::uint16_t>{15, 1}));
  EXPECT_FALSE(walk_records(codec_at_limit, codec_records).broken);
  EXPECT_TRUE(walk_records(codec_over, codec_records).broken);
}

TEST(RecordStream, TheEndRecordEndsTheFileOnceItsHeaderIsRead) {
  byte_writer file = record(15, 2, 2);
  file.bytes(record(1, 4, 1).view());  // EOF whose body is cut short
  file.bytes(record(15, 0, 0).view());
  const walk wks = walk_records(file, wks_records);
  EXPECT_EQ(wks.types, std::vector<std::uint16_t>{15});
  EXPECT_FALSE(wks.broken);
  EXPECT_EQ(wks.position, 10u);  // the header of EOF, not its body

  // The same bytes in a format without an end record: the short body breaks the file.
  EXPECT_TRUE(walk_records(file, codec_records).broken);
}

TEST(RecordStream, AFileThatStopsBetweenRecordsIsWholeOnlyWithoutAnEndRecord) {
  const byte_writer file = record(15, 2, 2);
  EXPECT_TRUE(walk_records(file, wks_records).broken);
  EXPECT_FALSE(walk_records(file, codec_records).broken);
  EXPECT_EQ(walk_records(file, codec_records).types, std::vector<std::uint16_t>{15});

  byte_writer cut_header = record(15, 2, 2);
  cut_header.u8(3);
  EXPECT_TRUE(walk_records(cut_header, codec_records).broken);
}

}  // namespace
