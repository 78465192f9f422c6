/*
 * Forwards each static call to one file-local stream, so every draw by one caller shifts the
 * numbers the next caller gets.
 */
#include "Random.h"

#include "RandomStream.h"

namespace engine {

namespace {
RandomStream shared{0};
}  // namespace

void Random::Seed(uint64_t seed) {
    shared = RandomStream(seed);
}

uint64_t Random::Next() {
    return shared.Next();
}

int Random::Range(int min, int maxExclusive) {
    return shared.Range(min, maxExclusive);
}

float Random::Value() {
    return shared.Value();
}

float Random::Range(float min, float maxInclusive) {
    return shared.Range(min, maxInclusive);
}

}  // namespace engine
