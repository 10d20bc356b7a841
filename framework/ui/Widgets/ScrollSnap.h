#pragma once

#include "engine/core/Event.h"
#include "engine/ui/input/ScrollView.h"

/// A scroll view that comes to rest on whole pages.
class ScrollSnap : public Engine::ScrollView {
public:
    /// A release faster than this, in canvas units a second, turns the page.
    static constexpr float SWIPE_VELOCITY = 10;

    static void Describe(Engine::Fields<ScrollSnap>& fields);

    int HIndex() const { return hIndex; }
    void SetHIndex(int page) { hIndex = page; }
    int VIndex() const { return vIndex; }
    void SetVIndex(int page) { vIndex = page; }

    void InitPages(int xPages, int yPages);
    /// The normalised position of the current page.
    Engine::Vec2 GetSnapPosition() const;
    /// Shows that horizontal page at once, without making it the current one.
    void SetPagePosition(int xPage, int yPage);
    /// Glides to the page `id` steps from where the last drag began, or to the nearest for 0.
    void Snap(int id);
    /// Makes that page the current one, without moving.
    void UpdateIndex(int indexDelta);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnUpdate() override;

    Engine::Event<> OnStartDrag;
    Engine::Event<int> OnFinishDrag; ///< With the page that it is heading for.
    Engine::Event<int> OnFinishSnap; ///< With the page that it has reached.

private:
    int hIndex = 0;
    int vIndex = 0;
    int horizontalPages = 1;
    int verticalPages = 1;
    float smooth = 10; ///< How fast a snap closes in, per second.
    Engine::Vec2 targetPosition{0};
    bool snapping = false;
    int prevHIndex = 0; ///< The page on which the last drag began.

    // Notes that data may keep on the layout of the pages. Snapping does not depend on them.
    Engine::Ref<Engine::SceneObject> contentParent;
    int hOffset = 0;
};
