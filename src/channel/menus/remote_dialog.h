#pragma once

// The one-line prompt that a host puts before the user. One can be pending at a time; every way
// of ending it answers the host, and a hidden answer does not stay in the field.

#include <cstdint>
#include <string>

namespace norvu::inline ui {
struct sheet_window;
}  // namespace norvu::inline ui

namespace norvu::inline channel {

struct remote_question {
  std::string prompt;
  std::string answer;  ///< the default
  std::uint32_t tag = 0;
  /// False draws the answer in the field's background colour.
  bool echo = true;
};

/// Shows the prompt, or answers DialogAck kind 0 at once while another is pending.
void remote_dialog_show(sheet_window& window, int channel, const remote_question& question);

/// The channel of the pending prompt; 0 when none.
int remote_dialog_pending();

/// Takes the prompt away without an answer, when its host has gone.
void remote_dialog_close_channel(int channel);

}  // namespace norvu::inline channel
