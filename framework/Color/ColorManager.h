#pragma once

#include "framework/Color/ColorSchema.h"
#include "framework/Common/SingletonComponent.h"

namespace Velmora {

/// Holds one scheme out of a schema of its own, for a scene that does without the environment's.
class ColorManager : public SingletonComponent<ColorManager> {
public:
    static void Describe(Engine::Fields<ColorManager>& fields) {
        fields.Add("colorSchema", &ColorManager::colorSchema);
    }

    const ColorInfo& CurrentColorInfo() const { return currentColorInfo; }
    void SetCurrentColorInfo(const ColorInfo& info) { currentColorInfo = info; }

    /// Takes the scheme of that level.
    void Init(int num) {
        if (colorSchema) {
            currentColorInfo = colorSchema->GetInfo(num);
        }
    }

private:
    Engine::Asset<ColorSchema> colorSchema;
    ColorInfo currentColorInfo;
};

} // namespace Velmora
