/*
 * Transforms complex points by one of three routes, chosen by their number: radix-2 for powers of
 * two, plain sums for other short lists, and a chirp convolution built on radix-2 for the rest.
 * The routes take the sign of the exponent as a parameter and return unscaled sums. Only
 * fourier_transform() knows about directions, and it divides by n for the inverse.
 */
#include "functions/numerics/fourier.h"

#include <bit>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace norvu::inline functions {

namespace {

using point = std::complex<double>;
using point_list = std::vector<point>;

/// Up to this many points the sums as defined are quick, and round less than the chirp does.
constexpr std::size_t direct_limit = 128;

/// e^(sign 2 pi i step/steps)
point unit_root(std::size_t step, std::size_t steps, double sign) {
  // Reducing the step first keeps the angle within one turn, where sine and cosine lose the least;
  // the chirp passes squares that are far larger.
  const double turns = static_cast<double>(step % steps) / static_cast<double>(steps);
  return std::polar(1.0, sign * 2 * std::numbers::pi * turns);
}

point_list unit_roots(std::size_t steps, double sign) {
  point_list roots(steps);
  for (std::size_t step = 0; step < steps; ++step) roots[step] = unit_root(step, steps, sign);
  return roots;
}

void reorder_by_reversed_bits(point_list& points) {
  std::size_t reversed = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    std::size_t bit = points.size() / 2;
    // Adds 1 to a number whose bits run backwards: the carry clears set bits from the top down.
    // For 8 points, i = 1, 2, 3 gives 4, 2, 6.
    for (; reversed & bit; bit /= 2) reversed ^= bit;
    reversed |= bit;
    // Each pair comes up twice; swapping it both times would undo the exchange.
    if (i < reversed) std::swap(points[i], points[reversed]);
  }
}

/// Needs a power of two of points.
point_list fft_radix2(point_list points, double sign) {
  const std::size_t count = points.size();
  const point_list roots = unit_roots(count, sign);
  reorder_by_reversed_bits(points);
  for (std::size_t half = 1; half < count; half *= 2) {
    // Merging two halves needs the roots of order 2 * half, which are every stride-th entry of the
    // full table.
    const std::size_t stride = count / (2 * half);
    for (std::size_t block = 0; block < count; block += 2 * half) {
      for (std::size_t k = 0; k < half; ++k) {
        const point turned = roots[k * stride] * points[block + half + k];
        points[block + half + k] = points[block + k] - turned;
        points[block + k] += turned;
      }
    }
  }
  return points;
}

point_list dft_direct(const point_list& points, double sign) {
  const std::size_t count = points.size();
  const point_list roots = unit_roots(count, sign);
  point_list result(count);
  for (std::size_t k = 0; k < count; ++k) {
    for (std::size_t j = 0; j < count; ++j) result[k] += points[j] * roots[j * k % count];
  }
  return result;
}

/// Bluestein: since 2jk = j^2 + k^2 - (k - j)^2, a transform of any length is a convolution with
/// a chirp, which three radix-2 transforms compute.
point_list dft_chirp(point_list points, double sign) {
  const std::size_t count = points.size();
  // The differences k - j take 2n - 1 values, and a shorter cyclic convolution would wrap some
  // onto others. 200 points need 399, padded to 512.
  const std::size_t padded = std::bit_ceil(2 * count - 1);
  point_list chirp(count);
  point_list kernel(padded);
  for (std::size_t j = 0; j < count; ++j) {
    chirp[j] = unit_root(j * j, 2 * count, sign);
    points[j] *= chirp[j];
    // The kernel depends on the square of the difference, so -j has the same value as j and sits
    // at the far end of the cycle. The remainder brings j = 0 back to index 0.
    kernel[j] = kernel[(padded - j) % padded] = std::conj(chirp[j]);
  }
  points.resize(padded);

  points = fft_radix2(std::move(points), 1);
  kernel = fft_radix2(std::move(kernel), 1);
  // The forward and backward pair scales by its length, which is divided out here. Its signs are
  // fixed, whatever direction is asked for, as that lies in the chirp alone.
  for (std::size_t k = 0; k < padded; ++k) points[k] *= kernel[k] / static_cast<double>(padded);
  points = fft_radix2(std::move(points), -1);

  points.resize(count);
  for (std::size_t k = 0; k < count; ++k) points[k] *= chirp[k];
  return points;
}

point_list transform(point_list points, double sign) {
  // A single point counts as a power of two and comes back unchanged.
  if (std::has_single_bit(points.size())) return fft_radix2(std::move(points), sign);
  if (points.size() <= direct_limit) return dft_direct(points, sign);
  return dft_chirp(std::move(points), sign);
}

}  // namespace

matrix_rec fourier_transform(const matrix_rec& points, fourier_direction direction) {
  const bool forward = direction == fourier_direction::forward;
  point_list values(points.rows);
  for (std::size_t i = 0; i < points.rows; ++i) values[i] = {points(i, 0), points(i, 1)};
  values = transform(std::move(values), forward ? 1 : -1);

  const double divisor = forward ? 1 : static_cast<double>(points.rows);
  matrix_rec result = matrix_zeros(points.rows, 2);
  for (std::size_t i = 0; i < points.rows; ++i) {
    result(i, 0) = values[i].real() / divisor;
    result(i, 1) = values[i].imag() / divisor;
  }
  return result;
}

}  // namespace norvu::inline functions
