/*
 * Starts a private Xvfb and acts as the user and window manager in front of it. Keys, buttons and
 * motion are faked through XTest, while focus, close requests and screen captures use plain Xlib
 * on the same connection. The input methods end in flush, so the server has processed the input
 * when they return, though the program under test may not have handled it yet.
 */
#include "support/x11/x_server.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <csignal>
#include <stdexcept>

namespace norvu::test {
namespace {

/// No keyboard has a key with the lowest code.
constexpr int spare_key_code = 8;

// Leaves the unused top byte of each 32-bit pixel zero, so it cannot make two captures differ.
constexpr unsigned long color_planes = 0xffffff;

KeySym symbol_named(std::string_view name) {
  const KeySym symbol = XStringToKeysym(std::string{name}.c_str());
  if (symbol == NoSymbol) throw std::invalid_argument{"no key " + std::string{name}};
  return symbol;
}

/// The key that gives the symbol, alone or with Shift.
KeyCode key_code_for(Display* display, KeySym symbol) {
  int first = 0;
  int last = 0;
  XDisplayKeycodes(display, &first, &last);
  // All keys are tried without Shift before any is tried with it. The search starts above the
  // spare key, whose mapping is only temporary.
  for (const int level : {0, 1}) {
    for (int code = spare_key_code + 1; code <= last; ++code) {
      if (XkbKeycodeToKeysym(display, code, 0, level) == symbol) return code;
    }
  }
  // No key gives the symbol, so the spare key is remapped to it, with and without Shift. The next
  // such symbol replaces it.
  KeySym both_levels[] = {symbol, symbol};
  XChangeKeyboardMapping(display, spare_key_code, 2, both_levels, 1);
  return spare_key_code;
}

}  // namespace

// The server picks a free display number itself and writes it to its standard output. It must not
// reset when its last client leaves, and -r turns off key repeat.
x_server::x_server(const screen_setup& setup)
    : process_{std::make_unique<child_process>(
          process_setup{.command = {"Xvfb", "-displayfd", "1", "-screen", "0", setup.screen, "-fp",
                                    setup.font_path, "-nolisten", "tcp", "-noreset", "-r"},
                        .folder = logs_.path(),
                        .log_name = "Xvfb"})} {
  // The newline shows that the number is complete; without it, "1" could be the start of "12".
  const auto is_ready = [&] { return process_->output().ends_with('\n'); };
  // The wait also ends when the server dies, so a failed start is reported at once.
  if (eventually([&] { return is_ready() || !process_->running(); }) && is_ready()) {
    name_ = ":" + std::to_string(std::stoi(process_->output()));
    display_ = XOpenDisplay(name_.c_str());
  }
  if (display_ == nullptr) throw std::runtime_error{"Xvfb did not start: " + process_->errors()};

  // The first faked key switches keyboards, which must not surprise a program later.
  press_key("Shift_L");
  release_key("Shift_L");
}

x_server::~x_server() {
  stop();
}

void x_server::stop() {
  if (display_ != nullptr) XCloseDisplay(display_);
  // Prevents the destructor from closing the connection a second time after an explicit stop.
  display_ = nullptr;
  // Only this signal makes it remove its socket.
  process_->send_signal(SIGTERM);
  static_cast<void>(eventually([&] { return !process_->running(); }));
}

void x_server::flush() {
  // True discards the events received on this connection; nothing here reads them, and they would
  // pile up.
  XSync(display_, True);
}

void x_server::send_key(unsigned long symbol, bool pressed) {
  const KeyCode code = key_code_for(display_, symbol);
  // The symbol is on the key's Shift level. For "A", Shift goes down before the key and comes up
  // after it; the spare key never needs this.
  const bool shifted = code != spare_key_code && XkbKeycodeToKeysym(display_, code, 0, 0) != symbol;
  const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
  if (shifted && pressed) XTestFakeKeyEvent(display_, shift, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, pressed, CurrentTime);
  if (shifted && !pressed) XTestFakeKeyEvent(display_, shift, False, CurrentTime);
  flush();
}

void x_server::press_key(std::string_view name) {
  send_key(symbol_named(name), true);
}
void x_server::release_key(std::string_view name) {
  send_key(symbol_named(name), false);
}

void x_server::type_character(char character) {
  // Latin-1 characters have their own code as key symbol, "A" being 0x41. The cast keeps codes
  // above 0x7f from turning negative. Control characters have no such symbol, so Return goes
  // through press_key.
  for (const bool pressed : {true, false}) send_key(static_cast<unsigned char>(character), pressed);
}

void x_server::move_pointer(point to) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), to.x, to.y, CurrentTime);
  flush();
}

void x_server::press_button(int button) {
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  flush();
}

void x_server::release_button(int button) {
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  flush();
}

void x_server::activate(unsigned long window) {
  XRaiseWindow(display_, window);
  // The window must be viewable, or the server answers with an error.
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  flush();
}

void x_server::resize(unsigned long window, int width, int height) {
  XResizeWindow(display_, window, width, height);
  flush();
}

void x_server::request_close(unsigned long window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  // Format 32 data is passed as long values, even where long has 64 bits.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  XSendEvent(display_, window, False, NoEventMask, &event);
  flush();
}

unsigned long x_server::transient_for(unsigned long window) {
  Window owner = None;
  // None is not a window that can be asked about, so it is caught before the call.
  return window != None && XGetTransientForHint(display_, window, &owner) != 0 ? owner : None;
}

picture x_server::capture(rect area) {
  // The area must lie wholly on the screen, or the server refuses the request.
  XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.x, area.y, area.width,
                            area.height, color_planes, ZPixmap);
  // At this depth the rows are 32-bit pixels without padding.
  const auto* first = reinterpret_cast<const std::uint32_t*>(image->data);
  // Pixel x,y ends up at y * width + x. The copy comes first because XDestroyImage frees the data
  // as well.
  const picture pixels(first, first + area.width * area.height);
  XDestroyImage(image);
  return pixels;
}

void x_server::expose(rect area) {
  // Covering the area with a window and removing it again makes the server ask the windows below
  // to repaint.
  const Window cover = XCreateSimpleWindow(display_, DefaultRootWindow(display_), area.x, area.y,
                                           area.width, area.height, 0, 0, 0);
  XMapRaised(display_, cover);
  XDestroyWindow(display_, cover);
  flush();
}

}  // namespace norvu::test
