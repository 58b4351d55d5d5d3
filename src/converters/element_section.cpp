#include "converters/element_section.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "converters/console.h"
#include "converters/state.h"

namespace norvu::inline converters {

namespace {

constexpr line_format plain_lead{"(2i10,2a4)"};
constexpr line_format labelled_lead{"(i10,a5)"};
constexpr line_format long_lead{"(2i10,a4,i10)"};
constexpr line_format named_lead{"(2i10,a4)"};
constexpr line_format grid_point_values{"(3e15.7,2i10)"};

/// An untyped value of -1 stands for none; as a real it would be a NaN.
constexpr ut1_word absent_value = -1;

/// The table whose typed values come in groups of one size, whatever the element type.
constexpr int uniform_table = 4;
constexpr std::size_t uniform_group_size = 9;

struct element_layout {
  std::size_t lead_words;
  const line_format* lead;
  bool typed;
};

struct element_type_row {
  int type;
  std::size_t lead_words;
  const line_format* lead;
  std::size_t group_size;  ///< 0 when the values are untyped
};

/// The element types that have a layout of their own in tables 4 and 5.
constexpr std::array<element_type_row, 9> element_types{{
    {2, 1, &plain_lead, 10},
    {39, 4, &long_lead, 21},
    {54, 1, &plain_lead, 8},
    {64, 2, &labelled_lead, 17},
    {65, 2, &plain_lead, 0},
    {66, 2, &plain_lead, 0},
    {67, 4, &long_lead, 21},
    {68, 4, &long_lead, 21},
    {75, 2, &labelled_lead, 17},
}};

element_type_row find_element_type(int type) {
  const auto* row = std::ranges::find(element_types, type, &element_type_row::type);
  return row != element_types.end() ? *row : element_type_row{type, 1, &plain_lead, 0};
}

element_layout section_layout() {
  if (EXUT1.block_kind != fixed_block::none) {
    return {2, &plain_lead, EXUT1.block_kind == fixed_block::gpdt};
  }
  switch (EXUT1.table_code) {
    case 4:
    case 5: {
      const element_type_row row = find_element_type(EXUT1.element_type);
      return {row.lead_words, row.lead, row.group_size > 0};
    }
    case 1:
    case 2:
    case 3:
    case 7: return {2, &plain_lead, false};
    case 26: return {3, &named_lead, false};
    default: return {1, &plain_lead, false};
  }
}

/// Holds the records of a section until the last element that they have a part in has had its
/// lines, since a load knows their words no sooner.
class section_walk {
 public:
  explicit section_walk(typed_values_routine* typed_values) : typed_values_{typed_values} {
    words_.clear();
  }

  /// Converts a record of `length` words as far as its elements are whole, and the count after it.
  ut1_word convert_record(ut1_word length) {
    files_.check_length(length, words_.size() - converted_);
    words_.resize(words_.size() + length);
    files_.fetch(std::span{words_}.last(length));
    for (; words_.size() - converted_ >= element_size_; converted_ += element_size_) {
      convert_element();
    }

    ut1_word next = 0;
    files_.fetch({&next, 1});
    files_.lines(plain_lead, {&next, 1});
    held_.push_back({static_cast<std::size_t>(length), next});

    // An element that the section leaves incomplete gets no lines.
    if (next <= 0) converted_ = words_.size();
    deliver_finished_records();
    return next;
  }

 private:
  struct held_record {
    std::size_t length;
    ut1_word count_after;
  };

  void convert_element() {
    const auto element = std::span{words_}.subspan(converted_, element_size_);
    const std::size_t lead_words = std::min(layout_.lead_words, element_size_);
    files_.lines(*layout_.lead, element.first(lead_words));
    if (element_size_ == 1) return;

    if (layout_.typed) {
      const auto first = static_cast<int>(converted_ + lead_words + 1);
      const auto last = static_cast<int>(converted_ + element_size_);
      typed_values_(&first, &last);
    } else {
      const auto values = element.subspan(lead_words);
      std::ranges::replace(values, absent_value, 0);
      files_.lines(real_lines, values);
    }
  }

  void deliver_finished_records() {
    std::size_t delivered = 0;
    auto record = held_.begin();
    for (; record != held_.end() && delivered + record->length <= converted_; ++record) {
      files_.deliver(std::span{words_}.subspan(delivered, record->length));
      files_.deliver({&record->count_after, 1});
      delivered += record->length;
    }
    held_.erase(held_.begin(), record);
    words_.erase(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(delivered));
    converted_ -= delivered;
  }

  file_pair& files_ = *EXUT1.files;
  std::vector<ut1_word>& words_ = EXUT1.words;
  const std::size_t element_size_ = EXUT1.words_per_element;
  const element_layout layout_ = section_layout();
  typed_values_routine* typed_values_;

  std::vector<held_record> held_;
  std::size_t converted_ = 0;  ///< how many of the held words have had their lines
};

}  // namespace

void section_convert(int length, typed_values_routine* typed_values, announced_records announced) {
  console_word_counts(length, EXUT1.words_per_element);
  if (EXUT1.words_per_element < 1) {
    EXUT1.files->refuse(fmt::format("an element cannot have {} words", EXUT1.words_per_element));
  }

  section_walk walk{typed_values};
  while ((length = walk.convert_record(length)) > 0) {
    if (announced == announced_records::all) console_word_counts(length, EXUT1.words_per_element);
  }
}

void section_convert_typed_values(int first, int last) {
  file_pair& files = *EXUT1.files;
  auto values = std::span{EXUT1.words}.subspan(first - 1, last - first + 1);
  if (EXUT1.block_kind != fixed_block::none) return files.lines(grid_point_values, values);

  const std::size_t group_size = EXUT1.table_code == uniform_table
                                     ? uniform_group_size
                                     : find_element_type(EXUT1.element_type).group_size;
  for (; group_size > 0 && values.size() >= group_size; values = values.subspan(group_size)) {
    files.lines(integer_lines, values.first(1));
    files.lines(real_lines, values.subspan(1, group_size - 1));
  }
  files.without_lines(values);
}

}  // namespace norvu::inline converters
