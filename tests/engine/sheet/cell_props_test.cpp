/*
 * Checks the lists of ranges that carry cell attributes, together with the defaults and the
 * protection queries built on them. A range set later wins over earlier ones where they overlap,
 * and it removes those it covers entirely. Fixed cases pin down single rules, while two tests with
 * seeded random steps compare the engine with a slow but obvious model, so a failure repeats on
 * the next run.
 */
#include "engine/sheet/cell_props.h"

#include <algorithm>
#include <random>

#include "engine/sheet/cells.h"
#include "engine/sheet/settings.h"
#include "engine/sheet/sheet.h"
#include "support/sheet_fixture.h"

using namespace norvu;

namespace {

using test::at;
using test::range;

class Attributes : public test::sheet_fixture {
 protected:
  // Writes the ranges in list order, newest first, with a space after each, so a comparison checks
  // order as well as content.
  std::string list(attr_kind kind) {
    std::string text;
    for (const attr_node& node : attr_list_nodes(sheet, kind)) {
      text += range_to_text(node.range) + " ";
    }
    return text;
  }
};

TEST_F(Attributes, ReachCellsThatExistAndCellsToCome) {
  enter("A1", "1");
  const cell_attrs all{15,
                       7,
                       cell_font_style::bold_italic,
                       {63, 62},
                       cell_justification::automatic,
                       cell_protection::strongly_locked,
                       cell_format::dd_mm_yy,
                       15,
                       cell_wrap::on,
                       cell_underline::twice};
  for (const attr_kind kind : all_attr_kinds) {
    ASSERT_TRUE(cell_prop_set(sheet, range("A1..B2"), kind, attr_get(all, kind)));
  }
  EXPECT_FALSE(cell_prop_set(sheet, range("A1"), attr_kind::colors, {1, 64}));
  cell_set_number(sheet, at("B2"), 2);
  // Appending puts the range behind the existing ones, so the block A1..B2 keeps its font size and
  // only cells outside it, such as C3, get 2.
  cell_prop_append(sheet, range("A1..C3"), attr_kind::font_size, {2});

  // A1 existed before the attributes were set, B2 was stored afterwards and A2 never was, yet all
  // three must report the same.
  for (const char* cell : {"A1", "A2", "B2"}) EXPECT_EQ(cell_get_attributes(sheet, at(cell)), all);
  EXPECT_EQ(cell_get_attributes(sheet, at("C3")), cell_attrs{.font_size = 2});
}

TEST_F(Attributes, DefaultsFillWhatIsNotSet) {
  sheet_set_cell_default(sheet, attr_kind::format, {static_cast<int>(cell_format::fixed), 3});
  sheet_set_unprotected_colors(sheet, {10, 11});
  EXPECT_FALSE(sheet_set_cell_default(sheet, attr_kind::font_size, {0}));
  // The 9 is dropped because no format is set with it: format and places are filled in together
  // from the default.
  EXPECT_EQ(cell_attributes_apply_defaults(sheet, {.places = 9}).places, 3);
  EXPECT_EQ(cell_attributes_apply_defaults(sheet, {}).colors, (color_pair{2, 1}));
  sheet_set_protection(sheet, true);
  // The two colors are filled separately: 5 is kept, and the unset 0 becomes 11 from the
  // unprotected pair, which counts only once the sheet is protected.
  EXPECT_EQ(cell_attributes_apply_defaults(sheet, {.colors = {5, 0}}).colors, (color_pair{5, 11}));
}

TEST_F(Attributes, RangesFollowInsertedAndDeletedRows) {
  for (const char* block : {"C32767", "B5..B6", "A3..A6"}) {
    cell_prop_set(sheet, range(block), attr_kind::wrap, {2});
  }
  // Two rows inserted at 5 stretch A3..A6, which spans that row, and move B5..B6 down whole.
  // C32767 is pushed off the sheet and leaves the list.
  attr_lists_shift(sheet, sheet_axis::row, 5, 2);
  EXPECT_EQ(list(attr_kind::wrap), "A3..A8 B7..B8 ");
  attr_lists_shift(sheet, sheet_axis::row, 7, -2);
  EXPECT_EQ(list(attr_kind::wrap), "A3..A6 ");
}

TEST_F(Attributes, ListsAgreeWithAPlainListOfRangesOfEverySize) {
  std::mt19937 random{11};
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  std::vector<std::pair<packed_range, int>> model;

  for (int step = 0; step < 600; ++step) {
    const cell_address first{below(600) + 1, below(300)};
    const packed_range block =
        range_make_block(first, below(1 << below(14)) + 1, below(1 << below(10)) + 1);
    const int family = below(max_font_family) + 1;
    cell_prop_set(sheet, block, attr_kind::font_family, {family});
    // An older range goes only when the new block covers it whole. One covered in part stays,
    // hidden where they overlap, and the newest must therefore stand in front.
    std::erase_if(model, [&](const auto& node) { return block.contains(node.first); });
    model.insert(model.begin(), {block, family});

    const cell_address probe{below(700) + 1, below(350)};
    const auto hit =
        std::ranges::find_if(model, [&](auto node) { return node.first.contains(probe); });
    ASSERT_EQ(cell_get_attributes(sheet, probe).font_family, hit != model.end() ? hit->second : 0);
    // Lookups alone would not notice a covered range left behind, so the lengths are compared too.
    ASSERT_EQ(attr_list_nodes(sheet, attr_kind::font_family).size(), model.size());
  }
}

TEST_F(Attributes, ARangeIsProtectedExactlyWhenOneOfItsAddressesIs) {
  std::mt19937 random{3};
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  const auto any_block = [&] {
    return range_make_block({below(8) + 1, below(8)}, below(4) + 1, below(4) + 1);
  };

  for (int step = 0; step < 2000; ++step) {
    if (step % 100 == 0) sheet_set_cell_default(sheet, attr_kind::protection, {below(4)});
    // The value 1 is favoured so that blocks without any protected address turn up often enough to
    // test both answers.
    cell_prop_set(sheet, any_block(), attr_kind::protection, {below(2) == 0 ? 1 : below(4)});
    const cell_attrs own{.protection = static_cast<cell_protection>(below(2))};
    cell_set_number(sheet, any_block().first(), 1, &own);
    cell_remove(sheet, any_block().first());

    const packed_range block = any_block();
    bool expected = false;
    for (int row = block.first_row(); row <= block.last_row(); ++row) {
      for (int col = block.first_col(); col <= block.last_col(); ++col) {
        expected = expected || cell_protection_at(sheet, {row, col});
      }
    }
    ASSERT_EQ(range_is_protected(sheet, block), expected) << step;
  }
}

// The extent is the box around D4..E5 and B7. The value 2 adds nothing to it, and does not shrink
// it either although it covers D4..E5.
TEST_F(Attributes, TheUnprotectedExtentOnlyGrows) {
  cell_prop_set(sheet, range("D4..E5"), attr_kind::protection, {1});
  cell_prop_set(sheet, range("A1..Z9"), attr_kind::protection, {2});
  cell_prop_set(sheet, range("B7"), attr_kind::protection, {0});
  EXPECT_EQ(sheet_get_unprotected_extent(sheet), range("B4..E7"));
}

}  // namespace
