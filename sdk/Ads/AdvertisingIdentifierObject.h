#pragma once

#include "sdk/Common/SingletonComponent.h"

#include <functional>
#include <string>

namespace Zandrix::Ads {

/// Asks the platform for the advertising identifier, for an app that has no `AdManager` to ask.
class AdvertisingIdentifierObject : public SingletonComponent<AdvertisingIdentifierObject> {
public:
    using Callback = std::function<void(const std::string&)>;

    /// `onGotId` is called on the main thread. It is also the one that native messages go to from now on.
    void GetAdvertisingIdentifier(Callback onGotId);
    /// Where native code delivers the identifier.
    void OnRecievePluginCallback(const std::string& message) const;
    /// Stands in for the native request: the object of that name hears an empty message at once.
    static void _GetAdvertisingIdentifier(std::string_view objectName, std::string_view callbackMethodName);

private:
    void AwakeValidly() override { Owner().SetName("AdvertisingIdentifierObject"); }

    Callback pending;
};

} // namespace Zandrix::Ads
