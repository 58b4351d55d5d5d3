/*
 * Decides which named ranges a BIFF4 file can hold, so that the list of written names and the
 * formulas that index into it rest on the same test.
 */
#include "files/excel/name_list.h"

#include "files/excel/encode_call.h"
#include "files/excel/tables.h"

namespace norvu::inline files {

std::string xls_name_refusal(const name_node& name) {
  const packed_range range = name.range;
  if (const std::string_view refused = xls_address_refusal(range.first()); !refused.empty()) {
    return std::string{refused};
  }
  if (const std::string_view refused = xls_address_refusal(range.last());
      !range.single_cell() && !refused.empty()) {
    return std::string{refused};
  }
  if (name.name.size() > xls_longest_name) {
    return "range name is longer than 19 characters: " + name.name;
  }
  return {};
}

std::vector<const name_node*> xls_written_names(sheet_id sheet) {
  std::vector<const name_node*> written;
  for (const name_node* name : range_names(sheet)) {
    // A refused name takes no position, so the names after it move up by one.
    if (xls_name_refusal(*name).empty()) written.push_back(name);
  }
  return written;
}

}  // namespace norvu::inline files
