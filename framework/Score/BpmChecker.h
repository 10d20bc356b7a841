#pragma once

#include "framework/Common/SingletonComponent.h"

namespace Velmora {

/// Measures how often something happens, such as a tap, and logs it in beats a minute.
class BpmChecker : public SingletonComponent<BpmChecker> {
public:
    void Init() { count = 0; }
    void StartMeasure();
    void Increase() { ++count; }
    void EndMeasure() const;

private:
    int count = 0;
    double startTime = 0;
};

} // namespace Velmora
