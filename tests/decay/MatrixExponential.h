#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The exact solutions the tests hold the decay arithmetic to, worked out apart from the
// program's: exp of a matrix in long double, by scaling and squaring a Taylor series.
namespace test {

using Matrix = std::vector<std::vector<long double>>;

inline Matrix product(const Matrix& a, const Matrix& b) {
    const size_t n = a.size();
    Matrix c(n, std::vector<long double>(n));
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < n; ++k)
            if (a[i][k] != 0)
                for (size_t j = 0; j < n; ++j)
                    c[i][j] += a[i][k] * b[k][j];
    return c;
}

inline Matrix exponential(Matrix a) {
    const size_t n = a.size();
    long double norm = 0;
    for (const auto& row : a) {
        long double sum = 0;
        for (long double v : row)
            sum += std::fabs(v);
        norm = std::max(norm, sum);
    }
    const int squarings = norm > 0.5L ? int(std::ceil(std::log2(norm / 0.5L))) : 0;
    for (auto& row : a)
        for (long double& v : row)
            v = std::ldexp(v, -squarings);
    Matrix result(n, std::vector<long double>(n)), term = result;
    for (size_t i = 0; i < n; ++i)
        result[i][i] = term[i][i] = 1;
    for (int k = 1; k <= 30; ++k) {
        term = product(term, a);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j) {
                term[i][j] /= k;
                result[i][j] += term[i][j];
            }
    }
    for (int s = 0; s < squarings; ++s)
        result = product(result, result);
    return result;
}

} // namespace test
