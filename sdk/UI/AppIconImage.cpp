/*
 * Puts the icon from the store settings on an image when the component is created.
 */
#include "sdk/UI/AppIconImage.h"

#include "sdk/Store/StoreManager.h"

namespace Zandrix::UI {

void AppIconImage::OnCreate() {
    if (!image) {
        image = GetComponent<Engine::Image>();
    }
    image->SetSprite(Store::StoreManager::Instance().GetAppIconSprite());
}

} // namespace Zandrix::UI
