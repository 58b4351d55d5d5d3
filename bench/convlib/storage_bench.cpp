// The storage manager and the hash tables on the work the converters give them: many small
// blocks of mixed sizes allocated and freed in turn, and tables of integer keys. The C library's
// allocator does the same allocation work for comparison.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "convlib/storage/hash_table.h"
#include "convlib/storage/storage_manager.h"

using namespace norvu;

namespace {

constexpr int live_blocks = 4096;

// The fixed seed gives every allocator the same sizes, from 8 to 407 bytes.
std::vector<std::int32_t> mixed_sizes() {
  std::mt19937 random{900};
  std::vector<std::int32_t> sizes(65536);
  for (std::int32_t& size : sizes) size = 8 + static_cast<std::int32_t>(random() % 400);
  return sizes;
}

// Keeps a ring of 4096 slots. Each pass releases what its slot holds and puts a new block there,
// so a block lives for 4096 passes. `release` must accept null, as the slots start out empty.
template <typename Allocate, typename Release>
void churn(benchmark::State& state, Allocate allocate, Release release) {
  const std::vector<std::int32_t> sizes = mixed_sizes();
  std::vector<void*> blocks(live_blocks, nullptr);
  std::size_t next = 0;
  for (auto _ : state) {
    // A reference, so that the new block lands in the ring. Pass 5000 works on slot 904 and takes
    // size number 5000.
    void*& slot = blocks[next % live_blocks];
    release(slot);
    slot = allocate(sizes[next % sizes.size()]);
    benchmark::DoNotOptimize(slot);
    ++next;
  }
  // Everything still held is released here, before the caller frees the area the blocks came from.
  for (void* block : blocks) release(block);
  state.SetItemsProcessed(state.iterations());
}

void BM_StorageManagerChurn(benchmark::State& state) {
  SM_init_module();
  const int area = SM_create_area("bench area", 65536);
  churn(
      state, [area](std::int32_t n) { return SM_alloc_in_area(area, n); },
      [](void* block) { SM_free(block); });
  SM_free_area(area);
}
BENCHMARK(BM_StorageManagerChurn);

void BM_TransientChurn(benchmark::State& state) {
  // The same churn without an area of its own, to set beside the one above.
  SM_init_module();
  churn(
      state, [](std::int32_t n) { return SM_alloc(n); }, [](void* block) { SM_free(block); });
}
BENCHMARK(BM_TransientChurn);

void BM_MallocChurn(benchmark::State& state) {
  churn(
      state, [](std::int32_t n) { return std::malloc(static_cast<std::size_t>(n)); },
      [](void* block) { std::free(block); });
}
BENCHMARK(BM_MallocChurn);

void BM_HashTableAddAndFind(benchmark::State& state) {
  RT_HASH_init_module();
  const auto keys = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    // Every pass builds and deletes its own table, so both are part of the time.
    rt_hash_table* table = RT_HASH_create_table(rt_hash_integer_key, rt_hash_integer_data, nullptr,
                                                nullptr, nullptr, 16, 2);
    // The key serves as its own data: key 7 is stored with the value 7.
    for (std::int32_t key = 0; key < keys; ++key) RT_HASH_add_key(table, &key, &key);
    std::int32_t found = 0;
    for (std::int32_t key = 0; key < keys; ++key) RT_HASH_find_key(table, &key, &found);
    benchmark::DoNotOptimize(found);
    RT_HASH_delete_table(table);
  }
  // One item is one key added and then found, not one call.
  state.SetItemsProcessed(state.iterations() * keys);
}
BENCHMARK(BM_HashTableAddAndFind)->Arg(1000)->Arg(100000);

}  // namespace
