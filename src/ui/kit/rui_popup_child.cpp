/*
 * Runs one yes-or-no pop-up. The setters and OnOpen return the pop-up itself so that calls can be
 * chained, and CallbackInvoke delivers the answer. Awake has to find the labels before SetTitle or
 * SetText can have an effect; without a label they do nothing.
 */
#include "ui/kit/rui_popup_child.h"

#include <utility>

#include "engine/assets/component_registry.h"
#include "engine/assets/fields.h"
#include "engine/game_object.h"

namespace Spindrel::UI {

void RUIPopupChild::Load(const engine::TemplateReader& values) {
    engine::LoadFields(values, *this, ElementFields());
}

void RUIPopupChild::Awake() {
    RUIMaster::Awake();
    m = this;
    FindTexts();
}

void RUIPopupChild::FindTexts() {
    const engine::GameObject* background = gameObject().FindChild("Panel-Background");
    if (!background) return;
    std::vector<RUISetText*> texts;
    background->GetComponentsInChildren(texts, true);
    // Every type other than title counts as text, and of several labels of the same type the last
    // one found wins.
    for (RUISetText* text : texts) {
        (text->textType == RUITextType::title ? popupTitle : popupText) = text;
    }
}

RUIPopupChild& RUIPopupChild::OnOpen() {
    Open(0);
    return *this;
}

RUIPopupChild& RUIPopupChild::SetTitle(std::string_view title) {
    if (RUISetText* label = popupTitle.Get()) label->SetText(title);
    return *this;
}

RUIPopupChild& RUIPopupChild::SetText(std::string_view text) {
    if (RUISetText* label = popupText.Get()) label->SetText(text);
    return *this;
}

RUIPopupChild& RUIPopupChild::AddCallback(Callback added) {
    // An empty std::function would throw std::bad_function_call when the answer is delivered, so
    // it isn't stored.
    if (added) callback.push_back(std::move(added));
    return *this;
}

RUIPopupChild& RUIPopupChild::AddOnEndCallback(std::function<void()> listener) {
    dynamicOnEnd.AddListener(std::move(listener));
    return *this;
}

void RUIPopupChild::CallbackInvoke(CallbackResult result) {
    // Callbacks added while these run belong to the next answer.
    std::vector<Callback> answered = std::exchange(callback, {});
    // Looping over the moved-out list also keeps the iterators valid when a callback calls
    // AddCallback.
    for (const Callback& call : answered)
        call(result);
    Close();
}

}  // namespace Spindrel::UI

SPINDREL_REGISTER_COMPONENT(Spindrel::UI::RUIPopupChild)
