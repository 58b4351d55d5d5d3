// Displays unlike the developer's: one font, eight bits, no window manager, NumLock on.

#include <memory>

#include "support/test_files.h"
#include "support/x_fixture.h"

using namespace norvu;

namespace {

struct odd_display {
  const char* name;
  test::screen_setup screen;
  bool window_manager;
  bool num_lock;
};

/// Only "fixed" and its kin.
constexpr const char* misc_fonts = "/usr/share/fonts/X11/misc";

const odd_display odd_displays[] = {
    {"FixedFontOnly", {"1400x1050x24", misc_fonts}, false, false},
    {"FixedFontOnlyUnderMwm", {"1400x1050x24", misc_fonts}, true, false},
    {"Depth8", {"1400x1050x8"}, false, false},
    {"Depth8UnderMwm", {"1400x1050x8"}, true, false},
    {"Depth24UnderMwm", {"1400x1050x24"}, true, false},
    {"NumLockOn", {"1400x1050x24"}, false, true},
    {"NumLockOnUnderMwm", {"1400x1050x24"}, true, true},
};

class OddDisplay : public ::testing::TestWithParam<odd_display> {};

TEST_P(OddDisplay, TheSheetAndItsChartsWork) {
  test::x_server server{GetParam().screen};
  const test::scratch_folder folder;
  std::unique_ptr<test::child_process> manager;
  if (GetParam().window_manager) {
    manager = std::make_unique<test::child_process>(
        test::process_setup{.command = {"mwm"},
                            .environment = {"DISPLAY=" + server.name(), "HOME=" + folder.path()},
                            .folder = folder.path(),
                            .log_name = "mwm"});
  }
  if (GetParam().num_lock) {
    server.press_key("Num_Lock");
    server.release_key("Num_Lock");
  }
  folder.write("charts.nv3", test::read_file(test::source_path("data/examples/charts.nv3")));
  test::norvu_run norvu{server, folder.path(), {"charts.nv3"}};

  norvu.keys("Ctrl+Home Right Right Right Right Right Right Right Right");
  const std::string cell = norvu.address();
  norvu.type("=2*3");
  norvu.keys("Return");
  EXPECT_TRUE(test::eventually([&] { return norvu.address() == cell; }));
  EXPECT_TRUE(test::eventually([&] { return norvu.edit_line() == "=2*3"; }));

  // Menus answer the pointer, and dialogs the keyboard. The viewer comes last, since a window
  // manager may place it over the menu bar.
  norvu.choose({"fileB", "saveAsB"});
  EXPECT_TRUE(test::eventually([&] { return norvu.visible("saveDialog"); }));
  norvu.activate("saveDialog");
  norvu.keys("Escape");
  EXPECT_TRUE(test::eventually([&] { return !norvu.visible("saveDialog"); }));
  norvu.choose({"graphB", "gmViewB"});
  EXPECT_TRUE(test::eventually([&] { return norvu.visible("gseldDialog"); }));
  norvu.activate("gseldDialog");
  norvu.keys("Return");
  EXPECT_TRUE(test::eventually([&] { return norvu.visible("graphViewer"); }));
  // A window manager may give the keyboard to the viewer once it has placed it, after the sheet
  // took it back; then the sheet is given it again.
  EXPECT_TRUE(test::eventually([&] {
    if (folder.read("charts.nv3").find("=2*3") != std::string::npos) return true;
    norvu.activate();
    norvu.keys("Ctrl+s");
    return false;
  }));
}

INSTANTIATE_TEST_SUITE_P(, OddDisplay, ::testing::ValuesIn(odd_displays),
                         [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
