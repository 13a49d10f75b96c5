// Imposter Emoji: a grid full of one face and a single other face; tap it.
#pragma once

#include "minigames/memory/imposter/ImposterGame.h"

namespace ui {
class Sprite;
}

class MG_imposterEmoji : public ImposterGame {
  public:
    static constexpr const auto& emojiNames = Imposter::kEmojiNames;

    // Template parts.
    eng::Ref<ui::Sprite> emojiTemplateSPT;

    std::string MG_key() const override { return "imposteremoji"; }
    MiniGame MG_basicConfig() override;
    void MG_awake() override;

    const Imposter::EmojiPair& variants() const { return pair_; }
    ui::Sprite* imposterLBL() const;
    ui::Sprite* clickedLBL() const;

  protected:
    const Style& style() const override;
    eng::Object* itemTemplate() const override;
    void DrawVariants(eng::Random& random) override;
    void ShowVariant(eng::Object& item, bool isImposter) override;

  private:
    Imposter::EmojiPair pair_;
};

// The screen of the game at the 750 x 1334 reference, registered as "MiniGames/MG_imposteremoji".
eng::Object* BuildImposterEmojiTemplate(eng::Object* parent);
