#pragma once

// A host application as its authors would write one from the protocol description alone: its own
// X connection and window, its own packing of packets. Tests drive the running program with it.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct _XDisplay;

namespace norvu::test {

using host_packet = std::array<std::uint8_t, 20>;

/// A message as the host sends or receives it. Offsets count from the start of the message, so
/// byte b of packet k is at (k-1) x 20 + b; a field beyond the packets reads as 0.
class host_message {
 public:
  host_message() = default;
  /// A first packet with this code.
  explicit host_message(int code);

  int code() const { return packets.empty() ? -1 : packets.front()[3]; }
  int size() const { return static_cast<int>(packets.size()); }

  // Writing: the packet must have been added. k and n are set when it is sent.
  host_message& u8(std::size_t offset, unsigned value);
  host_message& u16(std::size_t offset, unsigned value);
  host_message& u32(std::size_t offset, std::uint32_t value);
  host_message& f64(std::size_t offset, double value);
  /// Four u16 and a flags byte.
  host_message& range(std::size_t offset, int first_row, int first_col, int last_row, int last_col,
                      unsigned flags = 0);
  /// Another packet, with this byte 3.
  host_message& packet(int kind = 0);
  /// The text as L/16+1 Str packets.
  host_message& text(std::string_view text);

  // Reading.
  unsigned u8(std::size_t offset) const;
  unsigned u16(std::size_t offset) const;
  std::int16_t i16(std::size_t offset) const { return static_cast<std::int16_t>(u16(offset)); }
  std::uint32_t u32(std::size_t offset) const;
  double f64(std::size_t offset) const;
  /// The text in the Str packets from packet `first` on (counted from 1).
  std::string text_from(int first) const;

  std::vector<host_packet> packets;
};

/// Byte b of packet k.
constexpr std::size_t at(int packet, std::size_t byte) {
  return static_cast<std::size_t>(packet - 1) * 20 + byte;
}

class test_host {
 public:
  /// Connects to the display and makes its window; it has no channel yet.
  explicit test_host(const std::string& display_name);
  ~test_host();
  test_host(const test_host&) = delete;
  test_host& operator=(const test_host&) = delete;

  unsigned long window() const { return window_; }

  /// The window that owns the connect selection, once one does; 0 if none comes.
  unsigned long find_sheet();
  /// A sheet's window found by its name property, as a host finds one that does not accept.
  unsigned long find_named_sheet();
  /// The instance name the sheet's window carries.
  std::string sheet_name(unsigned long sheet);

  struct grant {
    unsigned long window = 0;  ///< the sheet's; 0 for a refusal
    int channel = 0;
    std::string version;
  };
  /// ConReq to the sheet with our number for the connection, and its answer.
  grant connect(std::string_view name = "host", int our_number = 9, unsigned long sheet = 0);

  /// Sends a message on the channel that `connect` was granted, or to `to` on channel `channel`.
  void send(host_message message);
  void send_to(unsigned long to, int channel, host_message message);
  /// One packet exactly as given, k and n included.
  void send_packet(const host_packet& packet);
  /// Sends an out-of-band message with this byte 0.
  void send_out_of_band(int channel, host_message message);

  /// The next whole message, or nothing within the time.
  std::optional<host_message> receive(std::chrono::milliseconds within = std::chrono::seconds{10});
  /// Sends and returns the next message, which must come.
  host_message ask(host_message request);
  /// Whether nothing comes within the time.
  bool quiet(std::chrono::milliseconds within = std::chrono::milliseconds{300});

  /// From now on a thread of the host takes every message, answers each range notice with its
  /// call-back, and keeps them all; meanwhile the test must not use the host. For a program
  /// that is busy with the user while it notifies.
  void start_answering();
  /// Ends that and hands over what came.
  std::vector<host_message> stop_answering();

  /// Destroys the window, as a host does when it ends.
  void destroy_window();

  // A few requests that many tests make.
  void put_val(int row, int col, double value);
  void put_formula(int row, int col, std::string_view formula);
  void put_str(int row, int col, std::string_view text);
  /// GetVal's answer.
  host_message get_val(int row, int col);
  /// GetExtent, which every sheet answers: all requests sent before it have been served.
  void barrier();

  int channel() const { return channel_; }
  int our_number() const { return our_number_; }

 private:
  void send_event(unsigned long to, unsigned long type, const host_packet& packet);
  std::optional<host_packet> next_packet(std::chrono::steady_clock::time_point until);

  _XDisplay* display_ = nullptr;
  unsigned long window_ = 0;
  unsigned long sheet_ = 0;
  unsigned long message_atom_ = 0;
  unsigned long out_of_band_atom_ = 0;
  int channel_ = 0;
  int our_number_ = 0;

  std::thread answering_;
  std::atomic<bool> answer_on_{false};
  std::vector<host_message> answered_;
};

}  // namespace norvu::test
