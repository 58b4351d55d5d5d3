/*
 * Keeps one list of printers for the whole program and puts a chosen entry into a sheet's print
 * options. The setter and the getter work on the same static list. Each setter call leaves at
 * least one entry in it, and choosing by name relies on that.
 */
#include "files/printer_list.h"

#include <algorithm>

#include "engine/sheet/print_options.h"
#include "engine/sheet/settings.h"
#include "files/io/text_cursor.h"
#include "files/ports/file_window_port.h"

namespace norvu::inline files {

namespace {

constexpr std::size_t max_printers = 20;

std::vector<printer_entry>& printers_in_use() {
  static std::vector<printer_entry> printers{{"Default", "lpr %s"}};
  return printers;
}

}  // namespace

const std::vector<printer_entry>& printer_list() {
  return printers_in_use();
}

void printer_list_set(std::string_view printers) {
  std::vector<printer_entry>& list = printers_in_use();
  list.clear();
  text_cursor lines{printers};
  // The body runs at least once, so even an empty text leaves one entry and index 0 stays valid.
  do {
    const std::string_view line = lines.line();
    const std::size_t colon = line.find(':');
    list.push_back({std::string{line.substr(0, colon)}, {}});
    if (colon == line.npos) break;
    // Only the first colon splits: "a:b:c" gives the name a and the command b:c.
    list.back().command = line.substr(colon + 1);
  } while (!lines.at_end() && list.size() < max_printers);
}

std::size_t printer_index(std::string_view name) {
  const auto& list = printer_list();
  const auto found = std::ranges::find(list, name, &printer_entry::name);
  return found == list.end() ? 0 : found - list.begin();
}

void printer_select(sheet_id sheet, std::string_view name) {
  // An unknown name falls back to entry 0, and the options then get that printer's name, not the
  // one asked for.
  const printer_entry& printer = printer_list()[printer_index(name)];
  print_options options = sheet_get_print_options(sheet);
  options.printer_name = printer.name;
  options.command = printer.command;
  sheet_set_print_options(sheet, options);
  file_window().printer_changed(sheet);
}

}  // namespace norvu::inline files
