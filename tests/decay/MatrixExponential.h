#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The exact solutions the tests hold the decay arithmetic to, worked out apart from the
// program's: exp of the rates of a decay graph (no entry off the diagonal negative), each entry
// to a relative precision far below a double's whatever the losses. With s the largest loss and
// 2^q above s and the norm, exp(a) = (e^(-s / 2^q) exp((a + s I) / 2^q))^(2^q): a + s I has no
// negative entry, so neither its Taylor series nor the squarings subtract, and each entry keeps
// its relative precision but for the 2^q roundings of the squarings, in 113-bit arithmetic.
namespace test {

using Matrix = std::vector<std::vector<long double>>;

namespace exact {

using Real = __float128;
using Square = std::vector<std::vector<Real>>;

inline Square product(const Square& a, const Square& b) {
    const size_t n = a.size();
    Square c(n, std::vector<Real>(n));
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < n; ++k)
            if (a[i][k] != 0)
                for (size_t j = 0; j < n; ++j)
                    c[i][j] += a[i][k] * b[k][j];
    return c;
}

// e^(-x) for 0 <= x <= 1 by its Taylor series.
inline Real decay(Real x) {
    Real sum = 1, term = 1;
    for (int k = 1; k <= 60; ++k) {
        term *= -x / k;
        sum += term;
    }
    return sum;
}

} // namespace exact

inline Matrix exponential(const Matrix& a) {
    using exact::Real;
    const size_t n = a.size();
    long double shift = 0, norm = 0;
    for (size_t i = 0; i < n; ++i)
        shift = std::max(shift, -a[i][i]);
    for (size_t i = 0; i < n; ++i) {
        long double sum = 0;
        for (size_t j = 0; j < n; ++j)
            sum += std::fabs(a[i][j] + (i == j ? shift : 0));
        norm = std::max(norm, sum);
    }
    const long double largest = std::max(norm, shift);
    const int squarings = largest > 0.5L ? int(std::ceil(std::log2(largest / 0.5L))) : 0;
    Real scale = 1;
    for (int s = 0; s < squarings; ++s)
        scale /= 2;
    exact::Square b(n, std::vector<Real>(n)), result = b, term = b;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            b[i][j] = (Real(a[i][j]) + (i == j ? Real(shift) : 0)) * scale;
    // Each entry's series starts at the order of the shortest path it takes, below n.
    for (size_t i = 0; i < n; ++i)
        result[i][i] = term[i][i] = 1;
    for (size_t k = 1; k <= n + 30; ++k) {
        term = exact::product(term, b);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j) {
                term[i][j] /= Real(k);
                result[i][j] += term[i][j];
            }
    }
    const Real decay = exact::decay(Real(shift) * scale);
    for (auto& row : result)
        for (Real& v : row)
            v *= decay;
    for (int s = 0; s < squarings; ++s)
        result = exact::product(result, result);
    Matrix out(n, std::vector<long double>(n));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            out[i][j] = (long double)result[i][j];
    return out;
}

} // namespace test
