#pragma once

#include "core/notification.h"

namespace Core::UI {

// An object a view can present: it notifies whenever it has changed.
class IPresentable {
public:
    virtual ~IPresentable() = default;
    virtual Utility::Notification<>& OnUpdatedEvent() = 0;
};

}  // namespace Core::UI
