#pragma once

#include <QString>

#include <random>

namespace util::rng {

// The calling thread's random engine, seeded from the operating system on its first use.
std::mt19937& random_number_generator();

// length characters, each drawn uniformly from alphabet (which must not be empty).
QString random_string(int length, const QString& alphabet);

} // namespace util::rng
