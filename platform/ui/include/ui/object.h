// The root of the toolkit's classes and their class names. Code of the windows tests a class
// exactly by name ("TSpeedButton" is not "TBitBtn") or by inheritance: a TDBEdit is a
// TCustomEdit, so InheritsFrom("TCustomEdit") holds for it and ClassName() is "TDBEdit".
#pragma once

#include <string>

namespace ui {

// One node of the class tree: its name and its parent class (none for TObject).
struct ClassInfo {
    const char* name;
    const ClassInfo* parent;
};

class TObject {
  public:
    virtual ~TObject() = default;
    static const ClassInfo& StaticClass() {
        static const ClassInfo info{"TObject", nullptr};
        return info;
    }
    virtual const ClassInfo& Class() const { return StaticClass(); }

    std::string ClassName() const { return Class().name; }
    bool InheritsFrom(const std::string& className) const;
};

}  // namespace ui

// Declares a class's place in the class tree; every toolkit class names itself and its parent.
#define UI_CLASS(Name, Parent)                                            \
  public:                                                                 \
    static const ::ui::ClassInfo& StaticClass() {                         \
        static const ::ui::ClassInfo info{#Name, &Parent::StaticClass()}; \
        return info;                                                      \
    }                                                                     \
    const ::ui::ClassInfo& Class() const override {                       \
        return StaticClass();                                             \
    }
