/*
 * Owns the objects and decides which handles are alive. Insert gives an object a slot and a fresh
 * generation, Retire makes its handles lapse at once but keeps its memory, and FreeRetired
 * releases that memory later.
 */
#include "engine/core/ObjectTable.h"

#include "engine/core/App.h"

namespace Engine {

namespace {

/// Counts on from app to app, so that a reference kept from an earlier run cannot name an object of this one.
std::uint32_t NextGeneration() {
    static std::uint32_t last = 0;
    return ++last;
}

} // namespace

ObjectTable::~ObjectTable() {
    FreeAll();
    // The generations are static and outlive the table; once they are cleared, handles left over
    // fail the slot check.
    Handle::generations.clear();
}

ObjectTable& ObjectTable::Instance() {
    return AppLocal<ObjectTable>();
}

void ObjectTable::Insert(std::unique_ptr<Object> object) {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
        Handle::generations.push_back(0);
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    // A slot is reused but its generation is not: a handle {3, 7} stays dead when slot 3 is given
    // out again as {3, 12}.
    Handle::generations[slot] = NextGeneration();
    object->handle = {slot, Handle::generations[slot]};
    object->instanceId = ++lastInstanceId;
    slots[slot] = std::move(object);
}

void ObjectTable::Retire(Object& object) {
    // Retiring an object twice must not put its slot on the free list twice, or two objects would
    // share it.
    if (!object.IsAlive()) {
        return;
    }
    const std::uint32_t slot = object.handle.slot;
    Handle::generations[slot] = 0;
    retired.push_back(std::move(slots[slot]));
    freeSlots.push_back(slot);
}

void ObjectTable::FreeRetired() {
    // The list is moved out first, so a destructor that retires another object adds to a fresh
    // list, not to the one being cleared.
    std::exchange(retired, {}).clear();
}

void ObjectTable::FreeAll() {
    for (const auto& object : slots) {
        if (object) {
            Retire(*object);
        }
    }
    FreeRetired();
}

} // namespace Engine
