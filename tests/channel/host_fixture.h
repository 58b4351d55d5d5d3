#pragma once

#include <memory>

#include "support/x11/host_codes.h"
#include "support/x11/test_host.h"
#include "support/x_fixture.h"

namespace norvu::test {

using namespace host_op;

/// The program accepting connections, and hosts connected to it.
class host_fixture : public x_fixture {
 protected:
  norvu_run& start_accepting(std::vector<std::string> arguments = {}) {
    arguments.insert(arguments.begin(), {"-connect", "a"});
    return start(std::move(arguments));
  }

  /// A further host, connected under the name.
  test_host& connect(std::string_view name = "host") {
    hosts_.push_back(std::make_unique<test_host>(server.name()));
    hosts_.back()->connect(name);
    return *hosts_.back();
  }

  /// A host that has not connected.
  test_host& stranger() {
    hosts_.push_back(std::make_unique<test_host>(server.name()));
    return *hosts_.back();
  }

 private:
  std::vector<std::unique_ptr<test_host>> hosts_;
};

inline host_message cell_request(int code, int row, int col) {
  return host_message{code}.u16(4, row).u16(6, col);
}

}  // namespace norvu::test
