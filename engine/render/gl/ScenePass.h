#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/gl/FlatPass.h"
#include "engine/render/gl/ShadowMap.h"

namespace Engine::Gl {

/// Draws what one camera sees: shadows, then what is solid from the front, then what is see-through from the back.
class ScenePass {
public:
    /// `handsOverInParts` suits a software renderer, which bins all that it is given before it fills in a pixel: the
    /// solids are handed over a few thousand triangles at a time, so that its threads fill in the first while the rest
    /// are binned. A graphics card would only lose by it.
    ScenePass(Uploads& uploads, FlatPass& flat, bool handsOverInParts);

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
    /// These return how many triangles they drew.
    int DrawLit(const Batch& batch);
    int DrawInstances(const Batch& batch, Fidelity fidelity);

    Uploads& uploads;
    FlatPass& flat;
    bool handsOverInParts;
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
