/*
 * Loads a colour scheme from data and finds its materials by number, so that scenery can store a
 * plain number instead of naming a material.
 */
#include "framework/Color/ColorInfo.h"

#include <array>

namespace Velmora {

void ColorInfo::Describe(Engine::Fields<ColorInfo>& fields) {
    fields.Add("colorType", &ColorInfo::colorType)
        .Add("wallSideMat", &ColorInfo::wallSideMat)
        .Add("wallBackMat", &ColorInfo::wallBackMat)
        .Add("groundMat", &ColorInfo::groundMat)
        .Add("balloonMat", &ColorInfo::balloonMat)
        .Add("colorPattern1Mat", &ColorInfo::colorPattern1Mat)
        .Add("colorPattern2Mat", &ColorInfo::colorPattern2Mat)
        .Add("colorPattern3Mat", &ColorInfo::colorPattern3Mat)
        .Add("helmetMat", &ColorInfo::helmetMat)
        .Add("additionalWallMat", &ColorInfo::additionalWallMat)
        .Add("fanGearMat", &ColorInfo::fanGearMat);
}

const ColorInfo::Mat& ColorInfo::GetMaterial(int id) const {
    // The order here is the numbering that `MatType` relies on, so a new material belongs at the
    // end. Pointers let the result refer to the member itself and not to a copy.
    const std::array byNumber{&wallSideMat,      &wallBackMat,      &groundMat, &balloonMat,        &colorPattern1Mat,
                              &colorPattern2Mat, &colorPattern3Mat, &helmetMat, &additionalWallMat, &fanGearMat};
    // With ten entries, both -1 and 10 give the ground's material.
    return id >= 0 && id < std::ssize(byNumber) ? *byNumber[id] : groundMat;
}

} // namespace Velmora
