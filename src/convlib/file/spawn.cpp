#include "convlib/file/spawn.h"

#include <sys/types.h>

#include <list>
#include <optional>

#include "convlib/file/cfi.h"
#include "convlib/file/runtime_links.h"
#include "convlib/file/ud_spec.h"
#include "convlib/platform/posix_shims.h"
#include "convlib/support/environment.h"

namespace norvu::inline convlib {

namespace {

constexpr int entry_capacity = 132;
/// A plain argument leaves room in its entry for the two characters of an option's dash and colon.
constexpr std::size_t plain_argument_limit = entry_capacity - 2;

struct process_record {
  pid_t pid;
  int exit_code = 0;
  bool running = true;
};

struct spawn_state {
  std::vector<std::string> arguments{std::string{}};
  std::list<process_record> processes;  ///< newest first
} state;

process_record* record_of(int pid) {
  for (process_record& record : state.processes) {
    if (record.pid == pid) return &record;
  }
  return nullptr;
}

/// Waits for (or with `poll` looks at) one process; false while it runs. `result` is 1 for
/// exit code 0, else -1.
bool fmSpawnWait(process_record& record, int& result, bool poll) {
  if (record.running) {
    const std::optional<int> code = platform::wait_child(record.pid, poll);
    if (!code) return false;
    record.exit_code = *code;
    record.running = false;
  }
  result = record.exit_code == 0 ? 1 : -1;
  return true;
}

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.emplace_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

/// The directory of a kind-1 or kind-2 program. An unset "KVTR_ROOT_DIR" raises; an unset
/// "KVTR_USERFCN" names a directory of that name.
const char* directory_of_kind(int kind) {
  const char* variable = kind == 1 ? "KVTR_ROOT_DIR" : "KVTR_USERFCN";
  const char* value = ENV_translate_variable(variable);
  return value != nullptr ? value : variable;
}

}  // namespace

void spawn_clear_arguments() {
  state.arguments.assign(1, std::string{});
}

bool spawn_add_argument(std::string_view text) {
  if (state.arguments.size() >= spawn_argument_limit) return false;
  state.arguments.emplace_back(text);
  return true;
}

int fmSpawnCommand(int kind, std::string_view program, const char* directory,
                   std::vector<std::string>& command) {
  command.clear();
  if (kind == 1 || kind == 2) {
    const spec_result merged = udMerge(directory, 0, program);
    if (merged.status < 0) return merged.status;
    command.push_back(merged.text);
    return 0;
  }
  std::string text{program};
  if (kind == 5 && text.empty()) text = cfi_variable("KVTR_EDITOR").value_or("editor");
  command = words_of(text);
  return command.empty() ? cfi::bad_parameter : 0;
}

int spawn_start(int mode, std::string_view program, int& pid, int& result) {
  const int kind = mode % 100, wait = mode / 100;
  if (kind < 1 || kind > 5 || wait < 0 || wait > 2) return cfi::bad_parameter;
  if (program.size() > static_cast<std::size_t>(cfi_spec_capacity)) return cfi::bad_parameter;
  const char* directory = kind <= 2 ? directory_of_kind(kind) : nullptr;
  std::vector<std::string> command;
  if (const int built = fmSpawnCommand(kind, program, directory, command); built < 0) return built;
  command.insert(command.end(), state.arguments.begin() + 1, state.arguments.end());

  const pid_t started = platform::spawn(command);
  if (started < 0) return cfi::system_error;
  if (wait == 1) {
    pid = 0;
    return 0;
  }
  pid = static_cast<int>(started);
  state.processes.push_front({started});
  if (wait == 2) {
    result = 0;
    return 0;
  }
  fmSpawnWait(state.processes.front(), result, false);
  return 0;
}

int spawn_forget(int pid) {
  for (auto record = state.processes.begin(); record != state.processes.end(); ++record) {
    if (record->pid != pid) continue;
    if (record->running) {
      int ignored = 0;
      if (!fmSpawnWait(*record, ignored, true)) return cfi::operation_failed;
    }
    state.processes.erase(record);
    return 0;
  }
  return cfi::cannot_get_process;
}

void fm2310_(int* st) {
  spawn_clear_arguments();
  *st = 0;
}

void fm2320_(const counted_spec* text, int* st) {
  const std::optional<std::string_view> value = counted_view(*text);
  if (!value || value->size() > plain_argument_limit) {
    *st = cfi::bad_parameter;
    return;
  }
  *st = spawn_add_argument(*value) ? 0 : cfi::bad_parameter;
}

void fm2330_(const counted_spec* name, const counted_spec* value, int* st) {
  const std::optional<std::string_view> option = counted_view(*name);
  const std::optional<std::string_view> given = counted_view(*value);
  if (!option || !given || option->size() + given->size() + 3 > entry_capacity) {
    *st = cfi::bad_parameter;
    return;
  }
  std::string entry = "-" + std::string{*option};
  if (!given->empty()) entry += ":" + std::string{*given};
  *st = spawn_add_argument(entry) ? 0 : cfi::bad_parameter;
}

void fm2300_(const int* mode, const counted_spec* program, const counted_spec*, int* pid,
             int* result, int* st) {
  const std::optional<std::string_view> name = counted_view(*program);
  *st = name ? spawn_start(*mode, *name, *pid, *result) : cfi::bad_parameter;
}

void fm2301_(const int* pid, int* st) {
  *st = spawn_forget(*pid);
}

void fm2340_(const int* pid, int* result, int* st) {
  *st = 0;
  if (*pid < 0 || (*pid > 0 && record_of(*pid) == nullptr)) {
    *st = cfi::cannot_get_process;
    return;
  }
  for (process_record& record : state.processes) {
    if (*pid == 0 || record.pid == *pid) fmSpawnWait(record, *result, false);
  }
}

void fm2341_(const int* pid, int* st) {
  if (*pid < 0 || (*pid > 0 && record_of(*pid) == nullptr)) {
    *st = cfi::cannot_get_process;
    return;
  }
  int ended = 0;
  for (process_record& record : state.processes) {
    int ignored = 0;
    if ((*pid == 0 || record.pid == *pid) && fmSpawnWait(record, ignored, true)) ++ended;
  }
  *st = ended;
}

void fm2342_(const void*, int* st) {
  *st = cfi::operation_failed;
}

void fm2360_(const void*, int* out) {
  *out = 1;
}

void fm2361_(const counted_spec* spec, int* st) {
  const int type = 0;
  fm1500_(spec, &type, st);
}

void fm2370_(int* pid, int* st) {
  *pid = platform::process_id();
  *st = 0;
}

}  // namespace norvu::inline convlib
