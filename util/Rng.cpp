#include "util/Rng.h"

#include <algorithm>
#include <array>

namespace util::rng {

namespace {

std::mt19937 makeEngine()
{
    std::random_device device;
    std::array<std::uint32_t, std::mt19937::state_size> seed;
    std::generate(seed.begin(), seed.end(), std::ref(device));
    std::seed_seq sequence(seed.begin(), seed.end());
    return std::mt19937(sequence);
}

} // namespace

std::mt19937& random_number_generator()
{
    thread_local std::mt19937 engine = makeEngine();
    return engine;
}

QString random_string(int length, const QString& alphabet)
{
    QString result;
    if (length <= 0 || alphabet.isEmpty())
        return result;
    result.reserve(length);
    std::uniform_int_distribution<qsizetype> pick(0, alphabet.size() - 1);
    std::mt19937& engine = random_number_generator();
    for (int i = 0; i < length; ++i)
        result.append(alphabet.at(pick(engine)));
    return result;
}

} // namespace util::rng
