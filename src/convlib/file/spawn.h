#pragma once

// Programs started by the file interface, and their argument list.

#include <string>
#include <string_view>
#include <vector>

inline constexpr int spawn_argument_limit = 128;

/// Empties the list; entry 0 stays reserved for the command.
void spawn_clear_arguments();
/// False when the list is full.
bool spawn_add_argument(std::string_view text);

/// The command of a kind 1..5: a program path, or for kinds 3 to 5 the words of a command.
int fmSpawnCommand(int kind, std::string_view program, std::vector<std::string>& command);

/// Starts the command with the argument list; `mode` = kind + 100 × wait. 0 or a status.
int spawn_start(int mode, std::string_view program, int& pid, int& result);

/// Forgets the record of a process that has ended; -178 unknown, -181 still running.
int spawn_forget(int pid);
