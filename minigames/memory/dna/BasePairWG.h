// One row of a DNA strand: a letter and its partner letter, each a coloured base sprite named
// "base" + letter with its label. The partner hides while it is missing ("_").
#pragma once

#include <array>
#include <string>

#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::MG_DNA {

class BasePairWG : public eng::Component {
  public:
    // Colours of A, T, C, G; each game sets them from its own list when a play starts.
    static std::array<eng::Color, 4> atgcColors;
    static constexpr const char* validAcidPairs = "AT,TA,CG,GC";
    static constexpr float kPartnerOut = 400, kPartnerShake = 40;

    int dnaIndex = 0;
    eng::Ref<ui::Sprite> acid1SPT, acid2SPT;
    eng::Ref<ui::Label> acid1LBL, acid2LBL;

    const std::string& acid1Name() const { return acid1Name_; }
    void SetAcid1Name(const std::string& name);
    const std::string& acid2Name() const { return acid2Name_; }
    void SetAcid2Name(const std::string& name);
    // Two letters: the letter and its partner.
    void SetAcidPairName(const std::string& pair);

    static void AssignColor(ui::Sprite* acidSPT, const std::string& acidName);
    // Slides the attempted partner in: it docks when it pairs, else it shakes and slides back out.
    // The tween is returned so that the caller can end it with its question.
    bool TryAcidMatch(const std::string& acid2Attempt, tw::Tween* motion = nullptr);

    // A copy finds its parts by their names ("acid1SPT", "acid1SPT/acid1LBL", "acid2Slot/acid2SPT" ...);
    // the partner rests at x 0 of its slot.
    eng::Component* CloneOnto(eng::Object& target) const override;
    void BindParts();

  private:
    static void Show(ui::Sprite* spt, ui::Label* lbl, const std::string& name);

    std::string acid1Name_, acid2Name_;
    tw::Tween motion_;
};

}  // namespace Mindolo::MiniGamesCollection::MG_DNA
