// Dialogs as windows among others: where the keyboard goes, and what stands above what, with and
// without a window manager.

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>

#include "support/x_fixture.h"

// After GoogleTest, whose names Xlib's macros would change.
#include <X11/Xlib.h>

using namespace norvu;

namespace {

/// The window's parent, or 0 for the root.
Window parent_of(Display* display, Window window) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display, window, &root, &parent, &children, &count);
  if (children != nullptr) XFree(children);
  return window == root ? 0 : parent;
}

/// The child of the root that holds the window: its frame, under a window manager.
Window frame_of(Display* display, Window window) {
  while (parent_of(display, window) != DefaultRootWindow(display)) {
    window = parent_of(display, window);
  }
  return window;
}

/// Whether the first window is stacked above the second.
bool is_above(Display* display, Window upper, Window lower) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
  const std::vector<Window> order(children, children + count);
  if (children != nullptr) XFree(children);
  const auto place = [&](Window window) {
    return std::find(order.begin(), order.end(), frame_of(display, window)) - order.begin();
  };
  return place(upper) > place(lower);
}

/// Whether the keyboard is in the window or in one of its descendants.
bool has_keyboard(Display* display, Window window) {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  while (focus != window && focus != PointerRoot && focus != None)
    focus = parent_of(display, focus);
  return focus == window;
}

class DialogWindows : public test::x_fixture, public ::testing::WithParamInterface<bool> {
 protected:
  test::norvu_run& start_managed(std::vector<std::string> arguments = {}) {
    if (GetParam()) {
      manager_ = std::make_unique<test::child_process>(
          test::process_setup{.command = {"mwm"},
                              .environment = {"DISPLAY=" + server.name(), "HOME=" + folder.path()},
                              .folder = folder.path(),
                              .log_name = "mwm"});
    }
    test::norvu_run& norvu = start(std::move(arguments));
    // A window manager maps the window once it has framed it.
    EXPECT_TRUE(test::eventually([&] { return norvu.visible("menuBar"); }));
    return norvu;
  }

  /// Brings the window to the front, as a click on it would.
  void raise(test::norvu_run& norvu, std::string_view path) {
    XRaiseWindow(server.display(), frame_of(server.display(), norvu.widget(path).top_window));
    XSync(server.display(), False);
    norvu.settle();
  }

 private:
  std::unique_ptr<test::child_process> manager_;
};

TEST_P(DialogWindows, KeysTypedIntoADialogThatHasJustComeUpGoThere) {
  auto& norvu = start_managed();
  norvu.enter("A1", "5");
  norvu.keys("Ctrl+s");
  ASSERT_TRUE(test::eventually([&] { return norvu.visible("saveDialog"); }));
  const Window dialog = norvu.widget("saveDialog").top_window;
  ASSERT_TRUE(test::eventually([&] { return has_keyboard(server.display(), dialog); }));
  norvu.move(norvu.widget("saveDialog*Text").area().centre());
  norvu.type("typed.nv3");
  norvu.keys("Return");
  EXPECT_TRUE(test::eventually([&] { return norvu.title() == folder.path("typed.nv3"); }));
  EXPECT_EQ(norvu.edit_line(), "=5") << "no entry has begun";
}

TEST_P(DialogWindows, AReportStandsAboveTheDialogWhoseActionItReports) {
  auto& norvu = start_managed();
  norvu.choose({"formatB", "menuBar*rowHeightB", "rowHeightDialB"});
  ASSERT_TRUE(test::eventually([&] { return norvu.visible("rowHeightDialog"); }));
  Display* display = server.display();
  for (int refusal = 0; refusal < 3; ++refusal) {
    raise(norvu, "rowHeightDialog");
    norvu.fill("rowHeightDialog*Text", "20.01");
    norvu.click("rowHeightDialog*OK");
    ASSERT_TRUE(test::eventually([&] { return norvu.visible("messageDialog"); }));
    const Window report = norvu.widget("messageDialog").top_window;
    const Window dialog = norvu.widget("rowHeightDialog").top_window;
    EXPECT_TRUE(test::eventually([&] { return is_above(display, report, dialog); })) << refusal;
    EXPECT_EQ(server.transient_for(report), dialog);
  }
  EXPECT_EQ(norvu.take_error(), "ERROR: illegal row height ");
}

INSTANTIATE_TEST_SUITE_P(, DialogWindows, ::testing::Values(false, true), [](const auto& info) {
  return info.param ? "UnderMwm" : "WithoutWindowManager";
});

}  // namespace
