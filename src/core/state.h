#pragma once

namespace Core::StateModule::Models {

// One step of a state queue.
class IState {
public:
    virtual ~IState() = default;
    virtual void Begin() = 0;
    virtual void Complete() = 0;
};

}  // namespace Core::StateModule::Models
