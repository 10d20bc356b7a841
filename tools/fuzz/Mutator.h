#pragma once

#include "engine/core/math/Random.h"
#include "tools/fuzz/Target.h"

namespace Fuzz {

/// Damages texts. One seed always does the same damage.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    /// Some edits, each in one of the texts.
    Input Mutate(Input input);

private:
    void Edit(std::string& text);
    void ReplaceNumber(std::string& text);
    /// All with the same one.
    void ReplaceAllNumbers(std::string& text);
    void ReplaceValue(std::string& text);

    /// From 0 to `limit` - 1.
    std::size_t Below(std::size_t limit) { return limit > 0 ? random.Bits() % limit : 0; }

    template <class Range>
    auto& Pick(Range& range) {
        return *std::next(std::begin(range), static_cast<std::ptrdiff_t>(Below(std::size(range))));
    }

    Engine::Random random;
};

} // namespace Fuzz
