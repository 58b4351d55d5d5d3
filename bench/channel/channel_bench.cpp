// A host driving the running program over its own X connection: stores and reads per second, and
// beside them the rate at which the server carries bare client messages between two clients.

#include <benchmark/benchmark.h>

#include <memory>

#include "support/x11/norvu_run.h"
#include "support/x11/test_host.h"

using namespace norvu;

namespace {

constexpr int put_val = 33;
constexpr int get_val = 22;
constexpr int get_sparse = 92;

/// One server and one program for all benchmarks, accepting a host.
struct stage {
  test::x_server server;
  test::scratch_folder folder;
  test::norvu_run norvu{server, folder.path(), {"-connect", "a"}};
  test::test_host host{server.name()};

  stage() { host.connect("bench"); }

  static stage& get() {
    static stage shared;
    return shared;
  }
};

/// A plain client that reads what another sends it.
void BM_BareClientMessages(benchmark::State& state) {
  stage& shared = stage::get();
  test::test_host sender{shared.server.name()};
  test::test_host receiver{shared.server.name()};
  const int batch = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) {
      sender.send_to(receiver.window(), 1, test::host_message{112});
    }
    for (int i = 0; i < batch; ++i) benchmark::DoNotOptimize(receiver.receive());
  }
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_BareClientMessages)->Arg(1000)->UseRealTime();

/// Stores without replies, then one read as a barrier. `first_row` 1 is on the screen.
void BM_Stores(benchmark::State& state) {
  test::test_host& host = stage::get().host;
  const int first_row = static_cast<int>(state.range(0));
  const int batch = 1000;
  double value = 0;
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) {
      host.send(test::host_message{put_val}
                    .u16(4, first_row + i % 20)
                    .u16(6, i / 20 % 8)
                    .f64(8, ++value));
    }
    host.barrier();
  }
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_Stores)->ArgName("first_row")->Arg(1)->Arg(20000)->UseRealTime();

/// Reads one after the other, each waiting for its answer.
void BM_ReadsInTurn(benchmark::State& state) {
  test::test_host& host = stage::get().host;
  int row = 0;
  for (auto _ : state) benchmark::DoNotOptimize(host.get_val(20000 + row++ % 20, 0));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadsInTurn)->UseRealTime();

/// Reads sent in a batch, then their answers.
void BM_ReadsPipelined(benchmark::State& state) {
  test::test_host& host = stage::get().host;
  const int batch = 1000;
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) {
      host.send(test::host_message{get_val}.u16(4, 20000 + i % 20).u16(6, i / 20 % 8));
    }
    for (int i = 0; i < batch; ++i) benchmark::DoNotOptimize(host.receive());
  }
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_ReadsPipelined)->UseRealTime();

/// The numbers of a block, 255 to an answer.
void BM_SparseReads(benchmark::State& state) {
  test::test_host& host = stage::get().host;
  for (auto _ : state) {
    host.send(test::host_message{get_sparse}.range(4, 20000, 0, 20019, 7).u16(12, 20000));
    benchmark::DoNotOptimize(host.receive());
  }
  state.SetItemsProcessed(state.iterations() * 160);
}
BENCHMARK(BM_SparseReads)->UseRealTime();

}  // namespace
