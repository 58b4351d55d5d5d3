#include <fmt/core.h>

#include "app/command_line.h"
#include "app/event_loop.h"
#include "channel/channel_ports.h"
#include "engine/base/heap.h"
#include "engine/base/report.h"
#include "functions/function_table.h"
#include "ui/file/file_commands.h"
#include "ui/graphs/graph_ports.h"
#include "ui/settings/app_settings.h"
#include "ui/toolkit/application.h"
#include "ui/view_ports.h"
#include "ui/window/host_port.h"
#include "ui/window/sheet_window.h"
#include "ui/window/window_controls.h"

namespace norvu::inline app {

namespace {

/// Gives each layer the later ones that it calls through ports.
void connect_ports() {
  functions_connect();
  channel_connect_ports();
  view_connect_ports();
  graph_connect_ports();
}

/// Ends the program when the command line asks for a text, or is wrong.
command_line parse_or_exit(int argc, char** argv, app_resources& settings) {
  command_line parsed = options_parse({argv + 1, argv + argc}, settings);
  if (parsed.wanted == command_line::request::run) return parsed;
  options_print(parsed.wanted);
  program_exit();
}

/// The program: settings, the sheet window and its file, the host channel, then the event loop,
/// which ends only by leaving the process.
[[noreturn]] void program_run(int argc, char** argv) {
  exit_when_out_of_memory();
  heap_prefer_huge_pages();
  connect_ports();

  // A first reading answers -help and -version even where there is no display.
  app_resources unused;
  parse_or_exit(argc, argv, unused);

  toolkit_init(argc, argv);
  settings_read();
  app_resources& settings = app_settings();
  const command_line parsed = parse_or_exit(argc, argv, settings);

  hosts().start(settings.instance_name);
  sheet_window& window = window_create(parsed.file);
  event_loop_prepare(window);
  hosts().window_ready(window, settings.connect);
  window_show_message(window, fmt::format("Version {}", program_version));
  event_loop_run(window);
}

}  // namespace

}  // namespace norvu::inline app

int main(int argc, char** argv) {
  norvu::program_run(argc, argv);
}
