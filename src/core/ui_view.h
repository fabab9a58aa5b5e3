#pragma once

#include <concepts>

#include "core/presentable.h"
#include "engine/component.h"

namespace Core::UI {

// Base of views bound to one presentable object: the view redraws whenever the object changes.
// The bound object must outlive the binding (until the next Setup or the view's destruction).
template <std::derived_from<IPresentable> T>
class UIView : public engine::Component {
public:
    // Binds `obj` (in place of any earlier one) and draws it once.
    virtual void Setup(T& obj) {
        UnsubscribeFromEvents();
        _boundObject = &obj;
        _subscription = obj.OnUpdatedEvent().Subscribe([this] { UpdateView(); });
        UpdateView();
    }

    T* GetBoundObject() const { return _boundObject; }

    void OnDestroy() override { DestroySafely(); }

protected:
    virtual void UpdateView() = 0;
    virtual void DestroySafely() { UnsubscribeFromEvents(); }
    virtual void UnsubscribeFromEvents() {
        if (!_boundObject) return;
        _boundObject->OnUpdatedEvent().Unsubscribe(_subscription);
        _boundObject = nullptr;
    }

private:
    T* _boundObject = nullptr;
    int _subscription = 0;
};

}  // namespace Core::UI
