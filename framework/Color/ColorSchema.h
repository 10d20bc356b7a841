#pragma once

#include "framework/Color/ColorInfo.h"

#include <vector>

namespace Velmora {

/// Colour schemes, in the order in which levels go through them.
class ColorSchema {
public:
    static void Describe(Engine::Fields<ColorSchema>& fields);
    void OnLoaded(const Engine::Reader& reader) const;

    const std::vector<ColorInfo>& NormalColorList() const { return normalColorList; }
    int MaxSchemaCount() const { return static_cast<int>(normalColorList.size()); }

    /// Null when there is none.
    const ColorInfo* GetInfo(ColorType type) const;
    /// Starts over after the last. `num` is 0 or more.
    const ColorInfo& GetInfo(int num) const { return normalColorList.at(num % MaxSchemaCount()); }

private:
    std::vector<ColorInfo> normalColorList; ///< At least one.
};

} // namespace Velmora
