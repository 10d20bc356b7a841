/*
 * Reads the command line of the preview tool into an Options object. Parse walks the words once;
 * an option that needs a value takes the next word, which is split and converted by the helpers
 * above it. Checks that depend on several options wait until all words are read, so the order of
 * the options does not matter to them. Anything wrong is thrown as std::invalid_argument.
 */
#include "tools/preview/Options.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

using namespace Engine;

namespace Preview {
namespace {

constexpr glm::ivec2 FittedSize{480, 480};
constexpr float LongestSide = 8192;

// An empty text gives no pieces, and a separator at the very end adds none: "1,2," gives two. One
// in the middle does, so "1,,2" gives three with an empty one between, which Numbers then refuses.
std::vector<std::string> Split(const std::string& text, char separator = ',') {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        pieces.push_back(piece);
    }
    return pieces;
}

/// With a `count` of 0, any number but none will do.
std::vector<float> Numbers(const std::string& text, std::size_t count, char separator = ',') {
    std::vector<float> numbers;
    for (const std::string& piece : Split(text, separator)) {
        const char* end = piece.data() + piece.size();
        const auto result = std::from_chars(piece.data(), end, numbers.emplace_back());
        // The whole piece has to be used up: "12px" stops at the p and is refused, as is a number
        // too large for a float.
        if (result.ec != std::errc() || result.ptr != end) {
            throw std::invalid_argument(fmt::format("\"{}\" is not a number", piece));
        }
    }
    if (numbers.empty() || (count != 0 && numbers.size() != count)) {
        throw std::invalid_argument(fmt::format("\"{}\" has the wrong number of numbers", text));
    }
    return numbers;
}

} // namespace

Options Options::Parse(std::span<char* const> arguments) {
    Options options;
    // Kept apart from options.size until the end, so that a size asked for can be told from the
    // default.
    std::optional<glm::ivec2> size;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string argument = arguments[index];
        // Moves the loop's own index on, so the value is not read again as an option or a name.
        // The value may begin with a minus, as in --center -1,2.
        const auto value = [&]() -> std::string {
            if (++index == arguments.size()) {
                throw std::invalid_argument(fmt::format("{} needs a value", argument));
            }
            return arguments[index];
        };
        if (argument == "-o") {
            options.output = value();
        } else if (argument == "--size") {
            const auto sides = Numbers(value(), 2, 'x');
            // Clamped while still floating point, because converting a float too large for an int
            // is undefined. The conversion then drops fractions: 480.7x0 becomes 480x1.
            size = glm::ivec2(glm::clamp(Vec2(sides[0], sides[1]), 1.f, LongestSide));
        } else if (argument == "--fit") {
            options.fits = true;
        } else if (argument == "--zoom") {
            options.zoom = Numbers(value(), 1)[0];
        } else if (argument == "--center") {
            const auto point = Numbers(value(), 2);
            options.center = Vec2(point[0], point[1]);
        } else if (argument == "--turn") {
            const auto angles = Numbers(value(), 3);
            options.rotation = FromEuler({angles[0], angles[1], angles[2]});
        } else if (argument == "--stand") {
            // The right-hand turn applies first, about the character's own upright axis. The left
            // one then lays it down, with its face towards +Y, where the camera is, and its head
            // towards +Z, the top of the picture. It shares its field with --turn, so the later of
            // the two wins.
            options.rotation = LookRotation(Axis::Y, Axis::Z) * AngleAxis(Numbers(value(), 1)[0], Axis::Y);
        } else if (argument == "--run") {
            options.times = Numbers(value(), 0);
        } else if (argument == "--play") {
            options.states = Split(value());
        } else if (argument == "--cutout") {
            options.cutsOut = true;
        } else if (argument == "--game") {
            options.startsGame = true;
        } else if (argument == "--fast") {
            options.antialiasing = Antialiasing::EdgeFilter;
        } else if (argument.starts_with('-')) {
            throw std::invalid_argument(fmt::format("there is no option {}", argument));
        } else {
            options.names.push_back(argument);
        }
    }
    if (options.names.empty() && !options.startsGame) {
        throw std::invalid_argument("name something to draw");
    }
    // Aim divides by the zoom.
    if (options.zoom <= 0) {
        throw std::invalid_argument("--zoom must be more than 0");
    }
    options.size = size.value_or(options.fits ? FittedSize : options.size);
    return options;
}

} // namespace Preview
