// A component: a name unique among its owner's components, an owner that frees it, the
// components it owns in creation order, and a Tag. Components are freed with Free() (or by
// their owner), so that BeforeDestruction runs while the whole object still exists.
#pragma once

#include <string>
#include <vector>

#include "ui/object.h"

namespace ui {

class TComponent : public TObject {
    UI_CLASS(TComponent, TObject)
  public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // Runs BeforeDestruction and deletes the component.
    void Free();

    const std::string& Name() const { return name_; }
    // Virtual so that a component which is also a data object names both (ui::TQuery).
    virtual void SetName(const std::string& name);
    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    TComponent* FindComponent(const std::string& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    long Tag = 0;

    // Copies the published properties and event bindings of a component of the same class
    // (name, owner and parent excepted); each class copies its own and calls its parent's.
    virtual void Assign(const TComponent& source);

    // Runs once a form's builder has set every property and reference of the form's
    // components (a grid view lays out the columns it was given).
    virtual void Loaded() {}

  protected:
    // Runs before any destructor while the object is whole (a form fires OnDestroy here).
    virtual void BeforeDestruction() {}
    // Tells the component that another one is going away so that it drops references to it.
    virtual void Notification(TComponent* component) {}

  private:
    void DestroyComponents();
    void NotifyAll(TComponent* going);

    std::string name_;
    TComponent* owner_ = nullptr;
    std::vector<TComponent*> components_;
    bool destroying_ = false;
};

// Compares names as the class library does: without regard to case.
bool SameName(const std::string& a, const std::string& b);

// A new component of class T that `owner` owns, under `name`: how code makes a component that
// no form file describes (NewComponent<TQuery>(*this, "Q_Criterio")).
template <class T>
T* NewComponent(TComponent& owner, const std::string& name) {
    T* component = new T(&owner);
    component->SetName(name);
    return component;
}

}  // namespace ui
