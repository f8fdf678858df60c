// The pack's styles: a TcxStyle is a named colour and font; a style sheet groups the styles of
// a view's parts (content, header, footer); a style repository holds both, found by name
// ("Default", "Windows Standard" captions and all).
#pragma once

#include <string>

#include "ui/component.h"
#include "ui/types.h"

namespace ui {

class TcxStyle : public TComponent {
    UI_CLASS(TcxStyle, TComponent)
  public:
    explicit TcxStyle(TComponent* owner) : TComponent(owner) {}
    TColor Color = clWindow;
    TFont Font;
    void Assign(const TComponent& source) override;
};

class TcxGridTableViewStyleSheet : public TComponent {
    UI_CLASS(TcxGridTableViewStyleSheet, TComponent)
  public:
    explicit TcxGridTableViewStyleSheet(TComponent* owner) : TComponent(owner) {}
    std::string Caption;
    TcxStyle* Content = nullptr;
    TcxStyle* Header = nullptr;
    TcxStyle* Footer = nullptr;
    TcxStyle* Selection = nullptr;

  protected:
    void Notification(TComponent* component) override;
};

class TcxGridBandedTableViewStyleSheet : public TcxGridTableViewStyleSheet {
    UI_CLASS(TcxGridBandedTableViewStyleSheet, TcxGridTableViewStyleSheet)
  public:
    using TcxGridTableViewStyleSheet::TcxGridTableViewStyleSheet;
    TcxStyle* BandHeader = nullptr;
};

class TcxStyleRepository : public TComponent {
    UI_CLASS(TcxStyleRepository, TComponent)
  public:
    explicit TcxStyleRepository(TComponent* owner) : TComponent(owner) {}
    // Styles and sheets belong to the repository and are named like any component.
    TcxStyle& CreateStyle(const std::string& name);
    template <class Sheet = TcxGridTableViewStyleSheet>
    Sheet& CreateStyleSheet(const std::string& name) {
        auto* sheet = new Sheet(this);
        sheet->SetName(name);
        return *sheet;
    }
    // Raises for a name the repository does not hold.
    TcxStyle& StyleByName(const std::string& name) const;
    TcxGridTableViewStyleSheet& StyleSheetByName(const std::string& name) const;
};

}  // namespace ui
