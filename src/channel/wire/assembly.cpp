/*
 * Joins packets numbered k of n into one message, which `take` hands over after the last has been
 * filed.
 */
#include "channel/wire/assembly.h"

#include <algorithm>

namespace norvu::inline channel {

con_assembly::outcome con_assembly::file(const con_packet& packet) {
  const int k = packet[con_byte::number];
  const int n = packet[con_byte::count];
  if (k == 0 || n == 0 || k > n) {
    clear();
    return outcome::dropped;
  }

  outcome filed = outcome::partial;
  if (k == 1) {
    // Tested before `clear`, which would make `pending` false.
    if (pending()) filed = outcome::overlap;
    clear();
    bytes_.reserve(static_cast<std::size_t>(n) * con_packet_size);
    count_ = n;
    expected_ = 1;
  } else if (!pending() || k != expected_ || n != count_) {
    clear();
    return outcome::dropped;
  }

  bytes_.insert(bytes_.end(), packet.begin(), packet.end());
  ++expected_;
  if (k == n) {
    complete_ = true;
    // A one-packet message that interrupts another returns `overlap`, so callers have to ask
    // `complete()` as well.
    return filed == outcome::overlap ? filed : outcome::complete;
  }
  return filed;
}

con_message con_assembly::take() {
  if (!complete_) return {};
  con_message message{std::move(bytes_)};
  // A moved-from buffer has no promised content, so it is emptied explicitly along with the
  // counters.
  clear();
  return message;
}

void con_assembly::clear() {
  bytes_.clear();
  expected_ = 0;
  count_ = 0;
  complete_ = false;
}

}  // namespace norvu::inline channel
