/*
 * Turns one column's status and value into widget state: colours, dot height, link angle and label
 * visibility. The caller sets scaleY before SetYValue, and places both columns' dots before
 * DrawLinkTo, which measures between them. A clone carries its settings at once but gets its own
 * sprites and label only when ResolveClonedParts runs; until then the setters have no widgets to
 * change.
 */
#include "minigames/numbers/buysell/GraphSegmentWG.h"

#include <cmath>
#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Mindolo::MiniGamesCollection::MG_buySell {

namespace {

// The path of part below root ("a/b"), empty when it is not below it.
std::string RelativePath(const eng::Object& root, const eng::Object* part) {
    std::string path;
    for (const eng::Object* o = part; o && o != &root; o = o->parent()) {
        // The top was reached without meeting root, so part lies elsewhere; the empty path makes
        // FindPart return null.
        if (!o->parent()) return {};
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return path;
}

template <class T>
eng::Ref<T> FindPart(const eng::Object& root, const std::string& path) {
    eng::Object* o = path.empty() ? nullptr : root.Find(path);
    return o ? o->GetComponent<T>() : nullptr;
}

struct PartPaths {
    std::string dot, link, line, label, labelBG;
};

}  // namespace

void GraphSegmentWG::SetStatus(SegmentStatus s) {
    status_ = s;
    // Relies on the enum's order: only buy and sell rank above stocks.
    if (valueLBL) valueLBL->object().SetActive(s > SegmentStatus::stocks);
    eng::Color c{0.5f, 0.5f, 0.5f, 1};
    if (s == SegmentStatus::stocks || s == SegmentStatus::buy) c = buyColor;
    if (s == SegmentStatus::cash || s == SegmentStatus::sell) c = sellColor;
    for (ui::Sprite* sprite : {dotSPT.get(), verticalLineSPT.get(), labelBG.get()}) {
        if (!sprite) continue;
        // Each sprite keeps its own alpha, so a faint vertical line stays faint when recoloured.
        c.a = sprite->color().a;
        sprite->SetColor(c);
    }
}

void GraphSegmentWG::SetYValue(float v) {
    yValue_ = v;
    if (dotSPT) dotSPT->object().SetLocalPosition({0, v * scaleY, 0});
}

eng::Vec2 GraphSegmentWG::graphPosition() const {
    const float y = dotSPT ? dotSPT->object().localPosition().y : yValue_ * scaleY;
    return {object().localPosition().x, y};
}

void GraphSegmentWG::DrawLinkTo(const GraphSegmentWG& segment2) {
    if (!linkSPT) return;
    const eng::Vec2 d = segment2.graphPosition() - graphPosition();
    // Always aimed: a link left as it was would point at an old price where no dot stands.
    const float length = d.Magnitude();
    linkSPT->object().SetActive(true);
    // A dot 12 to the right and 5 higher gives an angle of about 22.6 degrees and a width of 13;
    // fractions of the width are cut off. Both columns need the same parent, since the positions
    // compared are local.
    linkSPT->object().SetLocalEuler({0, 0, std::atan2(d.y, d.x) * 180 / 3.1415f});
    linkSPT->SetWidth(static_cast<float>(static_cast<int>(length)));
}

void GraphSegmentWG::HideLink() {
    if (linkSPT) linkSPT->object().SetActive(false);
}

void GraphSegmentWG::SetLabelText(const std::string& text) {
    if (valueLBL) valueLBL->SetText(text);
}

// Reads the stored value and status, so set those first. A buy or sell adds its own text on a
// second line.
void GraphSegmentWG::WriteLabel(const std::string& buyComp, const std::string& sellComp) {
    std::string text = Numbers::BuySellModel::FormatCurrency(yValue_, 2);
    if (status_ == SegmentStatus::buy) text += "\n" + buyComp;
    if (status_ == SegmentStatus::sell) text += "\n" + sellComp;
    SetLabelText(text);
}

eng::Component* GraphSegmentWG::CloneOnto(eng::Object& target) const {
    auto* copy = target.AddComponent<GraphSegmentWG>();
    copy->scaleY = scaleY;
    copy->buyColor = buyColor;
    copy->sellColor = sellColor;
    copy->status_ = status_;
    copy->yValue_ = yValue_;
    // The copy's children do not exist yet: it keeps the paths and finds its own parts later.
    auto paths = std::make_shared<PartPaths>();
    // Clone from a column whose parts are already resolved: a part that is null here gives an
    // empty path and stays null in the copy.
    paths->dot = RelativePath(object(), dotSPT ? &dotSPT->object() : nullptr);
    paths->link = RelativePath(object(), linkSPT ? &linkSPT->object() : nullptr);
    paths->line = RelativePath(object(), verticalLineSPT ? &verticalLineSPT->object() : nullptr);
    paths->label = RelativePath(object(), valueLBL ? &valueLBL->object() : nullptr);
    paths->labelBG = RelativePath(object(), labelBG ? &labelBG->object() : nullptr);
    copy->pending_ = [copy, paths] {
        const eng::Object& root = copy->object();
        copy->dotSPT = FindPart<ui::Sprite>(root, paths->dot);
        copy->linkSPT = FindPart<ui::Sprite>(root, paths->link);
        copy->verticalLineSPT = FindPart<ui::Sprite>(root, paths->line);
        copy->valueLBL = FindPart<ui::Label>(root, paths->label);
        copy->labelBG = FindPart<ui::Sprite>(root, paths->labelBG);
    };
    return copy;
}

void GraphSegmentWG::ResolveClonedParts() {
    // Taken out before it runs, so Awake and an explicit call can both come here and the search
    // happens once.
    auto pending = std::move(pending_);
    pending_ = nullptr;
    if (pending) pending();
}

}  // namespace Mindolo::MiniGamesCollection::MG_buySell
