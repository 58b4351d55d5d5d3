#pragma once

#include <optional>
#include <vector>

#include "functions/numerics/matrix.h"

namespace norvu::inline functions {

/// Whether the mirrored elements of a square matrix agree to ten digits.
bool matrix_is_symmetric(const matrix_rec& matrix);

/// The eigenvalues of a symmetric matrix, in the order in which the QL iteration leaves them.
/// Nothing when the iteration does not converge.
std::optional<std::vector<double>> sym_eigenvalues(matrix_rec matrix);

}  // namespace norvu::inline functions
