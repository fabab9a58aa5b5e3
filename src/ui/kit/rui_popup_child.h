#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/kit/rui_master.h"
#include "ui/kit/rui_set_text.h"

namespace Spindrel::UI {

// A pop-up of the pop-up registry, independent of the panels and of the other pop-ups. Filled
// and opened by chained calls; answering it calls the callbacks added so far with the answer,
// forgets them and closes it. Its title and text are the RUISetText labels found below its
// child "Panel-Background".
//
// Template values: those of RUIMaster.
class RUIPopupChild : public engine::ComponentOf<RUIPopupChild, RUIMaster> {
public:
    enum class CallbackResult { no = 0, yes = 1 };
    using Callback = std::function<void(CallbackResult)>;

    engine::Handle<RUIPopupChild> m;  // itself
    engine::Handle<RUISetText> popupTitle;
    engine::Handle<RUISetText> popupText;

    void Load(const engine::TemplateReader& values) override;
    void Awake() override;

    // Opens the pop-up and returns it.
    RUIPopupChild& OnOpen();
    RUIPopupChild& SetTitle(std::string_view title);
    RUIPopupChild& SetText(std::string_view text);
    RUIPopupChild& AddCallback(Callback callback);
    // The listener runs once, at the end of the next close.
    RUIPopupChild& AddOnEndCallback(std::function<void()> callback);
    void CallbackInvoke(CallbackResult result);

private:
    void FindTexts();

    std::vector<Callback> callback;
};

}  // namespace Spindrel::UI
