#pragma once

#include "engine/core/Names.h"
#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <string_view>

namespace Engine {

namespace Detail {
[[noreturn]] void ThrowEmptyRef(std::string_view typeName);
} // namespace Detail

/// A reference to a scene object, a component or a component's interface that reads as empty once its target is
/// destroyed. Using an empty one throws, which the frame logs and survives. `T` may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object> Ref(U& object)
        : target(&object), handle(object.MyHandle()) {}

    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, Object> Ref(U* object)
        : target(object), handle(object ? object->MyHandle() : Handle{}) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target(other.Get()), handle(other.MyHandle()) {}

    /// `target` is a part or an interface of the object that `handle` names.
    Ref(T* target, Handle handle) : target(target), handle(target ? handle : Handle{}) {}

    /// Null when empty. Not to be kept past the frame.
    T* Get() const { return handle.IsAlive() ? target : nullptr; }
    Handle MyHandle() const { return handle; }

    explicit operator bool() const { return handle.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle.IsAlive()) {
            Detail::ThrowEmptyRef(TypeName<T>());
        }
        return target;
    }

    /// The same object as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Get()), handle};
    }

    /// All empty references are equal.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Get() == right.Get(); }

private:
    T* target = nullptr;
    Handle handle;
};

} // namespace Engine
