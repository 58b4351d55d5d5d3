/*
 * Plays a client that talks to a sheet in 20-byte ClientMessage events over its own X connection.
 * A message is built as a row of packets; send_to stamps channel, packet number and count into
 * bytes 0 to 2, and receive joins arriving packets again under one deadline. A granted connect has
 * to come before send, ask and the request helpers, because it stores the window and channel they
 * address. Between start_answering and stop_answering a thread reads the same connection.
 */
#include "support/x11/test_host.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "support/x11/child_process.h"
#include "support/x11/host_codes.h"

namespace norvu::test {

using namespace host_op;

host_message::host_message(int code) {
  packet(code);
}

host_message& host_message::packet(int kind) {
  // The new packet starts zeroed, so unwritten fields go out as 0; bytes 0 to 2 are filled in by
  // send_to.
  packets.emplace_back()[3] = static_cast<std::uint8_t>(kind);
  return *this;
}

host_message& host_message::u8(std::size_t offset, unsigned value) {
  // Offset 28 is byte 8 of the second packet: 28 / 20 = 1 and 28 % 20 = 8. A packet that has not
  // been added makes at() throw instead of growing the message.
  packets.at(offset / 20).at(offset % 20) = static_cast<std::uint8_t>(value);
  return *this;
}

host_message& host_message::u16(std::size_t offset, unsigned value) {
  // Low byte first on every machine: 0x1234 is stored as 0x34, 0x12. A negative row wraps, so -1
  // becomes 0xffff, which i16 reads back as -1.
  return u8(offset, value & 0xff).u8(offset + 1, value >> 8 & 0xff);
}

host_message& host_message::u32(std::size_t offset, std::uint32_t value) {
  return u16(offset, value & 0xffff).u16(offset + 2, value >> 16);
}

host_message& host_message::f64(std::size_t offset, double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // The low half goes first: 1.0 is 0x3FF0000000000000, so its last two bytes are F0 and 3F.
  return u32(offset, static_cast<std::uint32_t>(bits))
      .u32(offset + 4, static_cast<std::uint32_t>(bits >> 32));
}

host_message& host_message::range(std::size_t offset, int first_row, int first_col, int last_row,
                                  int last_col, unsigned flags) {
  return u16(offset, first_row)
      .u16(offset + 2, first_col)
      .u16(offset + 4, last_row)
      .u16(offset + 6, last_col)
      .u8(offset + 8, flags);
}

host_message& host_message::text(std::string_view text) {
  // The bound is inclusive, so a text always ends in a packet with room to spare. 20 characters
  // give pieces of 16 and 4; exactly 16 give a full packet and an empty one; an empty text gives
  // one empty packet.
  for (std::size_t chunk = 0; chunk <= text.size() / 16; ++chunk) {
    packet(str_kind);
    const std::string_view piece = text.substr(std::min(text.size(), chunk * 16), 16);
    std::memcpy(packets.back().data() + 4, piece.data(), piece.size());
  }
  return *this;
}

unsigned host_message::u8(std::size_t offset) const {
  return offset / 20 < packets.size() ? packets[offset / 20][offset % 20] : 0;
}

unsigned host_message::u16(std::size_t offset) const {
  return u8(offset) | u8(offset + 1) << 8;
}

std::uint32_t host_message::u32(std::size_t offset) const {
  return u16(offset) | static_cast<std::uint32_t>(u16(offset + 2)) << 16;
}

double host_message::f64(std::size_t offset) const {
  // The upper half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  return std::bit_cast<double>(u32(offset) | static_cast<std::uint64_t>(u32(offset + 4)) << 32);
}

std::string host_message::text_from(int first) const {
  std::string text;
  // Packets are counted from 1, so first = 2 starts at index 1.
  for (std::size_t k = static_cast<std::size_t>(first - 1); k < packets.size(); ++k) {
    if (packets[k][3] != str_kind) break;
    const char* payload = reinterpret_cast<const char*>(packets[k].data() + 4);
    const std::size_t length = strnlen(payload, 16);
    text.append(payload, length);
    // A piece shorter than 16 bytes ends the text even if more Str packets follow, so a second
    // text in the same message is not run into the first.
    if (length < 16) break;
  }
  return text;
}

test_host::test_host(const std::string& display_name) {
  display_ = XOpenDisplay(display_name.c_str());
  if (display_ == nullptr) throw std::runtime_error{"the host cannot reach " + display_name};
  // The window is never mapped; it is only an address for answers. Events sent with an empty mask
  // go to the client that created the window, so no event selection is needed.
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
  message_atom_ = XInternAtom(display_, "NV_Message", False);
  out_of_band_atom_ = XInternAtom(display_, "NV_OutOfBand", False);
  // The window must exist on the server before another client is told its number.
  XSync(display_, False);
}

test_host::~test_host() {
  // The thread has to end before its display is closed, and destroying a joinable std::thread
  // would terminate the test.
  if (answering_.joinable()) stop_answering();
  XCloseDisplay(display_);
}

unsigned long test_host::find_sheet() {
  const Atom connect = XInternAtom(display_, "NV_Connect", False);
  Window owner = None;
  // The condition itself stores the owner, so when the wait runs out owner is still None and the
  // result of the wait is not needed.
  static_cast<void>(eventually([&] { return (owner = XGetSelectionOwner(display_, connect)); }));
  return owner;
}

unsigned long test_host::find_named_sheet() {
  Window root = None;
  Window parent = None;
  Window* children = nullptr;
  unsigned count = 0;
  // Only direct children of the root are searched, not windows nested deeper.
  XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count);
  unsigned long found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    if (!sheet_name(children[i]).empty()) found = children[i];
  }
  XFree(children);
  return found;
}

std::string test_host::sheet_name(unsigned long sheet) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // The length is in 32-bit units, so up to 4096 bytes are read. A missing property, or one that
  // is not a STRING, gives a count of 0 and so an empty name.
  XGetWindowProperty(display_, sheet, XInternAtom(display_, "NV_Name", False), 0, 1024, False,
                     XA_STRING, &type, &format, &count, &after, &data);
  std::string name{reinterpret_cast<const char*>(data),
                   data ? strnlen(reinterpret_cast<const char*>(data), count) : 0};
  XFree(data);
  return name;
}

test_host::grant test_host::connect(std::string_view name, int our_number, unsigned long sheet) {
  if (sheet == 0) sheet = find_sheet();
  host_message request{con_req};
  request.u32(4, static_cast<std::uint32_t>(window_)).u8(8, our_number);
  // The name has bytes 9 to 19 of a single packet, so anything after its eleventh character is cut
  // off.
  for (std::size_t i = 0; i < name.size() && 9 + i < 20; ++i) request.u8(9 + i, name[i]);
  send_to(sheet, 0, request);
  // The next whole message is taken as the answer whatever its code, so no other message should be
  // waiting.
  const std::optional<host_message> answer = receive();
  if (!answer) return {};
  grant granted{answer->u32(4), static_cast<int>(answer->u8(8)), {}};
  for (std::size_t i = 9; i < 16 && answer->u8(i) != 0; ++i)
    granted.version += static_cast<char>(answer->u8(i));
  // A refusal leaves the sheet and channel of an earlier grant in place, and send keeps using
  // them.
  if (granted.window != 0) {
    sheet_ = granted.window;
    channel_ = granted.channel;
    our_number_ = our_number;
  }
  return granted;
}

void test_host::send(host_message message) {
  send_to(sheet_, channel_, std::move(message));
}

void test_host::send_to(unsigned long to, int channel, host_message message) {
  // Number and count are one byte each, which limits a message to 255 packets.
  const auto count = static_cast<std::uint8_t>(message.packets.size());
  for (std::size_t k = 0; k < message.packets.size(); ++k) {
    host_packet& packet = message.packets[k];
    packet[0] = static_cast<std::uint8_t>(channel);
    packet[1] = static_cast<std::uint8_t>(k + 1);
    packet[2] = count;
    send_event(to, message_atom_, packet);
  }
  // Once the server has taken the events, whatever the test asks the program next comes after
  // them, even through another connection.
  XSync(display_, False);
}

void test_host::send_packet(const host_packet& packet) {
  // Nothing is stamped here, so wrong numbers, counts and channels reach the sheet as they are.
  send_event(sheet_, message_atom_, packet);
  XSync(display_, False);
}

void test_host::send_event(unsigned long to, unsigned long type, const host_packet& packet) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = to;
  event.xclient.message_type = type;
  // With format 8 the server passes the 20 bytes on without swapping them.
  event.xclient.format = 8;
  std::memcpy(event.xclient.data.b, packet.data(), packet.size());
  XSendEvent(display_, to, False, NoEventMask, &event);
}

void test_host::send_out_of_band(int channel, host_message message) {
  // Only the first packet is sent, marked as 1 of 1; any further ones are ignored.
  host_packet& packet = message.packets.front();
  packet[0] = static_cast<std::uint8_t>(channel);
  packet[1] = 1;
  packet[2] = 1;
  send_event(sheet_, out_of_band_atom_, packet);
  XFlush(display_);
}

std::optional<host_packet> test_host::next_packet(std::chrono::steady_clock::time_point until) {
  for (;;) {
    // Xlib may already have read events into its queue, and then poll would see nothing on the
    // socket; the queue is therefore emptied before waiting.
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      // Anything else is dropped for good, out-of-band messages included.
      if (event.type != ClientMessage || event.xclient.message_type != message_atom_) continue;
      host_packet packet{};
      std::memcpy(packet.data(), event.xclient.data.b, packet.size());
      return packet;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    // The deadline is checked only once the queue is empty, so a packet already here is returned
    // even when the time is up.
    if (left.count() <= 0) return std::nullopt;
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    poll(&connection, 1, static_cast<int>(left.count()));
  }
}

std::optional<host_message> test_host::receive(std::chrono::milliseconds within) {
  const auto until = std::chrono::steady_clock::now() + within;
  host_message message;
  while (const auto packet = next_packet(until)) {
    // A packet numbered 1 starts afresh and drops whatever an unfinished message left behind.
    if ((*packet)[1] == 1) message.packets.clear();
    message.packets.push_back(*packet);
    if ((*packet)[1] >= (*packet)[2]) return message;
  }
  return std::nullopt;
}

host_message test_host::ask(host_message request) {
  send(std::move(request));
  std::optional<host_message> answer = receive();
  if (!answer) throw std::runtime_error{"the sheet did not answer"};
  return *answer;
}

bool test_host::quiet(std::chrono::milliseconds within) {
  // A message that does come is consumed and lost, while one whose last packet is missing counts
  // as quiet.
  return !receive(within).has_value();
}

void test_host::start_answering() {
  answer_on_ = true;
  answering_ = std::thread{[this] {
    while (answer_on_) {
      // The short wait lets the loop see answer_on_ cleared within about 50 ms instead of the
      // default ten seconds.
      std::optional<host_message> message = receive(std::chrono::milliseconds{50});
      if (!message) continue;
      if (message->code() == rng_action_notify) send(host_message{client_call_back});
      // answered_ has no lock; it is read only after the thread has been joined.
      answered_.push_back(std::move(*message));
    }
  }};
}

std::vector<host_message> test_host::stop_answering() {
  // The flag must be cleared first, or join would never return. Joining without an earlier
  // start_answering throws.
  answer_on_ = false;
  answering_.join();
  return std::exchange(answered_, {});
}

void test_host::destroy_window() {
  // The connection stays open and window_ keeps its old number, so requests can still be sent.
  XDestroyWindow(display_, window_);
  XSync(display_, False);
}

void test_host::put_val(int row, int col, double value) {
  // Nothing is awaited here; call barrier to know that the request has been served.
  send(host_message{33}.u16(4, row).u16(6, col).f64(8, value));
}

void test_host::put_formula(int row, int col, std::string_view formula) {
  // The text follows in packets of its own: a formula of 20 characters makes three packets in all.
  send(host_message{29}.u16(4, row).u16(6, col).text(formula));
}

void test_host::put_str(int row, int col, std::string_view text) {
  send(host_message{31}.u16(4, row).u16(6, col).text(text));
}

host_message test_host::get_val(int row, int col) {
  return ask(host_message{22}.u16(4, row).u16(6, col));
}

void test_host::barrier() {
  // Since ask takes whatever comes next, an unread earlier answer or notice makes this throw
  // unless it has the expected code.
  const host_message answer = ask(host_message{get_extent});
  if (answer.code() != 34) throw std::runtime_error{"the barrier was answered by another message"};
}

}  // namespace norvu::test
