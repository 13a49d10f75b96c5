// The Imposter: a grid full of one character and a single look-alike (an 8 among Bs); tap it.
#pragma once

#include "minigames/memory/imposter/ImposterGame.h"

namespace ui {
class Label;
}

class MG_theImposter : public ImposterGame {
  public:
    static constexpr std::string_view regImposterPairs = Imposter::kImposterPairs;

    // Template parts.
    eng::Ref<ui::Label> charTemplateLBL;

    std::string MG_key() const override { return "theimposter"; }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;

    const Imposter::CharacterPair& variants() const { return pair_; }
    ui::Label* imposterLBL() const;
    ui::Label* clickedLBL() const;

  protected:
    const Style& style() const override;
    eng::Object* itemTemplate() const override;
    void DrawVariants(eng::Random& random) override;
    void ShowVariant(eng::Object& item, bool isImposter) override;

  private:
    Imposter::CharacterPair pair_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_theimposter".
eng::Object* BuildTheImposterTemplate(eng::Object* parent);
