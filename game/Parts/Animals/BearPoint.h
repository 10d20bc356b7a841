#pragma once

#include "engine/core/scene/Component.h"

/// Marks where a stage has a bear, and makes it there.
class BearPoint : public Engine::Component {
public:
    enum class SearchType {
        Ray = 0,    ///< It looks straight ahead, even through walls.
        Sensor = 1, ///< It smells whoever comes near, on either side.
    };

    static void Describe(Engine::Fields<BearPoint>& fields);

private:
    void OnCreate() override;

    bool isLeft = false; ///< The way that it faces.
    SearchType type = SearchType::Ray;
};
