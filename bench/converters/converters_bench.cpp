// Each converter's whole run against a bare libf2c loop over the same words. The counter "ratio"
// is the converter's time divided by the loop's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "console/run_program.h"
#include "console/ut1_builder.h"
#include "support/test_files.h"

// Last: its macros break the standard headers.
#include <f2c.h>

using namespace norvu;

extern "C" {
// f2c.h brings the types but not these libf2c entry points, so they are declared by hand, with C
// linkage to match the library.
integer f_open(olist*);
integer f_clos(cllist*);
integer s_rsfe(cilist*);
integer e_rsfe();
integer s_wsfe(cilist*);
integer e_wsfe();
integer do_fio(ftnint*, char*, ftnlen);
}

namespace {

// An element is 14 words: 2 integers, then 12 reals.
constexpr int lead_words = 2;
constexpr int element_words = 14;
constexpr int elements_per_record = 1000;
// 200 records of 1000 elements of 14 words make 2,800,000 words for one run.
constexpr int records = 200;
constexpr int unit = 1;

test::words sample_record() {
  test::words record;
  for (int i = 0; i < element_words * elements_per_record; ++i) {
    // The place within the element decides the kind: words 14 and 15 open the second element and
    // are integers, 16 to 27 are reals.
    record.push_back(i % element_words < lead_words ? i : test::real_word(0.37F * float(i) - 99));
  }
  return record;
}

std::string sample_file() {
  test::ut1_builder file;
  file.start_file().start_block("CSTM").group(std::vector(records, sample_record()));
  return file.end_block().end_file().bytes();
}

// The path is taken by value because olist wants a writable character pointer. Its length goes
// along with it.
void bare_loop(std::string path, bool writing) {
  olist opening{0, unit, path.data(), ftnlen(path.size()), nullptr, nullptr, nullptr, 0, nullptr};
  f_open(&opening);
  // One formatted Fortran statement is three calls in a fixed order: start, transfer, end. The
  // start call picks up the format, and the end call finishes the last line.
  const auto statement = [writing](const char* format, std::int32_t* words, ftnint count) {
    cilist control{0, unit, 0, const_cast<char*>(format), 0};
    writing ? s_wsfe(&control) : s_rsfe(&control);
    do_fio(&count, reinterpret_cast<char*>(words), sizeof *words);
    writing ? e_wsfe() : e_rsfe();
  };
  test::words record = sample_record();
  // One record serves as the buffer throughout. Element 1000 wraps round to word 0, so reading
  // overwrites the same words for each record.
  for (int i = 0; i < records * elements_per_record; ++i) {
    std::int32_t* const element = &record[i % elements_per_record * element_words];
    statement("(2i10,2a4)", element, lead_words);
    // Twelve reals at three to a line reuse the format four times, so an element takes five lines
    // with its integers.
    statement("(3e15.7)", element + lead_words, element_words - lead_words);
  }
  cllist closing{0, unit, nullptr};
  f_clos(&closing);
}

bool convert(const test::scratch_folder& folder, const char* program, const std::string& input,
             const std::string& output) {
  // The earlier output goes first, so that each run has to make its file anew.
  std::remove(folder.path(output).c_str());
  // These are the answers to the program's questions, one to a line, beginning with the two file
  // names.
  const std::string answers = input + "\n" + output + "\n 1\n 0\n";
  return test::run_program({{test::program_path(program)}, folder.path(), answers}).status == 0;
}

template <typename Work>
double seconds_of(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void converter(benchmark::State& state, bool dumping) {
  const test::scratch_folder folder;
  const std::string binary = sample_file();
  folder.write("a.ut1", binary);
  // The dumped text is the input of the loading benchmark, so it is made before the loop whichever
  // way is timed.
  bool sound = convert(folder, "rcdump", "a.ut1", "a.txt");
  // Likewise the bare loop needs a text file to read when loading is timed.
  bare_loop(folder.path("bare.txt"), true);

  double own_total = 0;
  double bare_total = 0;
  for (auto _ : state) {
    const double own = seconds_of([&] {
      sound &= dumping ? convert(folder, "rcdump", "a.ut1", "out")
                       : convert(folder, "rcload", "a.txt", "out");
    });
    // Only the converter's time is reported. The bare loop runs in the same pass but goes into its
    // own total.
    state.SetIterationTime(own);
    own_total += own;
    bare_total += seconds_of([&] { bare_loop(folder.path("bare.txt"), dumping); });
  }
  if (!sound) state.SkipWithError("the conversion failed");
  state.SetBytesProcessed(state.iterations() * std::ssize(binary));
  // The ratio is of the totals, not a mean of ratios: 3 seconds against 2 give 1.5.
  state.counters["ratio"] = own_total / bare_total;
}

BENCHMARK_CAPTURE(converter, rcdump, true)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(converter, rcload, false)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
