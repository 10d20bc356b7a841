#pragma once

#include "platform/Permissions.h"
#include "services/Journal.h"
#include "services/Responder.h"

namespace Services {

/// Answers without asking anybody, since a desktop guards none of this. Its journal is "permissions".
class LocalPermissions : public Platform::Permissions {
public:
    explicit LocalPermissions(Platform::Device& device) : requests(device), journal(device, "permissions") {}

    void Request(const std::string& permission, std::function<void(Answer)> answered) override;

    /// A request that fails is denied.
    Responder requests;
    Answer answer = Answer::Granted;

private:
    Journal journal;
};

} // namespace Services
