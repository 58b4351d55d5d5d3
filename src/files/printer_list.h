#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/sheet_id.h"

namespace norvu::inline files {

struct printer_entry {
  std::string name;
  std::string command;

  bool operator==(const printer_entry&) const = default;
};

/// The printers that can be chosen; never empty. It starts as "Default:lpr %s".
const std::vector<printer_entry>& printer_list();

/// Takes at most 20 lines "name:command". An entry without a colon has no command and is the last.
void printer_list_set(std::string_view printers);

/// The position of the first printer of this name; 0 when there is none.
std::size_t printer_index(std::string_view name);

/// Puts the name and the command of that printer into the sheet's print options.
void printer_select(sheet_id sheet, std::string_view name);

}  // namespace norvu::inline files
