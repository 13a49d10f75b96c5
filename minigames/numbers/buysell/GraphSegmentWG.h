// One column of the Buy / Sell price graph: a dot at the column's value, a line from it to the
// dot of the next newer column, a vertical line and, for a trade, a label with its price.
#pragma once

#include <functional>
#include <string>

#include "minigames/numbers/buysell/BuySellModel.h"
#include "platform/engine/Object.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace Mindolo::MiniGamesCollection::MG_buySell {

using SegmentStatus = Numbers::BuySellModel::SegmentStatus;

class GraphSegmentWG : public eng::Component {
  public:
    eng::Ref<ui::Sprite> dotSPT;
    eng::Ref<ui::Sprite> linkSPT;
    eng::Ref<ui::Sprite> verticalLineSPT;
    eng::Ref<ui::Label> valueLBL;
    eng::Ref<ui::Sprite> labelBG;
    float scaleY = 1;
    eng::Color buyColor = eng::Color::White();
    eng::Color sellColor = eng::Color::White();

    SegmentStatus status() const { return status_; }
    // Shows the value label for buy and sell and recolours the dot, line and label background.
    void SetStatus(SegmentStatus s);
    float yValue() const { return yValue_; }
    void SetYValue(float v);

    // The column's own local x and the dot's local y.
    eng::Vec2 graphPosition() const;
    // Aims and stretches the link at the other column's dot, however far it is.
    void DrawLinkTo(const GraphSegmentWG& segment2);
    void HideLink();
    void WriteLabel(const std::string& buyComp, const std::string& sellComp);
    void SetLabelText(const std::string& text);

    eng::Component* CloneOnto(eng::Object& target) const override;
    // A copy knows its parts by their paths below the column until its tree is complete.
    void ResolveClonedParts();

  protected:
    void Awake() override { ResolveClonedParts(); }

  private:
    SegmentStatus status_ = SegmentStatus::none;
    float yValue_ = 0;
    std::function<void()> pending_;
};

}  // namespace Mindolo::MiniGamesCollection::MG_buySell
