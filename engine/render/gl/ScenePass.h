#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/ShadowMap.h"

namespace Engine::Gl {

/// Draws what one camera sees: shadows, then what is solid from the front, then what is see-through from the back.
class ScenePass {
public:
    ScenePass(Uploads& uploads, FlatPass& flat);

    void Draw(const Camera& camera, Target& target, glm::ivec2 size);

private:
    using Instance = RenderQueue::Instance;

    /// What the vertex shader reads for each instance.
    struct InstanceData {
        std::array<Vec4, 3> rows;
        Color color;
    };

    /// One draw call: a run of quads, or instances that are like `model` but for pose and colour.
    struct Batch {
        const RenderQueue::QuadRun* quads = nullptr;
        const Instance* model = nullptr;
        int first = 0;
        int count = 0;
    };

    void BatchSolids();
    void BatchSeeThroughs();
    void AddTo(std::vector<Batch>& batches, const Instance& instance);
    void DrawShadows(const Lighting& lighting, Quat lightRotation);
    void Prepare(Program& program, const Camera& camera, const Lighting& lighting, Quat lightRotation) const;
    void DrawLit(const Batch& batch);
    void DrawInstances(const Batch& batch, Fidelity fidelity);

    Uploads& uploads;
    FlatPass& flat;
    ShadowMap shadows;
    Program plain;
    Program textured;
    Name instanceBuffer{Kind::Buffer};

    RenderQueue queue;
    std::vector<InstanceData> instanceData;
    std::vector<Batch> solids;
    std::vector<Batch> seeThroughs;
};

} // namespace Engine::Gl
