#pragma once

#include <memory>

namespace Engine {

/// Names one state of a texture or a mesh. What was uploaded for it is dropped once no holder of that state is left.
class Revision {
public:
    /// Never the same for two revisions while a `Watch` of either is kept.
    const void* Key() const { return token.get(); }
    std::weak_ptr<const void> Watch() const { return token; }

private:
    std::shared_ptr<const char> token = std::make_shared<char>();
};

} // namespace Engine
