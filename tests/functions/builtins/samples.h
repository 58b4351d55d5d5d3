#pragma once

// Three columns of samples, shared by the summaries and the distributions.

#include "functions/function_test.h"

namespace norvu::test {

class sample_test : public function_test {
 protected:
  /// A1..A8 and B1..B8 are a pair of samples, C1..C5 one of another length.
  void fill_samples() {
    fill_column("A1", {12.9, 13.5, 12.8, 15.6, 17.2, 19.2, 12.6, 15.3});
    fill_column("B1", {12.7, 13.6, 12.0, 15.2, 16.8, 20.0, 12.0, 15.9});
    fill_column("C1", {9.1, 14.4, 3.3, 8.2, 21.5});
  }
};

}  // namespace norvu::test
