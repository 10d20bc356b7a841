/*
 * Answers a request with an identifier read from a file, or made and written there when the file
 * gives none. The file work happens as the request is made; the responder then decides whether the
 * caller gets that result or an error. A file error travels inside the result, so even a request
 * that succeeds can carry one.
 */
#include "services/ads/LocalAdvertisingId.h"

#include "engine/core/Files.h"
#include "engine/core/math/Random.h"

#include <fmt/core.h>

namespace Services {

namespace {

/// In the usual groups of 8, 4, 4, 4 and 12 hexadecimal digits.
std::string MakeId(std::uint64_t seed) {
    Engine::Random random(seed);
    const std::uint64_t high = random.Bits();
    // `high` is drawn in a statement of its own because the order in which arguments are evaluated
    // is unspecified; two draws in one call could swap the halves.
    std::string id = fmt::format("{:016x}{:016x}", high, random.Bits());
    // Works from the back, so that no insertion shifts a position still to come: 32 digits cut at
    // 20, 16, 12 and 8 become 36 characters.
    for (const std::size_t at : {20, 16, 12, 8}) {
        id.insert(at, "-");
    }
    return id;
}

} // namespace

void LocalAdvertisingId::Request(std::function<void(const Platform::AdvertisingId&)> done) {
    requests.Answer([answer = ReadOrMake(), done = std::move(done)](bool succeeds) {
        done(succeeds ? answer : Platform::AdvertisingId{.error = "The advertising identifier is not available."});
    });
}

Platform::AdvertisingId LocalAdvertisingId::ReadOrMake() const {
    const std::filesystem::path path = device.DataDirectory() / "advertising-id.txt";
    try {
        std::string id = Engine::Files::Read(path).value_or("");
        if (id.empty()) {
            id = MakeId(device.RandomSeed());
            Engine::Files::Write(path, id);
        }
        return {.id = id, .isTrackingEnabled = true};
    } catch (const Engine::FileError& error) {
        return {.error = error.what()};
    }
}

} // namespace Services
