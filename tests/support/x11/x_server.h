#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_files.h"
#include "support/x11/child_process.h"

struct _XDisplay;

namespace norvu::test {

/// On the screen, in pixels.
struct point {
  int x = 0;
  int y = 0;
};

struct rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  point centre() const { return {x + width / 2, y + height / 2}; }
};

/// 0xRRGGBB, row by row.
using picture = std::vector<std::uint32_t>;

/// How the screen is made; the default is the one that every test measures against.
struct screen_setup {
  /// "WIDTHxHEIGHTxDEPTH".
  std::string screen = "1400x1050x24";
  /// The 75 dpi fonts, in which a default cell is 88 by 21 pixels, and the misc ones.
  std::string font_path = "/usr/share/fonts/X11/misc,/usr/share/fonts/X11/75dpi";
};

/// A private X server without a window manager, with the keyboard and the pointer of its user.
class x_server {
 public:
  explicit x_server(const screen_setup& setup = {});
  ~x_server();

  /// ":7".
  const std::string& name() const { return name_; }
  _XDisplay* display() const { return display_; }

  /// Ends the server under its clients.
  void stop();

  // When these return, the server has sent the events.

  /// A key by its symbol's name ("Return", "Shift_L"). Shift is added where the symbol needs it.
  void press_key(std::string_view name);
  void release_key(std::string_view name);
  /// A Latin-1 character; the keyboard gets a key for one that it lacks.
  void type_character(char character);

  void move_pointer(point to);
  void press_button(int button);
  void release_button(int button);

  /// Does what a window manager does for a click in a top-level window: raises and focuses it.
  void activate(unsigned long window);
  void resize(unsigned long window, int width, int height);
  /// Sends WM_DELETE_WINDOW.
  void request_close(unsigned long window);
  /// The window for which a top-level window is transient, as a window manager reads it; 0 for
  /// none.
  unsigned long transient_for(unsigned long window);

  picture capture(rect area);
  /// Wipes an area by covering it for a moment, so that its owner has to draw it anew.
  void expose(rect area);

 private:
  void send_key(unsigned long symbol, bool pressed);
  void flush();

  scratch_folder logs_;
  std::unique_ptr<child_process> process_;
  std::string name_;
  _XDisplay* display_ = nullptr;
};

}  // namespace norvu::test
