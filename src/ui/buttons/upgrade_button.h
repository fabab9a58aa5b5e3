#pragma once

#include <cstdint>
#include <string_view>

#include "ui/buttons/rewarded_button.h"

namespace Spindrel::Managers {
class ScoreManager;
}

namespace Spindrel::UI {

// One upgrade as its buttons see it: the price of its next level, and the operation that buys
// that level (isFree false) or grants it (isFree true).
struct Upgrade {
    int64_t (*cost)(Managers::ScoreManager& score);
    void (*raise)(Managers::ScoreManager& score, bool isFree);
};

// One button of an upgrade. The upper button pays with money, unless the icon variant of the
// menu is on and the money falls short, when it plays an advert; its free twin under it always
// plays the advert.
struct UpgradeButtonKind {
    const Upgrade& upgrade;
    std::string_view source;
    bool isFreeTwin;
};

extern const UpgradeButtonKind kIncomeButton;
extern const UpgradeButtonKind kIncomeFreeButton;
extern const UpgradeButtonKind kSpeedButton;
extern const UpgradeButtonKind kSpeedFreeButton;
extern const UpgradeButtonKind kOfflineEarningButton;
extern const UpgradeButtonKind kOfflineEarningFreeButton;

// Base of the six upgrade buttons; each names its kind.
class UpgradeButton : public RewardedButton {
public:
    void Load(const engine::TemplateReader& values) override;
    void RewardedComplete() override;
    std::string_view Source() const override { return Kind().source; }

protected:
    virtual const UpgradeButtonKind& Kind() const = 0;
    void OnPress() override;

private:
    // Whether a press plays the advert rather than paying.
    bool IsAdvertPress(Managers::ScoreManager& score) const;
};

}  // namespace Spindrel::UI
