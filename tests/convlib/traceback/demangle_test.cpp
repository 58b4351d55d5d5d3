/*
 * Runs a table of mangled names through the demangler and compares the text and the kind it
 * reports. A row without expected text must be refused, and a separate test feeds in a name nested
 * far too deeply.
 */
#include <gtest/gtest.h>

#include <string>

#include "convlib/traceback/traceback.h"

namespace norvu::test {
namespace {

struct demangled {
  const char* mangled;
  const char* shown;  ///< null when the name is not one of the scheme
  int kind;
};

class CfrontNames : public ::testing::TestWithParam<demangled> {};

TEST_P(CfrontNames, DecodeAsWritten) {
  std::string shown;
  int kind = -1;
  const bool decoded = ERROR_cxx_demangle(GetParam().mangled, &shown, &kind);
  // For a refused name the text and kind are not compared, as the return value is the whole
  // answer.
  if (!GetParam().shown) {
    EXPECT_FALSE(decoded) << shown;
    return;
  }
  ASSERT_TRUE(decoded);
  EXPECT_EQ(shown, GetParam().shown);
  EXPECT_EQ(kind, GetParam().kind);
}

// T1 repeats the first parameter and N21 repeats it twice, so fill has three equal parameters. The
// 13 in the List row counts the whole of List__pt__2_i. A name without a parameter part, such as
// top__5Stack, is shown with empty brackets and a line end. T9 in a refused row points to a
// parameter that is not there.
INSTANTIATE_TEST_SUITE_P(
    Table, CfrontNames,
    ::testing::Values(
        demangled{"__ct__5StackFv", "Stack::Stack()", demangle_constructor},
        demangled{"__dt__5StackFv", "Stack::~Stack()", demangle_destructor},
        demangled{"__pl__7ComplexFRC7Complex", "Complex::operator+(const Complex&)",
                  demangle_operator},
        demangled{"__nw__FUi", "operator new(unsigned int)", demangle_operator},
        demangled{"__opi__5StackCFv", "Stack::operator int() const", demangle_conversion},
        demangled{"__vtbl__5Stack", "virtual table Stack", demangle_virtual_table},
        demangled{"push__5StackFPCcT1", "Stack::push(const char*, const char*)", demangle_function},
        demangled{"fill__FPA10_iN21", "fill(int(*)[10], int(*)[10], int(*)[10])",
                  demangle_function},
        demangled{"call__FPFi_vM4Itemi", "call(void(*)(int), int Item::*)", demangle_function},
        demangled{"size__13List__pt__2_iCFv", "List<i>::size() const", demangle_function},
        demangled{"_f__FSce", "f(signed char, ...)", demangle_function},
        demangled{"top__5Stack", "Stack::top()\n", demangle_function},
        demangled{"printf", nullptr, 0}, demangled{"__zz__FZ", nullptr, 0},
        demangled{"f__FT9", nullptr, 0}, demangled{"f__F99999x", nullptr, 0}));

TEST(CfrontNames, DeepNestingIsRefused) {
  // A hundred thousand pointer marks would exhaust the stack of a decoder that recursed once for
  // each, so the name has to be refused. Null is passed for both results, which the call must
  // accept.
  const std::string deep = "f__F" + std::string(100000, 'P') + "i";
  EXPECT_FALSE(ERROR_cxx_demangle(deep.c_str(), nullptr, nullptr));
}

}  // namespace
}  // namespace norvu::test
