/*
 * Fades the colour of a text, whose component is looked up at creation. Both other timed forms end
 * in the one that takes a curve, and that one starts from the colour shown at the time of the
 * call.
 */
#include "framework/LevelDesign/WorldText.h"

namespace Velmora {

void WorldText::Describe(Engine::Fields<WorldText>& fields) {
    fields.Include<MapObject>().Add("colorCurve", &WorldText::colorCurve);
}

void WorldText::OnCreate() {
    textMesh = GetComponent<Engine::TextMesh>();
    MapObject::OnCreate();
}

void WorldText::ChangeColor(Engine::Color ideal, float duration, Callback onFinish) {
    ChangeColor(colorCurve, ideal, duration, std::move(onFinish));
}

void WorldText::ChangeColor(Engine::Color start, Engine::Color ideal, float duration, Callback onFinish) {
    // Set at once, because the form called next reads its start from the text.
    ChangeColor(start);
    ChangeColor(ideal, duration, std::move(onFinish));
}

void WorldText::ChangeColor(const Engine::Curve& curve, Engine::Color ideal, float duration, Callback onFinish) {
    const auto step = [this, curve, start = MyColor(), ideal](float rate) {
        ChangeColor(Along(curve, rate, start, ideal));
    };
    Restart(*this, colorCor, RunTween({duration}, step, std::move(onFinish)));
}

} // namespace Velmora
