#pragma once

#include <optional>

#include "channel/wire/message.h"
#include "channel/wire/packet.h"

namespace norvu::inline channel {

/// The packets of one channel's message as they arrive. A packet that does not continue the
/// message in order is dropped, and so is the message it interrupts; only complete messages
/// leave.
class con_assembly {
 public:
  enum class outcome {
    partial,   ///< filed; more packets are due
    complete,  ///< `take` gives the message
    overlap,   ///< a first packet ended an unfinished message, and started the next; it may
               ///< also be complete
    dropped,   ///< not a packet that can be filed here
  };

  outcome file(const con_packet& packet);

  /// Part of a message has come.
  bool pending() const { return !bytes_.empty() && !complete_; }
  bool complete() const { return complete_; }
  /// The complete message; the assembly is empty afterwards.
  con_message take();
  void clear();

 private:
  byte_buffer bytes_;
  int expected_ = 0;  ///< k of the next packet
  int count_ = 0;     ///< n of the message
  bool complete_ = false;
};

}  // namespace norvu::inline channel
