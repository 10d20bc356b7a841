#pragma once

#include "engine/core/Event.h"

namespace MulticastDelegateExtensions {

/// True when raising the event would reach nobody.
template <class... Args>
bool IsNullOrEmpty(const Engine::Event<Args...>& event) {
    return !event.HasSubscribers();
}

template <class Signature>
bool IsNullOrEmpty(const std::function<Signature>& callback) {
    return !callback;
}

} // namespace MulticastDelegateExtensions
