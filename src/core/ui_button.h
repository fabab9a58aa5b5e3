#pragma once

#include "engine/component.h"
#include "engine/object.h"

namespace engine {
class Button;
}

namespace Core::UI {

// Base of buttons whose press runs one action: DoAction is wired to the button on the same
// object while this component lives. Subclasses derive engine::ComponentOf<Sub, UIButton>.
class UIButton : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

protected:
    virtual void InitializeDependencies();
    virtual void DestroySafely();
    virtual void ListenEvents();
    virtual void UnsubscribeFromEvents();
    virtual void DoAction() = 0;

    engine::Handle<engine::Button> _button;

private:
    int _listenerId = 0;  // 0 while not listening
};

}  // namespace Core::UI
