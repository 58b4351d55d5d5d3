/*
 * Converts the header record of an element group, whose line layout depends partly on words inside
 * the record itself. The record is fetched whole, its header words, values and texts pass through
 * `lines` in that order, and then it is delivered. Last, the parameters that the following data
 * section relies on are stored in EXUT1.
 */
#include "converters/element_header.h"

#include <array>

#include "converters/state.h"

namespace norvu::inline converters {

namespace {

constexpr std::size_t header_words = 10;
constexpr std::size_t value_words = 40;
// With 10 and 40 words before them, these 96 complete the 146 of the record; at sixteen to a line
// they take six lines.
constexpr std::size_t text_words = 3 * 32;

/// Indexes of the header words that have a meaning here.
enum header_word { approach = 0, table = 1, type = 2, step = 4, element_size = 9 };

/// A table code may have this added, which does not change the layout of its elements.
constexpr int table_variant = 1000;

// Sixteen columns hold any 32-bit integer, which takes at most eleven with its sign.
constexpr line_format wide_integer_lines{"(5i16)"};

/// Hands out the words of a record to one format after another.
class line_cursor {
 public:
  line_cursor(file_pair& files, std::span<ut1_word> words) : files_{files}, rest_{words} {}

  void convert(const line_format& format, std::size_t count) {
    files_.lines(format, rest_.first(count));
    rest_ = rest_.subspan(count);
  }

  void convert_rest(const line_format& format) { convert(format, rest_.size()); }

 private:
  file_pair& files_;
  std::span<ut1_word> rest_;
};

void convert_header_words(file_pair& files, std::span<ut1_word> header, header_context context) {
  line_cursor cursor{files, header};
  // These two words must pass first: in a load they are still zero until their line is read, and
  // the tests below depend on them.
  cursor.convert(integer_lines, 2);

  const bool element_table = header[table] == 4 || header[table] == 5;
  // The division keeps the tens, so codes 20 to 29 and 80 to 89 count as modal.
  const bool modal = header[approach] / 10 == 2 || header[approach] / 10 == 8;
  // The order decides: an energy block keeps its layout even in a transient file. Each format of
  // the first three branches covers exactly the eight words left.
  if (context.energy_block) {
    cursor.convert_rest("(e15.7,2i8,2a4,3i8)");
  } else if (context.transient_file && element_table) {
    cursor.convert_rest("(2i8,2e15.7,4i8)");
  } else if (context.transient_file) {
    cursor.convert_rest("(2i8,e15.7,5i8)");
  } else if (element_table || modal) {
    // Brings in the word at `step`, which the choice of the next format needs. Five words remain,
    // as two reals and three integers or as one real and four integers.
    cursor.convert("(3i8)", 3);
    if (modal && header[step] != 1) {
      cursor.convert_rest("(2e15.7,3i8)");
    } else {
      cursor.convert_rest("(e15.7,4i8)");
    }
  } else {
    cursor.convert_rest(integer_lines);
  }
}

void convert_values(file_pair& files, std::span<ut1_word> values, header_context context) {
  line_cursor cursor{files, values};
  if (context.energy_block) {
    cursor.convert("(i8,e15.7)", 2);
  } else if (context.transient_file) {
    cursor.convert(real_lines, 3);
  }
  cursor.convert_rest(wide_integer_lines);
}

}  // namespace

void element_header_convert(header_context context) {
  file_pair& files = *EXUT1.files;
  std::array<ut1_word, header_words + value_words + text_words> record{};
  const std::span<ut1_word> words{record};

  files.fetch(words);
  convert_header_words(files, words.first(header_words), context);
  convert_values(files, words.subspan(header_words, value_words), context);
  files.lines("(16a4)", words.last(text_words));
  files.deliver(words);

  EXUT1.words_per_element = record[element_size];
  // A code of 1004 becomes 4, while 5 stays 5.
  EXUT1.table_code = record[table] - (record[table] >= table_variant ? table_variant : 0);
  // In an energy block the word at this index is a real, so its bits are no element type.
  EXUT1.element_type = context.energy_block ? 0 : record[type];
}

}  // namespace norvu::inline converters
