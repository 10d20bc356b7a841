#pragma once

#include "engine/core/scene/Component.h"

/// Widens the view of the camera on its object on tall screens, whose sides would cut into the stage.
class ViewFitter : public Engine::Component {
public:
    static void Describe(Engine::Fields<ViewFitter>& fields) {
        fields.Add("addFieldOfView", &ViewFitter::addFieldOfView);
    }

    /// The field of view as fitted.
    float OrgView() const { return orgView; }

    void ChangeToRoomView(float duration) const;
    void Focus(float duration) const;

private:
    void OnCreate() override;
    /// A window may change its shape at any time.
    void OnUpdate() override { Fit(); }
    void Fit();

    int addFieldOfView = 4; ///< Degrees.
    float orgView = 0;
    bool isWidened = false;
};
