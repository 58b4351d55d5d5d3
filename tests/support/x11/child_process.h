#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace norvu::test {

/// Asks again and again until `condition` holds; false when it has not after a generous time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

struct process_setup {
  /// The program, searched on the PATH, and its arguments.
  std::vector<std::string> command;
  /// "NAME=value", over the test's own environment.
  std::vector<std::string> environment = {};
  /// Where it runs, and where its standard output and error go, as `<log_name>.out` and `.err`.
  std::string folder;
  std::string log_name;
  /// A descriptor that it inherits.
  int keep_open = -1;
};

/// A running program, which never outlives its test.
class child_process {
 public:
  explicit child_process(const process_setup& setup);
  ~child_process();
  child_process(const child_process&) = delete;
  child_process& operator=(const child_process&) = delete;

  pid_t id() const { return pid_; }
  void send_signal(int number);
  bool running();

  /// Waits for its end. A signal gives its negated number; throws when it does not end.
  int exit_status();

  /// What it has written so far.
  std::string output() const;
  std::string errors() const;

 private:
  std::string log_stem_;
  pid_t pid_;
  std::optional<int> status_;
};

}  // namespace norvu::test
