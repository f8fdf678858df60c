// Windowed controls own the child order, the tab order and the alignment of their children.
// Alignment follows the class library: top-aligned children stack from the top in the order of
// their Top (child order where level), bottom ones from the bottom, then left and right, and a
// client-aligned child takes the rest.
#include "ui/win_control.h"

#include <algorithm>

#include <rtl/exceptions.h>

#include "qt/peer.h"
#include "ui/form.h"

namespace ui {

// Keeps a parent's children in two lists, controls_ for all of them and tabList_ for the windowed
// ones, and lays them out inside the peer's client area. Insertion and removal must update both
// lists together. Realign first lets unaligned children follow their anchors, then hands out the
// area to aligned ones and descends into resized containers. Focus is kept by the parent form,
// which the focus methods ask or tell.
TWinControl::~TWinControl() {
    DestroyControls();
}

void TWinControl::DestroyControls() {
    // The loop ends only because a freed child leaves controls_; the last one is read afresh on
    // every pass, so no iterator is held across Free.
    while (!controls_.empty()) {
        controls_.back()->Free();
    }
}

int TWinControl::ControlCount() const {
    return static_cast<int>(controls_.size());
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return controls_[static_cast<std::size_t>(index)];
}

// Children without a window stay ahead of the windowed ones in controls_: adding label C to [label
// A, edit B] gives [A, C, B]. Only windowed children enter the tab order.
void TWinControl::InsertControl(TControl* control) {
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (windowed == nullptr) {
        auto firstWindowed = std::find_if(controls_.begin(), controls_.end(), [](TControl* c) {
            return dynamic_cast<TWinControl*>(c) != nullptr;
        });
        controls_.insert(firstWindowed, control);
        return;
    }
    controls_.push_back(control);
    tabList_.push_back(windowed);
}

void TWinControl::RemoveControl(TControl* control) {
    std::erase(controls_, control);
    // By address: a control taken out by its own destructor is no longer a TWinControl to a
    // dynamic_cast, and must not stay in the tab order.
    std::erase_if(tabList_, [control](TWinControl* windowed) { return windowed == control; });
    // The form is told once both lists have dropped the control.
    if (TCustomForm* form = GetParentForm()) {
        form->ControlRemoved(control);
    }
}

// The index counts windowed siblings only, and is -1 without a parent.
int TWinControl::TabOrder() const {
    TWinControl* parent = Parent();
    if (parent == nullptr) {
        return -1;
    }
    const auto& list = parent->tabList_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    TWinControl* parent = Parent();
    if (parent == nullptr) {
        return;
    }
    auto& list = parent->tabList_;
    std::erase(list, this);
    // The position counts in the list without this control, since it was erased first. In [A, B,
    // C], moving A to 1 gives [B, A, C]; a negative order goes to the front and one past the end
    // goes last.
    const auto position =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::max(order, 0)), 0, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(position), this);
}

void TWinControl::SetTabStop(bool tabStop) {
    tabStop_ = tabStop;
    // Without a tab stop the widget still takes focus from a click, only not from the Tab key.
    GetPeer().Input()->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TWinControl::CanFocus() const {
    const TCustomForm* form = GetParentForm();
    if (form == nullptr || !form->Visible() || !form->Enabled()) {
        return false;
    }
    // One hidden or disabled ancestor is enough to refuse focus. The walk stops before the form,
    // whose own state was tested above.
    for (const TControl* c = this; c != form; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) {
            return false;
        }
    }
    return true;
}

bool TWinControl::Focused() const {
    const TCustomForm* form = GetParentForm();
    return form != nullptr && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
    TCustomForm* form = GetParentForm();
    if (form == nullptr || !CanFocus()) {
        throw rtl::Exception("Cannot focus a disabled or invisible window");
    }
    // A form that focuses itself has no control to name, so its focused control is cleared.
    if (form == this) {
        form->SetFocusedControl(nullptr);
        return;
    }
    form->SetFocusedControl(this);
}

// Lists each child directly before its own descendants, depth first: a panel P holding A, followed
// by B, gives P, A, B. Hidden, disabled and non-tab-stop controls are included, so a caller that
// wants them skipped must filter.
std::vector<TWinControl*> TWinControl::GetTabOrderList() const {
    std::vector<TWinControl*> result;
    for (TWinControl* child : tabList_) {
        result.push_back(child);
        const auto inner = child->GetTabOrderList();
        result.insert(result.end(), inner.begin(), inner.end());
    }
    return result;
}

// An anchor to the far edge alone moves the child, anchors to both edges stretch it, and without
// the far edge it stays put. When the parent grows by 40, a child at 10 with width 100 goes to 50
// if anchored right only, or becomes 140 wide if anchored left and right.
void TWinControl::FollowAnchors(int grownWidth, int grownHeight) {
    const auto follow = [](unsigned anchors, unsigned nearEdge, unsigned farEdge, int grown,
                           int& position, int& size) {
        if ((anchors & farEdge) == 0) {
            return;
        }
        if (anchors & nearEdge) {
            size = std::max(size + grown, 0);
        } else {
            position += grown;
        }
    };
    // A copy is walked so that a SetBounds leading to a change of controls_ does not invalidate
    // the iteration.
    for (TControl* c : std::vector<TControl*>(controls_)) {
        if (c->Align() != TAlign::alNone) {
            continue;
        }
        int x = c->Left(), y = c->Top(), w = c->Width(), h = c->Height();
        follow(c->Anchors(), akLeft, akRight, grownWidth, x, w);
        follow(c->Anchors(), akTop, akBottom, grownHeight, y, h);
        if (x != c->Left() || y != c->Top() || w != c->Width() || h != c->Height()) {
            c->SetBounds(x, y, w, h);
        }
    }
}

void TWinControl::Realign() {
    const QWidget* area = GetPeer().ClientArea();
    int left = 0;
    int top = 0;
    int right = area->width();
    int bottom = area->height();
    // A negative laidOutWidth_ means there is no earlier size to measure growth from, so anchors
    // are not applied.
    if (laidOutWidth_ >= 0 && (right != laidOutWidth_ || bottom != laidOutHeight_)) {
        const int grownWidth = right - laidOutWidth_;
        const int grownHeight = bottom - laidOutHeight_;
        // The new size is stored before the children move: a Realign re-entered from SetBounds
        // then sees no growth and does not apply the same one twice.
        laidOutWidth_ = right;
        laidOutHeight_ = bottom;
        FollowAnchors(grownWidth, grownHeight);
    }
    laidOutWidth_ = right;
    laidOutHeight_ = bottom;
    // Each call takes its strips out of left, top, right and bottom, which the next alignment
    // inherits. Hidden children take no space.
    const auto place = [&](TAlign align) {
        std::vector<TControl*> aligned;
        for (TControl* c : controls_) {
            if (c->Align() == align && c->Visible()) {
                aligned.push_back(c);
            }
        }
        // Controls of one alignment stack in the order of where they are (the one nearest
        // the edge first), in child order where they are level.
        std::stable_sort(aligned.begin(), aligned.end(), [align](TControl* a, TControl* b) {
            switch (align) {
                case TAlign::alTop:
                    return a->Top() < b->Top();
                case TAlign::alBottom:
                    return a->Top() + a->Height() > b->Top() + b->Height();
                case TAlign::alLeft:
                    return a->Left() < b->Left();
                case TAlign::alRight:
                    return a->Left() + a->Width() > b->Left() + b->Width();
                default:
                    return false;
            }
        });
        for (TControl* c : aligned) {
            const TControl::TMargins m =
                c->AlignWithMargins() ? c->Margins() : TControl::TMargins{0, 0, 0, 0};
            int x = c->Left(), y = c->Top(), w = c->Width(), h = c->Height();
            switch (align) {
                case TAlign::alTop:
                    // The child keeps its height and gets the full remaining width. In a 200 by
                    // 100 area, a child 20 high with margins of 3 lands at 3, 3 with width 194,
                    // and top moves to 26.
                    x = left + m.Left, y = top + m.Top, w = right - left - m.Left - m.Right;
                    top += h + m.Top + m.Bottom;
                    break;
                case TAlign::alBottom:
                    x = left + m.Left, y = bottom - h - m.Bottom,
                    w = right - left - m.Left - m.Right;
                    bottom -= h + m.Top + m.Bottom;
                    break;
                case TAlign::alLeft:
                    x = left + m.Left, y = top + m.Top, h = bottom - top - m.Top - m.Bottom;
                    left += w + m.Left + m.Right;
                    break;
                case TAlign::alRight:
                    x = right - w - m.Right, y = top + m.Top, h = bottom - top - m.Top - m.Bottom;
                    right -= w + m.Left + m.Right;
                    break;
                default:
                    // Client children do not shrink the area, so several of them get the same
                    // rectangle, apart from margins.
                    x = left + m.Left, y = top + m.Top, w = right - left - m.Left - m.Right,
                    h = bottom - top - m.Top - m.Bottom;
                    break;
            }
            // Margins or earlier strips can use up more than the area has, which would leave a
            // negative size.
            w = std::max(w, 0), h = std::max(h, 0);
            // Must be computed before the new bounds overwrite the old ones on the next line.
            const bool resized = w != c->width_ || h != c->height_;
            c->left_ = x, c->top_ = y, c->width_ = w, c->height_ = h;
            c->GetPeer().Widget()->setGeometry(x, y, w, h);
            // The widget's resize event finds the bounds already stored and stops there, so
            // an aligned container lays out its own children here.
            if (resized) {
                if (auto* container = dynamic_cast<TWinControl*>(c)) {
                    container->Realign();
                }
                // Called after the nested layout, so the children are already placed when the
                // control reports its resize.
                c->Resize();
            }
        }
    };
    // The order decides who gets the corners: top and bottom take the full width, left and right
    // the height between them. In 200 by 100, a top child 20 high and a left one 50 wide leave 150
    // by 80 for the client.
    for (TAlign align :
         {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
        place(align);
    }
    Realigned();
}

// Without a handler the result is true; otherwise it is what RunHandler returns. The other event
// methods follow the same rule.
bool TWinControl::DoEnter() {
    return !OnEnter || RunHandler(this, [&] { OnEnter(this); });
}

bool TWinControl::DoExit() {
    return !OnExit || RunHandler(this, [&] { OnExit(this); });
}

bool TWinControl::KeyDown(Word& key, TShiftState shift) {
    // The key is captured by reference, so a handler that takes it by reference changes the
    // caller's key.
    return !OnKeyDown || RunHandler(this, [&] { OnKeyDown(this, key, shift); });
}

bool TWinControl::KeyUp(Word& key, TShiftState shift) {
    return !OnKeyUp || RunHandler(this, [&] { OnKeyUp(this, key, shift); });
}

bool TWinControl::KeyPress(Char& key) {
    return !OnKeyPress || RunHandler(this, [&] { OnKeyPress(this, key); });
}

void TWinControl::Assign(const TComponent& source) {
    TControl::Assign(source);
    // A source that is not a TWinControl raises std::bad_cast here.
    const auto& other = dynamic_cast<const TWinControl&>(source);
    // Goes through the setter so that the widget's focus policy changes along with the flag.
    SetTabStop(other.tabStop_);
    OnEnter = other.OnEnter;
    OnExit = other.OnExit;
    OnKeyDown = other.OnKeyDown;
    OnKeyUp = other.OnKeyUp;
    OnKeyPress = other.OnKeyPress;
}

}  // namespace ui
