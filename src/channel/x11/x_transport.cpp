/*
 * Carries packets to and from hosts as X client messages addressed to one small window. Incoming
 * events take one of two paths: `take_event` serves them from the event loop, while `wait_packet`
 * blocks for a single channel and leaves everything else queued. A host's going away shows up
 * either as a DestroyNotify, which `watch_peer` asks for, or as an X error, which
 * `is_expected_error` recognises by the peers that `send` has recorded.
 */
#include "channel/x11/x_transport.h"

#include <X11/Intrinsic.h>
#include <X11/Xatom.h>
#include <X11/Xproto.h>

#include <algorithm>
#include <cstring>

#include "channel/connections/connections.h"
#include "channel/connections/hooks.h"
#include "channel/connections/host_calls.h"
#include "channel/x11/error_trap.h"

namespace norvu::inline channel {

namespace {

/// Packets travel as client messages of bytes.
constexpr int packet_format = 8;

con_packet packet_of(const XClientMessageEvent& event) {
  con_packet packet{};
  std::memcpy(packet.data(), event.data.b, packet.size());
  return packet;
}

// Passed by `wait_packet` to `is_wanted` through Xlib's untyped argument.
struct wanted_packet {
  Window window;
  Atom type;
  int channel;
  Window peer;
};

// XIfEvent tries this on each queued event and keeps those it refuses; it must not call Xlib
// itself. The peer's destruction counts as wanted too, or a wait for a host that has gone would
// not end. A receiver byte of 0x45 matches channel 5, as the two high bits are dropped.
Bool is_wanted(Display*, XEvent* event, XPointer argument) {
  const auto& wanted = *reinterpret_cast<const wanted_packet*>(argument);
  if (event->type == DestroyNotify) return event->xdestroywindow.window == wanted.peer;
  const XClientMessageEvent& message = event->xclient;
  return event->type == ClientMessage && message.window == wanted.window &&
         message.message_type == wanted.type && message.format == packet_format &&
         con_receiver_channel(static_cast<std::uint8_t>(message.data.b[0])) == wanted.channel;
}

}  // namespace

x_transport::x_transport(Display* display, const std::string& instance_name) : display_{display} {
  const Window root = DefaultRootWindow(display_);
  // X requires depth and border width 0 for an InputOnly window; CopyFromParent is 0 when given as
  // a depth.
  window_ = XCreateWindow(display_, root, 0, 0, 1, 1, 0, CopyFromParent, InputOnly, CopyFromParent,
                          0, nullptr);
  connect_ = XInternAtom(display_, "NV_Connect", False);
  message_ = XInternAtom(display_, "NV_Message", False);
  name_ = XInternAtom(display_, "NV_Name", False);
  manager_ = XInternAtom(display_, "NV_Manager", False);
  out_of_band_ = XInternAtom(display_, "NV_OutOfBand", False);

  XChangeProperty(display_, window_, name_, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(instance_name.c_str()),
                  static_cast<int>(instance_name.size() + 1));

  // This comes last because the notice carries `window_` and `send` needs `message_`.
  const Window manager = XGetSelectionOwner(display_, manager_);
  if (manager != None) {
    con_outgoing notice{con_op::mgr_notify};
    notice.put_u32(4, window_);
    send(static_cast<peer_window>(manager), notice.packets().front());
  }
}

x_transport::~x_transport() {
  XDestroyWindow(display_, window_);
}

void x_transport::send(peer_window to, const con_packet& packet) {
  // Recorded before sending, since an error about the window arrives later and is then looked up
  // here.
  peers_.insert(to);
  XEvent event{};
  XClientMessageEvent& message = event.xclient;
  message.type = ClientMessage;
  message.display = display_;
  message.window = to;
  message.message_type = message_;
  message.format = packet_format;
  std::memcpy(message.data.b, packet.data(), packet.size());
  // With an empty event mask the server delivers the event to the client that created the window.
  XSendEvent(display_, to, False, NoEventMask, &event);
}

bool x_transport::watch_peer(peer_window window) {
  if (!con_can_be_peer(window)) return false;
  x_error_trap trap{display_};
  XSelectInput(display_, window, StructureNotifyMask);
  // `failed` waits for the server, so a BadWindow from the selection above is known before the
  // result is returned.
  return !trap.failed();
}

bool x_transport::is_own_window(peer_window window) {
  // Every other window of the program is a widget's.
  return window == window_ || XtWindowToWidget(display_, static_cast<Window>(window)) != nullptr;
}

void x_transport::own_connect_selection(bool own) {
  if (own) {
    XSetSelectionOwner(display_, connect_, window_, CurrentTime);
  } else if (XGetSelectionOwner(display_, connect_) == window_) {
    // Only done as the owner, since setting None would otherwise take the selection from another
    // program.
    XSetSelectionOwner(display_, connect_, None, CurrentTime);
  }
}

std::optional<con_packet> x_transport::wait_packet(int channel, peer_window peer) {
  wanted_packet wanted{window_, message_, channel, peer};
  XEvent event;
  XIfEvent(display_, &event, is_wanted, reinterpret_cast<XPointer>(&wanted));
  if (event.type == DestroyNotify) {
    // XIfEvent has already removed the event from the queue, so `take_event` will not see it; Xt
    // still has to be given it here.
    XtDispatchEvent(&event);
    return std::nullopt;
  }
  return packet_of(event.xclient);
}

bool x_transport::take_event(XEvent& event) {
  if (event.type == DestroyNotify) {
    const Window gone = event.xdestroywindow.window;
    // The search goes on after a match, so every open channel of the same window is closed.
    for (int channel = 1; channel < con_channel_count; ++channel) {
      if (con_channel(channel).open() && con_channel(channel).window == gone) con_close(channel);
    }
    XtDispatchEvent(&event);
    return true;
  }
  if (event.xany.window != window_) return false;
  if (event.type == ClientMessage && event.xclient.format == packet_format) {
    if (event.xclient.message_type == message_) {
      nv_process_packet(packet_of(event.xclient));
      return true;
    }
    if (event.xclient.message_type == out_of_band_) {
      con_out_of_band(packet_of(event.xclient));
      return true;
    }
  }
  // Another client has taken the connect selection, so the menu must stop showing that connections
  // are accepted.
  if (event.type == SelectionClear && event.xselectionclear.selection == connect_) {
    conmenu_show_mode(con_mode::refusing);
    return true;
  }
  return false;
}

bool x_transport::is_expected_error(const XErrorEvent& error) const {
  // XSelectInput, as used in `watch_peer`, reaches the server as a ChangeWindowAttributes request.
  return error.error_code == BadWindow &&
         (error.request_code == X_SendEvent || error.request_code == X_ChangeWindowAttributes) &&
         peers_.contains(error.resourceid);
}

}  // namespace norvu::inline channel
