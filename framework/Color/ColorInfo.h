#pragma once

#include "engine/render/Material.h"

enum class ColorType { Blue = 0, Green = 1, Purple = 2, Red = 3, DarkBlue = 4, DarkGreen = 5, Pink = 6 };

namespace Velmora {

/// Those of a colour scheme's material numbers that have a name.
enum class MatType { WallSide = 0, WallBack = 1, Ground = 2, AdditionalWall = 8 };

/// One colour scheme: the materials of a stage's scenery.
class ColorInfo {
public:
    using Mat = Engine::Asset<Engine::Material>;

    static void Describe(Engine::Fields<ColorInfo>& fields);

    ColorType MyColorType() const { return colorType; }
    const Mat& WallSideMat() const { return wallSideMat; }
    const Mat& WallBackMat() const { return wallBackMat; }
    const Mat& GroundMat() const { return groundMat; }
    const Mat& BalloonMat() const { return balloonMat; }
    const Mat& ColorPattern1Mat() const { return colorPattern1Mat; }
    const Mat& ColorPattern2Mat() const { return colorPattern2Mat; }
    const Mat& ColorPattern3Mat() const { return colorPattern3Mat; }
    const Mat& HelmetMat() const { return helmetMat; }
    const Mat& AdditionalWallMat() const { return additionalWallMat; }
    const Mat& FanGearMat() const { return fanGearMat; }

    /// The materials are numbered from 0 in the order above. Any other number gives the ground's.
    const Mat& GetMaterial(int id) const;
    const Mat& GetMaterial(MatType type) const { return GetMaterial(static_cast<int>(type)); }

private:
    ColorType colorType = ColorType::Blue;
    Mat wallSideMat;
    Mat wallBackMat;
    Mat groundMat;
    Mat balloonMat;
    Mat colorPattern1Mat;
    Mat colorPattern2Mat;
    Mat colorPattern3Mat;
    Mat helmetMat;
    Mat additionalWallMat;
    Mat fanGearMat;
};

} // namespace Velmora
