/*
 * Takes a snapshot of the top-level windows and answers from it where a press would reach the
 * program under test. The survey walks the root's children from the bottom up while the server is
 * grabbed, looks inside each managed window for its client, and compares resource bases to tell
 * whose it is. Windows of others stay in the list without an area of their own, because they still
 * cover what lies beneath. The two queries below it only read that list, so they hold no grab and
 * can be out of date once windows move.
 */
#include "soak/screen_survey.h"

#include <algorithm>
#include <span>

// Last, for their macros. Xlib keeps the resource mask only in its own record.
#include <X11/Xlib.h>
#include <X11/Xlibint.h>

namespace norvu::test {
namespace {

/// The children of a window, bottom first.
class children_of {
 public:
  children_of(Display* display, Window window) {
    Window unused = 0;
    // The root and the parent are not needed. After a failure the count is zero, so windows() is
    // an empty span.
    if (!XQueryTree(display, window, &unused, &unused, &children_, &count_)) count_ = 0;
  }
  ~children_of() {
    if (children_ != nullptr) XFree(children_);
  }
  // The list belongs to this object alone; a copy would free it twice.
  children_of(const children_of&) = delete;
  children_of& operator=(const children_of&) = delete;

  std::span<const Window> windows() const { return {children_, count_}; }

 private:
  Window* children_ = nullptr;
  unsigned count_ = 0;
};

/// Keeps the windows still while they are surveyed: one that vanished in between would end this
/// process through Xlib's default error handler. It is let go on every way out.
class server_grab {
 public:
  explicit server_grab(Display* display) : display_{display} { XGrabServer(display_); }
  ~server_grab() {
    XUngrabServer(display_);
    // The ungrab waits in Xlib's output buffer until something flushes it, and other clients stay
    // frozen until then.
    XSync(display_, False);
  }
  server_grab(const server_grab&) = delete;
  server_grab& operator=(const server_grab&) = delete;

 private:
  Display* display_;
};

struct window_facts {
  rect area;
  bool override_redirect = false;
};

std::optional<window_facts> viewable(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
  if (attributes.map_state != IsViewable || attributes.c_class != InputOutput) return std::nullopt;
  int x = 0;
  int y = 0;
  Window child = 0;
  // The inner origin lies inside the border, so the border is taken off the position and added
  // twice to the size: an origin at 100, a width of 200 and a border of 2 give 98 and 204.
  XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
  const int border = attributes.border_width;
  return window_facts{
      {x - border, y - border, attributes.width + 2 * border, attributes.height + 2 * border},
      attributes.override_redirect != False};
}

bool is_client(Display* display, Window window, Atom wm_state) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  XGetWindowProperty(display, window, wm_state, 0, 1, False, AnyPropertyType, &type, &format,
                     &count, &after, &data);
  if (data != nullptr) XFree(data);
  // Only the existence of the property matters: the server reports the type None when the window
  // does not have it.
  return type != None;
}

/// The client that a window manager has framed, a few levels down.
Window client_below(Display* display, Window window, Atom wm_state, int depth) {
  // The window itself is tried first, so a depth of 3 looks at it and at three levels below.
  if (is_client(display, window, wm_state)) return window;
  if (depth == 0) return None;
  const children_of children{display, window};
  for (const Window child : children.windows()) {
    if (const Window client = client_below(display, child, wm_state, depth - 1)) return client;
  }
  return None;
}

bool contains(const rect& area, point at) {
  // The right and bottom edges are outside: an x of 10 with a width of 5 covers 10 to 14.
  return at.x >= area.x && at.x < area.x + area.width && at.y >= area.y &&
         at.y < area.y + area.height;
}

}  // namespace

std::vector<top_level> survey_screen(Display* display, unsigned long program_window) {
  const XID mask = reinterpret_cast<_XDisplay*>(display)->resource_mask;
  const auto is_program = [&](Window window) {
    // The bits outside the mask are the base that the server gives to one client. With a mask of
    // 0x1fffff, 0x2400007 and 0x2400123 share the base 0x2400000, while 0x2600007 belongs to
    // another client.
    return (window & ~mask) == (program_window & ~mask);
  };
  const Atom wm_state = XInternAtom(display, "WM_STATE", False);
  constexpr int frame_depth = 3;

  std::vector<top_level> screen;
  // Taken before the tree is read and released after the list is freed, so no window can vanish
  // between the listing and the last question about it.
  const server_grab grab{display};
  const children_of tops{display, DefaultRootWindow(display)};
  for (const Window window : tops.windows()) {
    const std::optional<window_facts> facts = viewable(display, window);
    if (!facts) continue;
    top_level top{facts->area, std::nullopt};
    // A window manager leaves override-redirect windows such as menus unframed, so such a window
    // stands for itself.
    const Window client =
        facts->override_redirect ? window : client_below(display, window, wm_state, frame_depth);
    if (client != None && is_program(client)) {
      // The client can be unmapped inside a visible frame; the frame then only covers.
      if (const auto inner = viewable(display, client)) top.own = inner->area;
    }
    screen.push_back(top);
  }
  return screen;
}

std::vector<rect> own_areas(const std::vector<top_level>& screen) {
  // No hand aims at a smaller one.
  constexpr int least_width = 20;
  constexpr int least_height = 10;
  std::vector<rect> areas;
  for (const top_level& top : screen) {
    if (top.own && top.own->width >= least_width && top.own->height >= least_height)
      areas.push_back(*top.own);
  }
  return areas;
}

bool reaches_program(const std::vector<top_level>& screen, point at) {
  // The search runs from the top down and stops at the first window that holds the point. If that
  // one is not the program's, the answer is no, even where a program window lies beneath it.
  const auto topmost = std::find_if(screen.rbegin(), screen.rend(),
                                    [&](const top_level& top) { return contains(top.whole, at); });
  return topmost != screen.rend() && topmost->own && contains(*topmost->own, at);
}

}  // namespace norvu::test
