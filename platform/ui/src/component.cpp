// Ownership: the owner keeps its components in creation order and frees them, last created
// first, when it goes; a component that goes first leaves its owner's list.
#include "ui/component.h"

#include <algorithm>

#include <rtl/exceptions.h>
#include <rtl/strings.h>

namespace ui {

bool SameName(const std::string& a, const std::string& b) {
    return rtl::SameText(a, b);
}

TComponent::TComponent(TComponent* owner) {
    if (owner != nullptr) {
        owner->InsertComponent(this);
    }
}

TComponent::~TComponent() {
    // Set before the children go: each child's destructor calls NotifyAll on this owner, which
    // then returns at once instead of telling components that are going too.
    destroying_ = true;
    DestroyComponents();
    if (owner_ != nullptr) {
        // Kept in a local because RemoveComponent clears owner_. Removal comes before NotifyAll so
        // that the component half destroyed here is not notified itself.
        TComponent* owner = owner_;
        owner->RemoveComponent(this);
        owner->NotifyAll(this);
    }
}

void TComponent::Free() {
    BeforeDestruction();
    delete this;
}

void TComponent::DestroyComponents() {
    // The loop ends because each freed component takes itself off the list in its destructor. The
    // list is read afresh each time, so a component that frees a sibling on its way out does no
    // harm to the loop.
    while (!components_.empty()) {
        components_.back()->Free();
    }
}

void TComponent::NotifyAll(TComponent* going) {
    if (destroying_) {
        return;
    }
    Notification(going);
    // Reaches this component and those it owns directly, not theirs in turn. A Notification must
    // not add or remove components here, as the loop walks the list itself.
    for (TComponent* component : components_) {
        component->Notification(going);
    }
}

void TComponent::SetName(const std::string& name) {
    if (name == name_) {
        return;
    }
    if (owner_ != nullptr && !name.empty()) {
        TComponent* other = owner_->FindComponent(name);
        // Another spelling that SameName still matches finds this very component, and that is
        // allowed. Empty names skip the check, so several components may be unnamed.
        if (other != nullptr && other != this) {
            throw rtl::Exception("A component named " + name + " already exists");
        }
    }
    name_ = name;
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount()) {
        throw rtl::Exception("List index out of bounds (" + std::to_string(index) + ")");
    }
    return components_[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (owner_ == nullptr) {
        return -1;
    }
    const auto& list = owner_->components_;
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    for (TComponent* component : components_) {
        if (SameName(component->name_, name)) {
            return component;
        }
    }
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    // Keeps a component in one list at a time; inserting it again under the same owner moves it to
    // the end.
    if (component->owner_ != nullptr) {
        component->owner_->RemoveComponent(component);
    }
    if (!component->name_.empty() && FindComponent(component->name_) != nullptr) {
        throw rtl::Exception("A component named " + component->name_ + " already exists");
    }
    components_.push_back(component);
    component->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    // A component that is not on the list keeps its owner.
    if (it != components_.end()) {
        components_.erase(it);
        component->owner_ = nullptr;
    }
}

void TComponent::Assign(const TComponent& source) {
    // Name and owner are not copied: two components of one owner may not share a name.
    Tag = source.Tag;
}

}  // namespace ui
