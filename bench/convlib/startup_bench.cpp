// What the runtime's start-up adds to a process: a child that starts the runtime and ends, set
// against a child that only ends. Both children leave through _exit, as the runtime's log is
// created and removed inside the start-up's own figure.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "convlib/error/error.h"
#include "convlib/startup/startup.h"
#include "support/test_files.h"

using namespace norvu;

namespace {

template <typename Child>
void run_children(benchmark::State& state, Child child) {
  const test::scratch_folder folder;
  for (auto _ : state) {
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("TMPDIR", folder.path().c_str(), 1);
      child();
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("child failed");
  }
}

void BM_ProcessWithoutRuntime(benchmark::State& state) {
  run_children(state, [] {});
}
BENCHMARK(BM_ProcessWithoutRuntime)->Unit(benchmark::kMillisecond);

void BM_ProcessStartingTheRuntime(benchmark::State& state) {
  run_children(state, [] {
    static char program[] = "startup_bench";
    static char* argv[] = {program, nullptr};
    SYS_init_cmain(1, argv);
    ERROR_exit_module();
  });
}
BENCHMARK(BM_ProcessStartingTheRuntime)->Unit(benchmark::kMillisecond);

}  // namespace
