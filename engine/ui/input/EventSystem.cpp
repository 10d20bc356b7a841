/*
 * Turns the frame's touch into handler calls. In the input phase the touch position is tested
 * against the shown canvases, and the touch's phase then leads to a press, a move or a release. An
 * event goes from the element that was hit up to the nearest object with a listening component.
 * The objects that are to hear of up, click and drag are chosen at the press and kept, so a later
 * call finds them even when the finger is elsewhere. Finding a tap point uses the same hit test,
 * so it agrees with what a real touch would reach.
 */
#include "engine/ui/input/EventSystem.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/core/scene/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/GraphicWalk.h"

namespace Engine {

namespace {

struct Hit {
    Ref<SceneObject> element;
    bool isInteractable = false;
};

// The clip is tested in screen pixels, but the graphic's rectangle in its own space, so a rotated
// or scaled graphic is hit just where it shows. A transform without an inverse, such as a scale of
// zero, takes no hits.
bool Stops(const ShownGraphic& shown, Vec2 screenPoint) {
    if (!shown.graphic->IsRaycastTarget() || !shown.effects.blocksRaycasts ||
        (shown.effects.clip && !shown.effects.clip->Contains(screenPoint))) {
        return false;
    }
    const std::optional<FlatTransform> toLocal = shown.toScreen.Inverse();
    return toLocal && shown.graphic->MyRect().LocalRect().Contains(toLocal->Apply(screenPoint));
}

// Goes through each canvas's graphics from the back of the list, so the last one wins. An element
// that is not interactable ends the search too: it covers what lies beneath and does not let the
// touch through.
Hit FindHit(Vec2 screenPoint) {
    for (const Ref<Canvas>& canvas : CanvasSystem::Instance().ShownCanvases()) {
        const std::vector<ShownGraphic> graphics = ShownGraphics(*canvas, canvas->Owner());
        for (auto shown = graphics.rbegin(); shown != graphics.rend(); ++shown) {
            if (Stops(*shown, screenPoint)) {
                return {shown->graphic->Owner(), shown->effects.isInteractable};
            }
        }
    }
    return {};
}

// A disabled component does not count, so the search for a receiver goes on to the parent.
template <class Handler>
bool Hears(const Ref<Component>& component) {
    return component.As<Handler>() && component->IsActiveAndEnabled();
}

/// The element, or the nearest object above it, that has such a handler.
template <class Handler>
Ref<SceneObject> Receiver(Ref<SceneObject> element) {
    // Ends with null when no object up to the root has such a handler, or when there was no
    // element to begin with.
    while (element && std::ranges::none_of(element->GetComponents<Component>(), Hears<Handler>)) {
        element = element->Parent();
    }
    return element;
}

template <class Handler>
void Send(Ref<SceneObject> receiver, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
    if (!receiver) {
        return;
    }
    for (const Ref<Component>& component : receiver->GetComponents<Component>()) {
        // Asked again for each component just before its call, since a handler called earlier in
        // the loop may have disabled it.
        if (Hears<Handler>(component)) {
            Guarded(component.Get(), [&] { (component.As<Handler>().Get()->*hook)(event); });
        }
    }
}

} // namespace

EventSystem& EventSystem::Instance() {
    return AppLocal<EventSystem>();
}

Ref<SceneObject> EventSystem::HitTest(Vec2 screenPoint) {
    return FindHit(screenPoint).element;
}

bool EventSystem::Reaches(Vec2 screenPoint, const SceneObject& object) {
    const Platform::Screen screen = CurrentDevice().CurrentScreen();
    // Graphics can stick out beyond the screen, where no finger can tap them.
    if (!Rect{{0, 0}, {screen.width, screen.height}}.Contains(screenPoint)) {
        return false;
    }
    const Hit hit = FindHit(screenPoint);
    // An empty hit is not interactable, so the element is there whenever it is dereferenced.
    return hit.isInteractable && hit.element->IsWithin(object);
}

// Tries 25 points, the centre first and then the rest of the middle row. For an area at (100, 200)
// of size (50, 20) that is (125, 210), then (115, 210).
std::optional<Vec2> EventSystem::FindTapPoint(const SceneObject& element) {
    constexpr float Shares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
    CanvasSystem::Instance().LayOut();
    const Ref<RectTransform> rect = element.GetComponent<RectTransform>();
    if (!rect) {
        return std::nullopt;
    }
    const Rect area = rect->ScreenRect();
    for (const float up : Shares) {
        for (const float across : Shares) {
            if (const Vec2 point = area.min + area.size * Vec2(across, up); Reaches(point, element)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Vec2> EventSystem::FindTapPoint(std::string_view elementName) {
    for (const Ref<RectTransform>& rect : Scene::Instance().FindComponents<RectTransform>()) {
        // An element of that name that no tap can reach does not end the search; the next one may
        // be reachable.
        if (const auto point = rect->Name() == elementName ? FindTapPoint(rect->Owner()) : std::nullopt) {
            return point;
        }
    }
    return std::nullopt;
}

void EventSystem::Run(Phase phase) {
    if (phase != Phase::Input) {
        return;
    }
    const std::optional<Touch> touch = Input::Instance().RawTouch();
    const Hit hit = touch ? FindHit(touch->position) : Hit{};
    // Set before interactability is looked at, so a disabled element still counts as being under
    // the finger.
    isOverUI = static_cast<bool>(hit.element);
    if (!touch) {
        return;
    }

    event.position = touch->position;
    event.delta = touch->delta;
    event.hit = hit.element;
    // An element that is not interactable gets no events, though `event.hit` still names it.
    const Ref<SceneObject> element = hit.isInteractable ? hit.element : nullptr;
    switch (touch->phase) {
    case TouchPhase::Began:
        Press(element);
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        Hover(element);
        Move();
        break;
    case TouchPhase::Ended:
        Release(element);
        break;
    case TouchPhase::Canceled:
        event.hit = nullptr;
        // Without an element no click can match, so only the up, the end of a drag and the exit
        // are sent.
        Release(nullptr);
        break;
    }
}

// Enter and exit are tracked apart, because the nearest object with one interface need not have
// the other. The exit goes out before the enter.
void EventSystem::Hover(Ref<SceneObject> element) {
    if (const Ref<SceneObject> now = Receiver<IPointerExitHandler>(element); now != awaitingExit) {
        Send(std::exchange(awaitingExit, now), &IPointerExitHandler::OnPointerExit, event);
    }
    if (const Ref<SceneObject> now = Receiver<IPointerEnterHandler>(element); now != entered) {
        entered = now;
        Send(entered, &IPointerEnterHandler::OnPointerEnter, event);
    }
}

// Up, click and drag may each go to a different object: for a button inside a scroll view, the
// button awaits the up and the click, the view the drag. All are chosen before the first handler
// is called.
void EventSystem::Press(Ref<SceneObject> element) {
    event.pressPosition = event.position;
    isDragging = false;
    awaitingUp = Receiver<IPointerUpHandler>(element);
    awaitingClick = Receiver<IPointerClickHandler>(element);
    awaitingDrag = Receiver<IDragHandler>(element);
    Hover(element);
    Send(Receiver<IPointerDownHandler>(element), &IPointerDownHandler::OnPointerDown, event);
}

void EventSystem::Move() {
    const bool hasLeftThreshold =
        glm::distance(event.position, event.pressPosition) > static_cast<float>(dragThreshold);
    // With a threshold of 10, a finger 10 pixels away is not yet dragging. Once it is, the click
    // is off, and an object that awaits the up but not the drag gets its up now. If both are the
    // same object, its up comes at the release.
    if (!isDragging && awaitingDrag && hasLeftThreshold) {
        isDragging = true;
        awaitingClick = nullptr;
        if (awaitingUp != awaitingDrag) {
            Send(std::exchange(awaitingUp, nullptr), &IPointerUpHandler::OnPointerUp, event);
        }
        Send(awaitingDrag, &IDragHandler::OnBeginDrag, event);
    }
    if (isDragging && event.delta != Vec2(0)) {
        Send(awaitingDrag, &IDragHandler::OnDrag, event);
    }
}

void EventSystem::Release(Ref<SceneObject> element) {
    Send(std::exchange(awaitingUp, nullptr), &IPointerUpHandler::OnPointerUp, event);
    // The members are cleared before the handlers run. A press on a button's label and a release
    // on its icon still click, as both lead up to the same receiver.
    if (const auto pressed = std::exchange(awaitingClick, nullptr);
        pressed == Receiver<IPointerClickHandler>(element)) {
        Send(pressed, &IPointerClickHandler::OnPointerClick, event);
    }
    // Both members are reset even if the press never became a drag, but only a drag that began is
    // told of its end.
    if (const auto dragged = std::exchange(awaitingDrag, nullptr); std::exchange(isDragging, false)) {
        Send(dragged, &IDragHandler::OnEndDrag, event);
    }
    Hover(nullptr);
}

} // namespace Engine
