/*
 * Draws the rope from the current positions of its links: a piece from the head's eye to the first
 * link, one from each link to the next, and one from the last link to the tail's eye. Pieces on
 * edge and flat ones alternate, starting on edge at the head. Without a mesh, a chain or links,
 * nothing is drawn.
 */
#include "game/Parts/Chains/ChainRenderer.h"

#include "engine/render/RenderQueue.h"
#include "game/Parts/Chains/Chain.h"

#include <glm/gtc/matrix_transform.hpp>

using Engine::Vec3;

namespace {

/// Short of a quarter turn apart, so that both kinds of link catch the light.
constexpr float FlatDegrees = -12;
constexpr float OnEdgeDegrees = 72;
/// A gap shorter than this is hidden by what is on either side of it.
constexpr float LeastGap = 0.02f;
constexpr float LeastStretch = 0.7f;

} // namespace

void ChainRenderer::Describe(Engine::Fields<ChainRenderer>& fields) {
    fields.Include<Renderer>().Add("mesh", &ChainRenderer::mesh);
}

const Engine::Asset<Engine::Material>& ChainRenderer::DefaultMaterial(int slot) const {
    return mesh ? mesh->Parts().front().material : Renderer::DefaultMaterial(slot);
}

void ChainRenderer::Submit(Engine::RenderQueue& queue) {
    const auto chain = GetComponent<Chain>();
    if (!mesh || !chain || chain->Links().empty()) {
        return;
    }
    const auto& links = chain->Links();
    AddLink(queue, chain->Head().Eye(), links.front()->Position(), true);
    for (std::size_t index = 0; index < links.size(); ++index) {
        // After Chain::Cut() one joint holds nothing, and leaving out its piece shows the gap.
        if (links[index]->GetComponent<Engine::Joint>()->ConnectedBody()) {
            const Vec3 next = index + 1 < links.size() ? links[index + 1]->Position() : chain->Tail().Eye();
            AddLink(queue, links[index]->Position(), next, index % 2 == 1);
        }
    }
}

void ChainRenderer::AddLink(Engine::RenderQueue& queue, Vec3 from, Vec3 to, bool isOnEdge) const {
    const float gap = glm::distance(from, to);
    // This also keeps a direction of no length away from LookRotation().
    if (gap < LeastGap) {
        return;
    }
    // The roll about Z applies first, in the mesh's own frame, and then the turn towards `to`.
    const Engine::Quat rotation =
        Engine::LookRotation(to - from) * Engine::AngleAxis(isOnEdge ? OnEdgeDegrees : FlatDegrees, Engine::Axis::Z);
    const Engine::Mat4 pose = glm::translate(Engine::Mat4{1}, (from + to) / 2.f) * glm::mat4_cast(rotation);
    // A gap of 0.3 stretches the mesh to 2, while one of 0.06 would give 0.4 and is held at 0.7.
    const float stretch = std::max(gap / Chain::Interval, LeastStretch);
    queue.AddMesh(*mesh, 0, *MaterialAt(), glm::scale(pose, {1, 1, stretch}));
}
