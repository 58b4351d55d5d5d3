#pragma once

#include "functions/numerics/matrix.h"

namespace norvu::inline functions {

/// The forward transform sums x(j) e^(+2 pi i jk/n); the inverse uses the opposite sign and
/// divides by n.
enum class fourier_direction { forward, inverse };

/// The discrete Fourier transform of one or more complex points, in O(n log n) time. Points and
/// result have two columns: the real and the imaginary parts.
matrix_rec fourier_transform(const matrix_rec& points, fourier_direction direction);

}  // namespace norvu::inline functions
