/*
 * Keeps named styles and style sheets in a repository and finds them again by name. The lookups
 * share one template that throws when nothing suitable is found, so callers get a reference and
 * need no null check. A style sheet only points to its styles, and it clears those pointers when
 * it is notified about a component.
 */
#include "ui/cx_styles.h"

#include <rtl/exceptions.h>

namespace ui {

namespace {

template <class T>
T& Find(const TcxStyleRepository& repository, const std::string& name, const char* kind) {
    // The cast also rejects a component of another kind, so a style sheet's name passed to
    // StyleByName ends in the exception.
    if (auto* found = dynamic_cast<T*>(repository.FindComponent(name))) {
        return *found;
    }
    throw rtl::Exception(std::string(kind) + " " + name + " not found in " + repository.Name());
}

}  // namespace

void TcxStyle::Assign(const TComponent& source) {
    TComponent::Assign(source);
    const auto& other = dynamic_cast<const TcxStyle&>(source);
    Color = other.Color;
    Font = other.Font;
}

void TcxGridTableViewStyleSheet::Notification(TComponent* component) {
    for (TcxStyle** style : {&Content, &Header, &Footer, &Selection}) {
        // The loop goes on after a match because one style may serve several parts of the sheet.
        if (*style == component) {
            *style = nullptr;
        }
    }
}

TcxStyle& TcxStyleRepository::CreateStyle(const std::string& name) {
    // The repository is passed as the owner; the caller gets only a reference and must not delete
    // the style.
    auto* style = new TcxStyle(this);
    style->SetName(name);
    return *style;
}

TcxStyle& TcxStyleRepository::StyleByName(const std::string& name) const {
    return Find<TcxStyle>(*this, name, "Style");
}

TcxGridTableViewStyleSheet& TcxStyleRepository::StyleSheetByName(const std::string& name) const {
    return Find<TcxGridTableViewStyleSheet>(*this, name, "Style sheet");
}

}  // namespace ui
