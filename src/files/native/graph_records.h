#pragma once

// The G records: seven for each graph, and one for each of its datasets that is not empty.

#include "engine/base/sheet_id.h"

namespace norvu::inline files {

class nv3_input;
class nv3_output;

void nv3_write_graphs(nv3_output& out, sheet_id sheet);
void nv3_read_graph(const nv3_input& in);

}  // namespace norvu::inline files
