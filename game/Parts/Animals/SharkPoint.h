#pragma once

#include "engine/core/scene/Component.h"

/// Marks where a stage has a shark, and makes it there.
class SharkPoint : public Engine::Component {
public:
    enum class SearchType {
        Sea = 0,    ///< It goes for whoever enters the stage's first pool.
        Sensor = 1, ///< It goes for whoever comes near.
    };

    static void Describe(Engine::Fields<SharkPoint>& fields);

private:
    void OnCreate() override;

    bool isLeft = false; ///< The way that it faces.
    SearchType type = SearchType::Sea;
};
