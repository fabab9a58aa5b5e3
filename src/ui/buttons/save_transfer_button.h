#pragma once

#include "core/ui_button.h"
#include "engine/object.h"

namespace engine {
class Label;
}

namespace Spindrel::UI {

// The settings' save export and import. Export writes the save as one document to the file the
// front end names (its data folder); import reads that file, replaces the save with it and
// reloads the scene, so that everything reads the imported values. The message label says
// where the file is, and what went wrong when something did; a refused file changes nothing.
//
// Template values: "isImport" and "message".
class SaveTransferButton : public engine::ComponentOf<SaveTransferButton, Core::UI::UIButton> {
public:
    bool isImport = false;
    engine::Handle<engine::Label> message;

    void Load(const engine::TemplateReader& values) override;
    void Start() override;

protected:
    void DoAction() override;

private:
    void Show(const std::string& text);
    void Export();
    void Import();
};

}  // namespace Spindrel::UI
