/*
 * Finds the text or the base of an error number, first among the library's own codes and then in
 * the blocks that modules have registered. The registrations are kept in the shared error_state
 * and searched in the order they were made.
 */
#include <string_view>

#include "convlib/error/error_state.h"

namespace norvu::inline convlib {

namespace {

constexpr error_message_row own_table[] = {
    {11, "Internal error: memory access violation"},
    {2, "Interrupt"},
    {8, "Floating point error"},
    {4, "Internal error: illegal instruction"},
    {8, "Internal error: floating point error"},
    {22, "Internal error: abort signal"},
    {65, "Internal error"},
    {66, "User abort"},
    {0, nullptr},
};

constexpr int own_first = 1;
constexpr int own_last = 66;

bool is_own_code(int code) {
  return code >= own_first && code <= own_last;
}

bool holds(const error_registration& entry, int code) {
  // Comparing the difference avoids forming base + count, which could overflow. With base 1135000
  // and count 5000, the last code held is 1139999.
  return code >= entry.base && code - entry.base < entry.count;
}

}  // namespace

void ERROR_register_decoder_fn(int base, int count, error_decoder decoder,
                               const error_message_row* table) {
  error_state& module = error_module();
  // A block that is too large is noted, yet registered all the same.
  if (count > error_block_size) {
    ERROR_note(__FILE__, __LINE__, "Module has registered %d error numbers, starting at %d", count,
               base);
  }
  if (module.decoders.empty()) module.decoders.reserve(20);
  module.decoders.push_back({base, count, decoder, table});
}

const char* ERROR_decode_in_table(int code, const error_message_row* table) {
  if (!table) return nullptr;
  for (const error_message_row* row = table; row->code != 0; ++row) {
    if (row->code == code) return row->text;
  }
  return nullptr;
}

const char* ERROR_decode(int code) {
  if (is_own_code(code)) return ERROR_decode_in_table(code, own_table);
  for (const error_registration& entry : error_module().decoders) {
    if (!holds(entry, code) || !entry.decoder) continue;
    // A decoder without a text for the code does not end the search, so a later entry that also
    // holds the code gets its turn.
    if (const char* text = entry.decoder(code, entry.table)) return text;
  }
  return nullptr;
}

int ERROR_ask_base(int code) {
  // The result 0 stands both for the library's own codes and for a code that no block holds.
  if (is_own_code(code)) return 0;
  for (const error_registration& entry : error_module().decoders) {
    if (holds(entry, code)) return entry.base;
  }
  return 0;
}

}  // namespace norvu::inline convlib
