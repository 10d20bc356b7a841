#pragma once

#include "engine/core/data/Fields.h"

#include <string>
#include <vector>

namespace Zandrix::UI {

/// All that places one element. Where the values disagree, the anchored position and the size delta hold, so data may
/// leave the offsets and the local position out.
struct RectLayoutValues {
    static void Describe(Engine::Fields<RectLayoutValues>& fields) {
        fields.Add("localPosition", &RectLayoutValues::localPosition)
            .Add("anchoredPosition", &RectLayoutValues::anchoredPosition)
            .Add("anchorMax", &RectLayoutValues::anchorMax)
            .Add("anchorMin", &RectLayoutValues::anchorMin)
            .Add("offsetMax", &RectLayoutValues::offsetMax)
            .Add("offsetMin", &RectLayoutValues::offsetMin)
            .Add("pivot", &RectLayoutValues::pivot)
            .Add("sizeDelta", &RectLayoutValues::sizeDelta)
            .Add("localRotation", &RectLayoutValues::localRotation)
            .Add("localScale", &RectLayoutValues::localScale);
    }

    Engine::Vec3 localPosition{0};
    Engine::Vec2 anchoredPosition{0};
    Engine::Vec2 anchorMax{0.5f};
    Engine::Vec2 anchorMin{0.5f};
    Engine::Vec2 offsetMax{0};
    Engine::Vec2 offsetMin{0};
    Engine::Vec2 pivot{0.5f};
    Engine::Vec2 sizeDelta{0};
    Engine::Quat localRotation = Engine::NoRotation;
    Engine::Vec3 localScale{1};

    bool operator==(const RectLayoutValues&) const = default;
};

/// One layout of a group of elements, their values in the order of the elements.
class RectLayoutPreset {
public:
    static void Describe(Engine::Fields<RectLayoutPreset>& fields) {
        fields.Add("name", &RectLayoutPreset::name).Add("values", &RectLayoutPreset::values);
    }

    int Count() const { return static_cast<int>(values.size()); }
    RectLayoutValues& operator[](int index) { return values.at(index); }
    const RectLayoutValues& operator[](int index) const { return values.at(index); }

    void Add(const RectLayoutValues& added) { values.push_back(added); }
    /// Removes the first that equals it; false when none does.
    bool Remove(const RectLayoutValues& removed);
    /// Throws `std::out_of_range`.
    void RemoveAt(int index);
    void Clear() { values.clear(); }

    std::string name;

private:
    std::vector<RectLayoutValues> values;
};

} // namespace Zandrix::UI
