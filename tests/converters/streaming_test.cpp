#include <cstdio>
#include <string>

#include "converters/converter_fixture.h"

using namespace norvu;

namespace {

constexpr long max_growth_kib = 1024;

class Streaming : public Converters {
 protected:
  /// A CSTM section of `records` records, each of which carries an element over into the next.
  static std::string section_of(int records) {
    const test::words record(71 * 14 + 7, test::real_word(2.5F));
    return fixed_block("CSTM", std::vector(records, record));
  }

  /// Runs the program and returns its largest resident set in KiB. The program is started by
  /// GNU time, since one started from here would count this process's size as its own.
  long peak_memory(const char* program, const std::string& answers) {
    const test::program_result result =
        test::run_program({{"/usr/bin/time", "-f", "%M", "-o", "peak", test::program_path(program)},
                           folder.path(),
                           answers});
    EXPECT_EQ(result.status, 0) << program << ": " << result.errors;
    return std::stol(folder.read("peak"));
  }
};

TEST_F(Streaming, KeepTheirMemoryWhateverTheFileSize) {
  long dump_peak[2] = {};
  long load_peak[2] = {};
  for (const int size : {0, 1}) {
    folder.write("a.ut1", section_of(size == 0 ? 50 : 1000));
    for (const char* name : {"a.txt", "b.ut1"}) std::remove(folder.path(name).c_str());

    dump_peak[size] = peak_memory("rcdump", "a.ut1\na.txt\n" + answers);
    load_peak[size] = peak_memory("rcload", "a.txt\nb.ut1\n" + answers);
    ASSERT_TRUE(folder.read("b.ut1") == folder.read("a.ut1"));
  }
  // The larger file has 4 MB of words and 15 MB of lines; holding a quarter of its words would
  // show. Two runs of one file differ by up to a few hundred KiB, more under the sanitizers.
  EXPECT_LT(dump_peak[1] - dump_peak[0], max_growth_kib)
      << dump_peak[0] << " KiB for the smaller file";
  EXPECT_LT(load_peak[1] - load_peak[0], max_growth_kib)
      << load_peak[0] << " KiB for the smaller file";
}

}  // namespace
