#include "engine/base/bytes.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

using namespace norvu;

namespace {

TEST(Bytes, FieldsAreLittleEndianAndReadBack) {
  byte_writer out;
  out.u16(0).u32(0x01020304).f64(1.0).padded_text("ab", 3).terminated_text("c").u8(-2);
  EXPECT_EQ(byte_buffer(out.view().begin(), out.view().end()),
            (byte_buffer{0,   0,   4, 3,   2, 1,   0, 0, 0, 0, 0, 0, 0xF0, 0x3F,  //
                         'a', 'b', 0, 'c', 0, 0xFE}));

  byte_reader in{out.view()};
  EXPECT_EQ(in.i16(), 0);
  EXPECT_EQ(in.u32(), 0x01020304U);
  EXPECT_EQ(in.f64(), 1.0);
  EXPECT_EQ(in.padded_text(3), "ab");
  EXPECT_EQ(in.terminated_text(), "c");
  EXPECT_EQ(in.i8(), -2);
  EXPECT_TRUE(in.ok() && in.at_end());
}

TEST(Bytes, AReadPastTheEndFailsForGood) {
  byte_reader in{bytes_of("abc")};
  EXPECT_EQ(in.u32(), 0U);
  EXPECT_EQ(in.seek(0).u8(), 0);
  EXPECT_FALSE(in.ok());
}

TEST(Bytes, PacketFieldsKeepEveryBitAndStayInside) {
  std::array<std::uint8_t, 12> packet{};
  constexpr std::uint64_t nan_with_payload = 0x7FF8000012345678;
  msg_put_double(packet, 4, std::bit_cast<double>(nan_with_payload));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(msg_get_double(packet, 4)), nan_with_payload);
  EXPECT_EQ(msg_get_u32(packet, 4), 0x12345678U);
  EXPECT_EQ(msg_get_u16(packet, 11), 0);
  EXPECT_THROW(msg_put_u32(packet, 9, 0), std::out_of_range);
}

}  // namespace
