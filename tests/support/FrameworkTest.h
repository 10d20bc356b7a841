#pragma once

#include "tests/support/SdkTest.h"

/// An app with the SDK and the framework's components, and an empty scene.
class FrameworkTest : public SdkTest {
protected:
    /// A fixture that overrides this calls it first.
    void Prepare() override;

    /// Loads a scene whose top objects are the members of `children`.
    void LoadScene(std::string_view children);
};
