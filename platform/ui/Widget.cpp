/*
 * Holds the shared behaviour of elements: change notices, name paths, combined alpha, rectangles
 * and cloning. Constructing or destroying an Element reports to the UI of the current engine, so
 * that whatever depends on the set of elements can be refreshed. Lookups cast each component to
 * Element and then let its kinds() bits decide which static_cast is valid.
 */
#include "platform/ui/Widget.h"

#include "platform/ui/Events.h"
#include "platform/ui/UI.h"

namespace ui {

namespace {
// Without a current engine, or a UI found on it, this does nothing, so elements can be built and
// torn down outside either.
void Touched() {
    if (eng::Engine* e = eng::Engine::CurrentOrNull())
        if (UI* u = UI::Find(*e)) u->ElementsChanged();
}
}  // namespace

Element::Element(uint32_t kinds) : kinds_(kinds) {
    Touched();
}

Element::~Element() {
    Touched();
}

void Element::OnDestroy() {
    Touched();
}

// Climbs from the lower object and puts each name in front: for Row in List in from, path is
// "Row", then "List/Row". The name of from is left out, equal objects give an empty path, and
// nullopt means from is no ancestor.
std::optional<std::string> PathBelow(const eng::Object& from, const eng::Object& to) {
    std::string path;
    for (const eng::Object* o = &to; o; o = o->parent()) {
        if (o == &from) return path;
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return std::nullopt;
}

UI& Element::ui() const {
    return UI::Of(engine());
}

Events& Events::Of(eng::Object& object) {
    return Ensure<Events>(object);
}

eng::Component* Events::CloneOnto(eng::Object& target) const {
    // Ensure reuses an Events already on the target, so cloning does not add a second one.
    return &Ensure<Events>(target);
}

Visual* Visual::Of(const eng::Object& object) {
    Visual* widget = nullptr;
    for (auto& c : object.components()) {
        auto* e = dynamic_cast<Element*>(c.get());
        if (!e) continue;
        // A panel ends the search at once; a widget is only kept in case no panel follows it.
        if (e->kinds() & kPanel) return static_cast<Visual*>(e);
        if (!widget && (e->kinds() & kWidget)) widget = static_cast<Visual*>(e);
    }
    return widget;
}

float Visual::finalAlpha() const {
    float a = eng::Clamp01(alpha());
    const eng::Object* o = &object();
    // Another visual on the same object (a panel beside a widget) counts too.
    for (auto& c : o->components()) {
        auto* e = dynamic_cast<const Element*>(c.get());
        // The own alpha is already in a, so counting this again would square it. With 0.5 here,
        // 0.5 on a panel beside it and a parent at 2, which clamps to 1, the result is 0.25.
        if (e && e != this && (e->kinds() & (kPanel | kWidget)))
            a *= eng::Clamp01(static_cast<const Visual*>(e)->alpha());
    }
    for (const eng::Object* p = o->parent(); p; p = p->parent())
        for (auto& c : p->components()) {
            auto* e = dynamic_cast<const Element*>(c.get());
            if (e && (e->kinds() & (kPanel | kWidget)))
                a *= eng::Clamp01(static_cast<const Visual*>(e)->alpha());
        }
    return a;
}

void Widget::SetSize(eng::Vec2 size) {
    if (size.x < 0) size.x = 0;
    if (size.y < 0) size.y = 0;
    // Clamping comes first, so a repeated negative width compares equal to the stored 0 and
    // SizeChanged is not called again.
    if (size == size_) return;
    size_ = size;
    SizeChanged();
}

// A 200 x 100 widget with pivot (0, 1) spans x from 0 to 200 and y from -100 to 0.
eng::Rect Widget::localRect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

std::array<eng::Vec3, 4> Widget::worldCorners() const {
    const eng::Rect r = localRect();
    const eng::Mat4 m = object().LocalToWorld();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.y + r.height, 0}),
            m.MultiplyPoint({r.x + r.width, r.y + r.height, 0}), m.MultiplyPoint({r.x + r.width, r.y, 0})};
}

// Writes the fields directly, so SizeChanged does not run on the copy.
void Widget::CopyWidget(const Widget& from) {
    size_ = from.size_;
    pivot_ = from.pivot_;
    depth_ = from.depth_;
    color_ = from.color_;
    SetEnabled(from.enabled());
}

eng::Component* Widget::CloneOnto(eng::Object& target) const {
    auto* c = target.AddComponent<Widget>();
    c->CopyWidget(*this);
    return c;
}

eng::Rect UIPanel::visibleRect() const {
    return {clipRect_.x + clipOffset_.x, clipRect_.y + clipOffset_.y, clipRect_.width, clipRect_.height};
}

eng::Component* UIPanel::CloneOnto(eng::Object& target) const {
    auto* c = target.AddComponent<UIPanel>();
    c->alpha_ = alpha_;
    c->depth_ = depth_;
    c->clipping_ = clipping_;
    c->clipRect_ = clipRect_;
    c->clipOffset_ = clipOffset_;
    c->SetEnabled(enabled());
    return c;
}

eng::Rect TouchArea::box() const {
    // A box that was set wins even over a widget on the same object; otherwise the first widget's
    // current rectangle is read on each call, so resizing needs no update here.
    if (box_) return *box_;
    for (auto& c : object().components()) {
        auto* e = dynamic_cast<const Element*>(c.get());
        if (e && (e->kinds() & kWidget)) return static_cast<const Widget*>(e)->localRect();
    }
    return {};
}

eng::Component* TouchArea::CloneOnto(eng::Object& target) const {
    auto* c = target.AddComponent<TouchArea>();
    c->box_ = box_;
    c->SetEnabled(enabled());
    return c;
}

}  // namespace ui
