#pragma once

#include "engine/ui/graphics/Image.h"

namespace Zandrix::UI {

/// Shows the app's icon, as the store settings give it.
class AppIconImage : public Engine::Component {
public:
    static void Describe(Engine::Fields<AppIconImage>& fields) { fields.Add("image", &AppIconImage::image); }

private:
    void OnCreate() override;

    Engine::Ref<Engine::Image> image; ///< That of its own object when not set.
};

} // namespace Zandrix::UI
