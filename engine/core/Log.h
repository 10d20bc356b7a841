/*
 * Formats messages at three levels and hands the finished text to Write, which picks the
 * destination. Format strings are checked against their arguments at compile time.
 */
#pragma once

#include "platform/Device.h"

#include <fmt/core.h>

#include <string_view>

/// The debug log of the current app. Callable from any thread.
namespace Engine::Log {

// Takes the text as it stands: braces in it are not read as placeholders.
void Write(Platform::LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Platform::LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Platform::LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Platform::LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine::Log
