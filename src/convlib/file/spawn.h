#pragma once

// Programs started by the file interface, and their argument list.

#include <string>
#include <string_view>
#include <vector>

namespace norvu::inline convlib {

inline constexpr int spawn_argument_limit = 128;

/// Empties the list; entry 0 stays reserved for the command.
void spawn_clear_arguments();
/// False when the list is full.
bool spawn_add_argument(std::string_view text);

/// The command of a kind 1..5: the program in `directory` for kinds 1 and 2, else the words of
/// the command text.
int fmSpawnCommand(int kind, std::string_view program, const char* directory,
                   std::vector<std::string>& command);

/// Starts the command with the argument list; `mode` = kind + 100 × wait. 0 or a status. Kind 1
/// raises when "KVTR_ROOT_DIR" is unset, so a caller holds no owning object.
int spawn_start(int mode, std::string_view program, int& pid, int& result);

/// Forgets the record of a process that has ended; -178 unknown, -181 still running.
int spawn_forget(int pid);

}  // namespace norvu::inline convlib
