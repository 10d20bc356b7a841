#pragma once

#include "engine/core/Event.h"
#include "engine/ui/input/ScrollView.h"

#include <optional>

namespace Zandrix::UI {

/// A scroll view of whole pages. After a drag it glides to the page nearest to where its swing would carry it.
class ScrollInertiaSnap : public Engine::ScrollView {
public:
    /// The column from the left and the row from the bottom.
    using Page = glm::ivec2;

    static void Describe(Engine::Fields<ScrollInertiaSnap>& fields);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

    Engine::Event<> OnStartDrag;
    Engine::Event<Page> OnFinishDrag; ///< With the page that it makes for.
    Engine::Event<Page> OnFinishSnap;

private:
    void OnUpdate() override;
    /// (0, 0) when there is only one.
    Page LastPage() const;

    int horizontalPages = 1;
    int verticalPages = 1;
    float smooth = 10; ///< The rate of approach, per second.
    std::optional<Page> target;
};

} // namespace Zandrix::UI
