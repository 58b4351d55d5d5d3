#pragma once

#include <X11/Xlib.h>

#include <set>
#include <string>

#include "channel/connections/transport.h"

namespace norvu::inline channel {

/// The channel on the X display: a window of its own that hosts send client messages to, found
/// through the connect selection and named by a property.
class x_transport final : public con_transport {
 public:
  /// Creates the window, interns the atoms, writes the name and tells a running manager.
  x_transport(Display* display, const std::string& instance_name);
  ~x_transport() override;
  x_transport(const x_transport&) = delete;
  x_transport& operator=(const x_transport&) = delete;

  peer_window own_window() override { return static_cast<peer_window>(window_); }
  void send(peer_window to, const con_packet& packet) override;
  bool watch_peer(peer_window window) override;
  bool is_own_window(peer_window window) override;
  void own_connect_selection(bool own) override;
  std::optional<con_packet> wait_packet(int channel, peer_window peer) override;
  void sync() override { XSync(display_, False); }

  /// Serves an event of the channel window, or a DestroyNotify; false for any other.
  bool take_event(XEvent& event);

  /// An error that a host's going away causes when a packet or a selection was on its way.
  bool is_expected_error(const XErrorEvent& error) const;

 private:
  Display* display_;
  Window window_ = None;
  Atom connect_ = None;
  Atom message_ = None;
  Atom name_ = None;
  Atom manager_ = None;
  Atom out_of_band_ = None;
  /// Every window that has been a peer; errors about them are expected once they have gone.
  std::set<Window> peers_;
};

}  // namespace norvu::inline channel
