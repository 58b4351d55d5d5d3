#include "files/excel/name_list.h"

#include "files/excel/encode_call.h"

namespace norvu::inline files {

std::vector<const name_node*> xls_written_names(sheet_id sheet) {
  std::vector<const name_node*> written;
  for (const name_node* name : range_names(sheet)) {
    const packed_range range = name->range;
    if (!xls_address_refusal(range.first()).empty()) continue;
    if (!range.single_cell() && !xls_address_refusal(range.last()).empty()) continue;
    written.push_back(name);
  }
  return written;
}

}  // namespace norvu::inline files
