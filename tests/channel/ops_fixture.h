#pragma once

// The running program with one host connected to it.

#include <memory>

#include "support/x11/host_codes.h"
#include "support/x11/test_host.h"
#include "support/x_fixture.h"

namespace norvu::test {

using namespace host_op;

class ops_fixture : public x_fixture {
 protected:
  norvu_run& connect(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), {"-connect", "a"});
    norvu_run& norvu = start(std::move(arguments));
    host = std::make_unique<test_host>(server.name());
    if (host->connect("host").channel == 0) throw std::runtime_error{"no channel granted"};
    return norvu;
  }

  /// ReturnVal's result byte of a request.
  unsigned result_of(host_message request) {
    const host_message answer = host->ask(std::move(request));
    return answer.u8(12);
  }

  double value(int row, int col) { return host->get_val(row, col).f64(4); }

  std::unique_ptr<test_host> host;
};

/// Four u16, without the flags byte that `host_message::range` adds.
inline host_message& block(host_message& message, std::size_t offset, int first_row, int first_col,
                           int last_row, int last_col) {
  return message.u16(offset, first_row)
      .u16(offset + 2, first_col)
      .u16(offset + 4, last_row)
      .u16(offset + 6, last_col);
}

}  // namespace norvu::test
