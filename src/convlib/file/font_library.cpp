// The check of the font library (file 10) for 8-bit fonts that the session's code set would
// need. It reports through the system log and standard output, and never stops the run.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "convlib/error/error.h"
#include "convlib/file/cfi.h"
#include "convlib/support/environment.h"
#include "convlib/support/text.h"

namespace norvu::inline convlib {

namespace {

constexpr int record_words = 512;
constexpr int record_bytes = 1024;
// Slot s keeps its font's record number at directory word 3 + 10 * s + 8: word 11 for slot 0 and
// word 141 for slot 13, both inside the 512-word record.
constexpr int first_slot_word = 3;
constexpr int slot_words = 10;
constexpr int slot_count = 14;
constexpr int slot_record_word = 8;
constexpr std::int16_t eight_bit_font = 135;
constexpr int access_read = 1;
constexpr int type_stream = 0;
constexpr int close_discard = 1;

/// Opens the font library for reading, or answers −1 after saying why not.
int open_font_library() {
  const char* name = ENV_translate_variable("KVTR_10_FILE");
  int channel = -1;
  if (!name) {
    lprintf("Error while translating KVTR_10_FILE variable \n");
  } else {
    counted_spec spec{};
    const std::size_t length = std::strlen(name);
    // A name longer than the specification can hold is not opened; the channel stays −1 and both
    // messages below are logged.
    if (length <= sizeof spec.text) {
      spec.length = static_cast<std::int32_t>(length);
      std::memcpy(spec.text, name, length);
      fm1000_(&spec, &access_read, &type_stream, &channel);
    }
    if (channel < 0) lprintf("Error while opening Font File (File #10) \n");
  }
  if (channel < 0) lprintf("Error Could not find the 10.kvf file \n");
  return channel;
}

// Seeks to a byte position, then reads `count` 16-bit words; false when either call answers a
// negative status.
bool read_words(int channel, std::int32_t position, int count, std::int16_t* words) {
  int status = 0;
  fm1311a_(&channel, &position, &status);
  if (status < 0) return false;
  fm1107_(&channel, &count, words, &status);
  return status >= 0;
}

/// The record numbers of the directory's fonts, the last slot read first.
std::vector<int> font_records(const std::int16_t* directory) {
  const int wanted = directory[1];
  std::vector<int> records;
  int slot = 0;
  // Word 1 of the directory tells how many fonts to expect; 0 or less gives an empty list. When
  // all 14 slots are used up first, the warning is given and the list stays shorter.
  while (static_cast<int>(records.size()) < wanted) {
    if (slot == slot_count) {
      const char* format =
          "WARNING: Font library should have had %d fonts, but only %d were defined\n";
      lprintf(format, wanted, static_cast<int>(records.size()));
      std::printf(format, wanted, static_cast<int>(records.size()));
      break;
    }
    const int record = directory[first_slot_word + slot * slot_words + slot_record_word];
    const bool last = slot == slot_count - 1;
    ++slot;
    // Slots with record 0 are passed over, but slot 13 is taken whatever it holds. Inserting in
    // front reverses the order: with 2 wanted and records 5, 0, 9 the list is {9, 5}.
    if (record != 0 || last) records.insert(records.begin(), record);
  }
  return records;
}

void warn_unsupported(const char* code_page) {
  if (ENV_translate_variable("KVTR_NO_CODESET_WARNING")) return;
  const char* rule = "************************************** \n";
  const char* format[] = {rule, "Eight Bit Codeset %s not supported \n ",
                          "Contact Technical Support to get this codeset supported. \n ", rule};
  for (const char* line : format) lprintf(line, code_page);
  for (const char* line : format) std::printf(line, code_page);
}

}  // namespace

// Reads the directory at byte 0, then the first word of each listed font record, and stops at the
// first 8-bit font met while the code set is unknown, so one call warns at most once.
void TEXT_cs_init_8bit() {
  const char* code_page = nullptr;
  int codeset = TEXT_cs_get_codeset(&code_page);
  int channel = open_font_library();
  if (channel < 0) return;
  std::vector<std::int16_t> directory(record_words);
  if (read_words(channel, 0, record_words, directory.data())) {
    for (const int record : font_records(directory.data())) {
      std::int16_t kind = 0;
      // Record numbers count 1024-byte records from the start of the file, so record 5 is read at
      // byte 5120.
      if (!read_words(channel, record * record_bytes, 1, &kind)) {
        lprintf("Error while reading font directory \n");
        break;
      }
      if (kind == eight_bit_font && codeset == codeset_unknown) {
        codeset = codeset_437;
        warn_unsupported(code_page);
        break;
      }
    }
  }
  int status = 0;
  fm1400_(&channel, &close_discard, &status);
}

}  // namespace norvu::inline convlib
