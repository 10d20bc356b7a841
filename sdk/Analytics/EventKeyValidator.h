#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Zandrix::Analytics {

/// A name made fit for the reporting services, and what was wrong with it.
struct Validation {
    std::vector<std::string> errors; ///< In the order found.
    std::string validName;

    bool HasError() const { return !errors.empty(); }
    /// One error to a line.
    std::string ToString() const;
};

/// Every service accepts a short name of ASCII letters, digits and underscores that starts with no reserved prefix.
namespace EventKeyValidator {

inline constexpr std::size_t MaxLength = 40;

/// Any text yields a usable name, at worst "Invalid".
Validation Validate(std::string_view name);
/// The same as `Validate`.
Validation ValidateWithoutAssertion(std::string_view name);

} // namespace EventKeyValidator

} // namespace Zandrix::Analytics
