#pragma once

#include "engine/ui/graphics/Image.h"
#include "sdk/UI/Layout/RectLayoutPreset.h"

/// An `element` is a rectangle, a graphic, or any other component of a UI element.
namespace Zandrix::UI::UIExtensions {

enum class HorizontalEdge { Custom = 0, Left = 1, Center = 2, Right = 3, Stretch = 4 };
enum class VerticalEdge { Custom = 0, Top = 1, Middle = 2, Bottom = 3, Stretch = 4 };

/// The x and y of the world that the element covers.
Engine::Rect GetWorldRect(const Engine::Component& element);

Engine::Vec2 GetSize(const Engine::Component& element);
float GetWidth(const Engine::Component& element);
float GetHeight(const Engine::Component& element);

Engine::Vec2 GetDeltaSize(const Engine::Component& element);
float GetDeltaWidth(const Engine::Component& element);
float GetDeltaHeight(const Engine::Component& element);

template <std::derived_from<Engine::Component> T>
T& SetDeltaSize(T& element, Engine::Vec2 size) {
    Engine::RectTransform::Of(element.Owner()).SetSizeDelta(size);
    return element;
}

template <std::derived_from<Engine::Component> T>
T& SetDeltaWidth(T& element, float width) {
    return SetDeltaSize(element, {width, GetDeltaHeight(element)});
}

template <std::derived_from<Engine::Component> T>
T& SetDeltaHeight(T& element, float height) {
    return SetDeltaSize(element, {GetDeltaWidth(element), height});
}

HorizontalEdge GetHorizontalAnchor(const Engine::Component& element);
VerticalEdge GetVerticalAnchor(const Engine::Component& element);
HorizontalEdge GetHorizontalPivot(const Engine::Component& element);
VerticalEdge GetVerticalPivot(const Engine::Component& element);

RectLayoutValues GetLayoutValues(const Engine::Component& element);
void SetLayoutValues(Engine::Component& element, const RectLayoutValues& values);

/// Shows that share of the image, clockwise from the top.
void CutOffRadial360Top(Engine::Image& image, float ratio);
/// Shows that share of the image, and turns it so that as much lies on either side of the top.
void CutOffRadial360Centerized(Engine::Image& image, float ratio);

} // namespace Zandrix::UI::UIExtensions
