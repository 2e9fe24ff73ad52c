#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The world's seeded source of chance.
class Random {
public:
    explicit Random(uint64_t seed = 1) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }
    // Integer in [a, b); a when b <= a.
    int range(int a, int b) {
        if (b <= a) return a;
        return std::uniform_int_distribution<int>(a, b - 1)(gen_);
    }
    // Float in [a, b].
    float range(float a, float b) {
        if (b <= a) return a;
        return a + (b - a) * value();
    }
    // Float in [0, 1].
    float value() { return static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min()); }

private:
    std::mt19937_64 gen_;
};

}  // namespace engine
