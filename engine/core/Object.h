#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// Names an object for as long as it lives: a slot, and which of the slot's tenants is meant.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; ///< 0 names nothing.

    bool IsAlive() const { return generation != 0 && slot < generations.size() && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class ObjectTable;

    /// The generation that lives in each slot of the current app's table.
    static constinit inline std::vector<std::uint32_t> generations{};
};

/// What a `Ref` can point at: a scene object or a component. The app owns them all.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The scene object's name; for a component, its owner's.
    virtual const std::string& Name() const = 0;

    /// Unique in the run, and rising in order of creation: the thing to sort by.
    int InstanceId() const { return instanceId; }
    Handle MyHandle() const { return handle; }
    /// False once destroyed. The memory stays valid until the frame ends.
    bool IsAlive() const { return handle.IsAlive(); }

private:
    friend class ObjectTable;

    Handle handle;
    int instanceId = 0;
};

} // namespace Engine
