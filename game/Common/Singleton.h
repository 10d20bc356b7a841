#pragma once

#include "engine/core/App.h"

/// The base of a plain class of which a run has one.
template <class T>
class Singleton {
public:
    static T& Instance() { return Engine::AppLocal<T>(); }
};
