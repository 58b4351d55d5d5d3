/*
 * Walks the record stream by its own counts, with each read through EXUT1.files also converting
 * what it reads. A logical file is a date, titles and data blocks, and a block is a start followed
 * by sections up to a zero count. The block's name decides which layout classify_block leaves in
 * EXUT1 before the section routine is called.
 */
#include "converters/record_walk.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "converters/console.h"
#include "converters/element_header.h"
#include "converters/state.h"
#include "convlib/error/floating_point.h"
#include "convlib/support/word_utilities.h"

namespace norvu::inline converters {

namespace {

constexpr int block_name_length = 8;

struct fixed_block_row {
  const char* name;
  fixed_block kind;
  int words_per_element;
};

// The names carry their padding because same_name compares all eight characters.
constexpr std::array<fixed_block_row, 3> fixed_blocks{{
    {"CSTM    ", fixed_block::cstm, 14},
    {"GPDT    ", fixed_block::gpdt, 7},
    {"GPL     ", fixed_block::gpl, 1},
}};

constexpr const char* energy_block_name = "ONRGY1  ";

bool same_name(const std::string& name, const char* other) {
  constexpr int first = 1;
  return cmbyt_(&block_name_length, name.data(), &first, other, &first) == 0;
}

/// Converts `n` counts and returns the last.
ut1_word convert_counts(int n) {
  ut1_word last = 0;
  for (int i = 0; i < n; ++i) last = EXUT1.files->count();
  return last;
}

std::vector<ut1_word> convert_record(const line_format& format, ut1_word length) {
  // The length comes from the input, so it is checked before it sizes the vector.
  EXUT1.files->check_length(length);
  std::vector<ut1_word> words(length);
  EXUT1.files->record(format, words);
  return words;
}

void convert_date_and_titles() {
  convert_record("(3i3)", convert_counts(1));
  ut1_word title_length = convert_counts(1);
  // The first title record is converted whatever its count; only the counts after it can end the
  // loop.
  do {
    convert_record("(7a4)", title_length);
    title_length = convert_counts(1);
  } while (title_length > 0);
}

/// Converts a data block up to its first element group, and returns its name.
std::string convert_block_start(ut1_word name_length) {
  convert_record("(2a4)", name_length);
  convert_record(integer_lines, convert_counts(2));
  const std::vector<ut1_word> header = convert_record("(2a4,5i8)", convert_counts(4));

  std::string name(block_name_length, ' ');
  // A short header must not be read past its end: one word gives min(8, 4) = 4 characters, and the
  // rest of the name stays blank.
  std::copy_n(reinterpret_cast<const char*>(header.data()),
              std::min(name.size(), header.size() * sizeof(ut1_word)), name.begin());
  console_line("     ");
  console_line("DATA BLOCK NAME= " + name);

  // The value is not needed here, but the count has to be converted to keep the walk in step.
  convert_counts(1);
  return name;
}

void classify_block(const std::string& name) {
  EXUT1.block_kind = fixed_block::none;
  // The codes of the block before are cleared, while words_per_element changes only when a row
  // matches.
  EXUT1.table_code = 0;
  EXUT1.element_type = 0;
  for (const fixed_block_row& row : fixed_blocks) {
    if (!same_name(name, row.name)) continue;
    EXUT1.block_kind = row.kind;
    EXUT1.words_per_element = row.words_per_element;
  }
}

void convert_block(ut1_word name_length, bool transient, section_routine* section) {
  const std::string name = convert_block_start(name_length);
  classify_block(name);

  // The last of the three counts is the length, and zero ends the block. Without a fixed layout an
  // element header comes first, and the last of four more counts replaces the length.
  for (ut1_word length = 0; (length = convert_counts(3)) != 0;) {
    if (EXUT1.block_kind == fixed_block::none) {
      element_header_convert({transient, same_name(name, energy_block_name)});
      length = convert_counts(4);
    }
    section(&length);
  }
}

void convert_logical_file(bool transient, bool last, section_routine* section) {
  convert_date_and_titles();

  std::optional<ut1_word> count = convert_counts(2);
  // An empty optional compares as less than any number, so the loop ends at the end of the logical
  // file as well as at a zero count. After a zero, counts are read on until there is none.
  do {
    convert_block(*count, transient, section);
    count = EXUT1.files->count_or_end(false);
  } while (count > 0);

  while (count) count = EXUT1.files->count_or_end(!last);
}

}  // namespace

void records_convert(const std::vector<bool>& transient, section_routine* section) {
  // Words in real positions may hold any bits, and the runtime's start-up lets invalid
  // operations, overflows and denormal operands trap. Masked, libf2c's conversions give a
  // denormal, an infinity or a NaN instead, which the files check.
  const fpe_traps_masked masked;
  const std::size_t files = std::max<std::size_t>(transient.size(), 1);
  for (std::size_t i = 0; i < files; ++i) {
    convert_logical_file(!transient.empty() && transient[i], i + 1 == files, section);
  }
}

}  // namespace norvu::inline converters
