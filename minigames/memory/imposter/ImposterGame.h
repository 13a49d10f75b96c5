// What the three odd-one-out games share: a grid of copies of one template item, one of them the
// imposter; the first tap on an item answers. Each game says how an item shows its variant, how
// the items grow in and how a right or wrong tap is marked.
#pragma once

#include <string_view>
#include <vector>

#include "core/play/MiniGameController.h"
#include "minigames/memory/imposter/ImposterModel.h"

namespace ui {
class Grid;
}

class ImposterGame : public MiniGameController {
  public:
    // Template parts.
    eng::Ref<ui::Grid> charsGrid;

    float scl = 1;
    // MG_x x MG_y, the items of every question of the play.
    int numberOfItems = 0;

    void MG_initGame() override;
    void MG_prepareQuestion(int qi) override;
    bool MG_processAnswer() override;

    void OnItemClicked(eng::Object* item);

    // The question's items in grid order.
    const std::vector<eng::Ref<eng::Object>>& items() const { return items_; }
    eng::Object* imposterItem() const { return imposter_.get(); }
    eng::Object* clickedItem() const { return clicked_.get(); }
    int imposterIndex() const { return imposterIndex_; }
    Imposter::GridSize gridSize() const { return grid_; }

  protected:
    struct Style {
        std::string_view tutorialText;
        // The answer delays; the base's are kept when not set.
        bool setsDelays = false;
        float correctDelay = 0, wrongDelay = 1;
        float scaleCap = 2;
        // Items grow one after another; otherwise each after its own random delay.
        bool staggeredGrow = false;
        bool pulseOnRight = false;
        float pointerSize = 90;
        bool pointerDelayWhenWrong = false;
    };
    virtual const Style& style() const = 0;
    // The item every copy is made from.
    virtual eng::Object* itemTemplate() const = 0;
    // The per-play setting of a game, before the first question.
    virtual void InitPlay() {}
    // Draws the question's normal and imposter variants.
    virtual void DrawVariants(eng::Random& random) = 0;
    virtual void ShowVariant(eng::Object& item, bool isImposter) = 0;

  private:
    void Grow(eng::Object& item, int i);

    Imposter::GridSize grid_;
    std::vector<eng::Ref<eng::Object>> items_;
    eng::Ref<eng::Object> imposter_, clicked_;
    int imposterIndex_ = -1;
};
