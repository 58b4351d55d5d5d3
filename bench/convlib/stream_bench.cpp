// Stream channels on the work a record file gives them: many small items written and read in
// turn, and whole blocks that go around the buffer. The C library's buffered stream does the same
// small writes for comparison.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "convlib/file/cfi.h"
#include "support/test_files.h"

using namespace norvu;

namespace {

// Four mebibytes: 1048576 items of 4 bytes or 512 of 8192. Items of 100 take 41944 calls, as the
// loops go on until the total is reached.
constexpr int file_bytes = 1 << 22;

struct bench_file {
  test::scratch_folder folder;
  // Built from the folder's path, so it has to stay declared after the folder.
  counted_spec spec = make_spec(folder.path("stream.dat"));
};

// The channel calls take every argument by address, so even the constant type needs a variable.
// The channel number comes back through the last one.
int open_stream(const counted_spec& spec, int access) {
  const int type = 0;
  int channel = 0;
  fm1000_(&spec, &access, &type, &channel);
  return channel;
}

void close(int channel, int code) {
  int st = 0;
  fm1400_(&channel, &code, &st);
}

void Stream_WriteItems(benchmark::State& state) {
  // Comes before any channel is opened.
  int st = 0;
  fm1900_(&st);
  const int item = static_cast<int>(state.range(0));
  const std::vector<char> bytes(static_cast<std::size_t>(item), 'x');
  bench_file file;
  for (auto _ : state) {
    // Opening and closing are inside the timed loop, here and in the two benchmarks below, so
    // small items share that cost among many calls.
    const int channel = open_stream(file.spec, access_code::new_version);
    for (int written = 0; written < file_bytes; written += item) {
      fm1203_(&channel, &item, bytes.data(), &st);
    }
    close(channel, 0);
  }
  state.SetBytesProcessed(state.iterations() * file_bytes);
}
BENCHMARK(Stream_WriteItems)->Arg(4)->Arg(100)->Arg(8192);

void Stream_ReadItems(benchmark::State& state) {
  int st = 0;
  fm1900_(&st);
  const int item = static_cast<int>(state.range(0));
  std::vector<char> bytes(static_cast<std::size_t>(item));
  bench_file file;
  // The file is written once, under the name that `file.spec` was made from, so the loop only
  // reads.
  test::write_file(file.folder.path("stream.dat"), std::string(file_bytes, 'y'));
  for (auto _ : state) {
    const int channel = open_stream(file.spec, access_code::read);
    for (int read = 0; read < file_bytes; read += item) fm1103_(&channel, &item, bytes.data(), &st);
    close(channel, 0);
  }
  state.SetBytesProcessed(state.iterations() * file_bytes);
}
BENCHMARK(Stream_ReadItems)->Arg(4)->Arg(100)->Arg(8192);

void Stdio_WriteItems(benchmark::State& state) {
  const std::size_t item = static_cast<std::size_t>(state.range(0));
  const std::vector<char> bytes(item, 'x');
  bench_file file;
  for (auto _ : state) {
    // Mode "wb" empties the file on each pass, so it does not grow from one to the next.
    std::FILE* stream = std::fopen(file.folder.path("stdio.dat").c_str(), "wb");
    for (std::size_t written = 0; written < file_bytes; written += item) {
      std::fwrite(bytes.data(), 1, item, stream);
    }
    std::fclose(stream);
  }
  state.SetBytesProcessed(state.iterations() * file_bytes);
}
BENCHMARK(Stdio_WriteItems)->Arg(4)->Arg(100)->Arg(8192);

}  // namespace
