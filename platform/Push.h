#pragma once

#include <functional>
#include <map>
#include <string>

namespace Platform {

/// Messages that a server sends to this installation.
class Push {
public:
    struct Message {
        std::string title;
        std::string body;
        std::string channelId;
        std::string from;
        std::string link;
        std::map<std::string, std::string> data;
    };

    /// Both are called on any thread.
    struct Listener {
        std::function<void(std::string)> onToken; ///< The address of this installation, and each later one.
        std::function<void(Message)> onMessage;
    };

    virtual ~Push() = default;

    /// Returns what `Unsubscribe` takes.
    virtual int Subscribe(Listener listener) = 0;
    virtual void Unsubscribe(int subscription) = 0;
};

} // namespace Platform
