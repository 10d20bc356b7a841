#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/simulation/Space.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Engine::Simulation {

/// Remembers which shapes touch, and tells the components when that begins and ends.
class Touches {
public:
    /// Takes note of one sub-step's contacts, after the solving.
    void Note(const std::vector<Contact>& contacts);
    /// Runs the callbacks for the step: exits and then entries, each in the order of the shapes' ids.
    void Report();

private:
    struct Touch {
        std::array<std::weak_ptr<Shape>, 2> shapes;
        bool isTrigger = false;
        bool isFresh = true; ///< Seen in this step.
    };

    struct Entry {
        Touch touch;
        std::vector<ContactPoint> points{}; ///< As the first shape sees them.
        std::array<Vec3, 2> arrivalVelocities{};
    };

    void Begin(const Contact& contact);
    static void Tell(const Entry& entry, bool isEntering);

    std::map<Contact::Key, Touch> touches;
    std::map<Contact::Key, Entry> entries;
};

} // namespace Engine::Simulation
