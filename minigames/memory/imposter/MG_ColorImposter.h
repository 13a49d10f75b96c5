// Color Imposter: a grid of tiles of one colour and a single tile a shade darker or lighter;
// tap it.
#pragma once

#include "minigames/memory/imposter/ImposterGame.h"

namespace ui {
class Sprite;
}

class MG_ColorImposter : public ImposterGame {
  public:
    // Template parts.
    eng::Ref<ui::Sprite> tileTemplateSPT;

    // One of the two shades is the other times this.
    float darkerRatio = 0.9f;

    std::string MG_key() const override { return "colorimposter"; }
    MiniGame MG_basicConfig() override;

    const Imposter::ShadePair& variants() const { return shades_; }
    ui::Sprite* imposterSPT() const;
    ui::Sprite* clickedSPT() const;

  protected:
    void OnEnable() override;
    const Style& style() const override;
    eng::Object* itemTemplate() const override;
    void InitPlay() override;
    void DrawVariants(eng::Random& random) override;
    void ShowVariant(eng::Object& item, bool isImposter) override;

  private:
    Imposter::ShadePair shades_;
    bool templateHidden_ = false;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_colorimposter".
eng::Object* BuildColorImposterTemplate(eng::Object* parent);
