#pragma once

#include "engine/ui/input/PointerEvent.h"
#include "framework/ui/Parts/ImageParts.h"

namespace Velmora {

/// An image that takes the player to another screen.
class Transfer : public ImageParts, public Engine::IPointerClickHandler {
public:
    void OnActivate() override;
    void OnPointerClick(const Engine::PointerEvent& /*data*/) override { OnClick(); }
    virtual void OnClick() {}
};

/// Retries when it is tapped.
class TitleTransfer : public Transfer {
public:
    void OnClick() override;
};

/// Starts the game as soon as a finger comes down on it.
class GameTransfer : public Transfer, public Engine::IPointerDownHandler {
public:
    void OnPointerDown(const Engine::PointerEvent& /*data*/) override { OnDown(); }
    void OnDown();
};

} // namespace Velmora
