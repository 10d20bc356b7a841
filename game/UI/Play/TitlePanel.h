#pragma once

#include "framework/ui/Panels/UIPanel.h"

class FirstTapWatcher;
class LevelText;

/// The screen over a stage that waits for its first tap.
class TitlePanel : public Velmora::UIPanel {
public:
    static void Describe(Engine::Fields<TitlePanel>& fields);

    void Activate() override;
    void Deactivate() override;

private:
    Engine::Ref<FirstTapWatcher> firstTapWatcher;
    Engine::Ref<LevelText> levelText;
};
