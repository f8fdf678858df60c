// What the code generated from a form file calls (the form compiler writes it; windows do not
// call this by hand). The generator knows nothing of the toolkit's classes: it writes each
// property as UI_FORM_SET(object, Caption, "Pesquisa") and the compiler chooses the
// toolkit's real setter (SetCaption) or, for a property that is a plain member (Flat, Width
// of a column), the member itself. So a property the class lacks, a value of the wrong type or
// a class that does not exist stops the build at the form file's line:
//   notify.form:12:20: error: 'class ui::TPanel' has no member named 'BevelOutr'
#pragma once

#include <cstddef>
#include <type_traits>

#include "ui/components.h"

namespace ui::form {

template <class>
inline constexpr bool kNoParentKind = false;

// A component of class T owned by the form, named, and placed on its parent: a control on a
// windowed control, a menu item in a menu or item, a column in a grid view, a style or style
// sheet in its repository; nullptr for a component without a parent (a query, a data source).
template <class T, class ParentPointer>
T* Make(TComponent& owner, ParentPointer parent, const char* name) {
    using Parent = std::remove_pointer_t<ParentPointer>;
    if constexpr (std::is_base_of_v<TcxGridColumn, T>) {
        static_assert(std::is_base_of_v<TcxGridTableView, Parent>, "a column goes in a grid view");
        return &parent->CreateColumn(name);
    } else if constexpr (std::is_same_v<T, TcxStyle>) {
        static_assert(std::is_base_of_v<TcxStyleRepository, Parent>,
                      "a style goes in a repository");
        return &parent->CreateStyle(name);
    } else if constexpr (std::is_base_of_v<TcxGridTableViewStyleSheet, T>) {
        static_assert(std::is_base_of_v<TcxStyleRepository, Parent>,
                      "a style sheet goes in a repository");
        return &parent->template CreateStyleSheet<T>(name);
    } else {
        T* made = NewComponent<T>(owner, name);
        if constexpr (std::is_same_v<ParentPointer, std::nullptr_t>) {
            static_assert(!std::is_base_of_v<TControl, T> && !std::is_base_of_v<TMenuItem, T>,
                          "a control or a menu item needs a parent");
        } else if constexpr (std::is_base_of_v<TControl, T>) {
            static_assert(std::is_base_of_v<TWinControl, Parent>,
                          "a control goes on a windowed control");
            made->SetParent(parent);
        } else if constexpr (std::is_base_of_v<TMenuItem, T> && std::is_base_of_v<TMenu, Parent>) {
            parent->Items().Add(made);
        } else if constexpr (std::is_base_of_v<TMenuItem, T> &&
                             std::is_base_of_v<TMenuItem, Parent>) {
            parent->Add(made);
        } else {
            static_assert(kNoParentKind<T>, "this component has no parent of that kind");
        }
        return made;
    }
}

// A component named in a form: the form's own are pointers, a base's part may be a member
// held by reference.
template <class T>
T* Ptr(T* component) {
    return component;
}
template <class T>
T* Ptr(T& component) {
    return &component;
}

// The place alTop:60: a control aligned by this shorthand stacks after the controls already
// aligned to that edge, so a form's lines give the stacking order (the first line nearest the
// edge). It starts beyond the far side of its stack and the alignment moves it into place. A
// control aligned of its own (a splitter to the left) lets go first, so that its old alignment
// does not stretch the size given.
inline void Align(TControl* control, TAlign align, int size = 0) {
    constexpr int kBeyond = 1 << 20;
    control->SetAlign(TAlign::alNone);
    switch (align) {
        case TAlign::alTop:
            control->SetBounds(0, kBeyond, control->Width(), size);
            break;
        case TAlign::alBottom:
            control->SetBounds(0, -kBeyond, control->Width(), size);
            break;
        case TAlign::alLeft:
            control->SetBounds(kBeyond, 0, size, control->Height());
            break;
        case TAlign::alRight:
            control->SetBounds(-kBeyond, 0, size, control->Height());
            break;
        default:
            break;
    }
    control->SetAlign(align);
}

// A shortcut whose text is checked while the form compiles: for "Ctrl+Dle" the form's line
// reads ShortCutKey<TextToShortCut("Ctrl+Dle")>(), which has no match for the key 0.
template <TShortCut shortCut>
requires(shortCut != 0) constexpr TShortCut ShortCutKey() {
    return shortCut;
}

// The parameter type of a one-argument setter: how a bare enumerator of a form finds its enum.
template <class>
struct ArgumentOf;
template <class C, class R, class A>
struct ArgumentOf<R (C::*)(A)> {
    using type = std::remove_cvref_t<A>;
};

}  // namespace ui::form

// object->SetProperty(value) when there is such a setter, else object->Property = value.
#define UI_FORM_SET(object, Property, ...)                          \
    [&](auto* o_) {                                                 \
        if constexpr (requires { o_->Set##Property(__VA_ARGS__); }) \
            o_->Set##Property(__VA_ARGS__);                         \
        else                                                        \
            o_->Property = __VA_ARGS__;                             \
    }(object)

// A bare enumerator of the property's own type: BevelOuter=bvNone is TBevelCut::bvNone.
#define UI_FORM_SET_ENUM(object, Property, Enumerator)                                   \
    [&](auto* o_) {                                                                      \
        using C_ = std::remove_pointer_t<decltype(o_)>;                                  \
        if constexpr (requires { &C_::Set##Property; })                                  \
            o_->Set##Property(                                                           \
                ::ui::form::ArgumentOf<decltype(&C_::Set##Property)>::type::Enumerator); \
        else                                                                             \
            o_->Property = std::remove_cvref_t<decltype(o_->Property)>::Enumerator;      \
    }(object)

// A property of a property (Font.Color, SQL.Text), set by SET, one of the two above: a value
// read and written back through its setter (a control's Font), a part reached by its accessor
// (a query's SQL()), or a plain member (a style's Font).
#define UI_FORM_SET_IN(object, Outer, SET, Inner, ...)             \
    [&](auto* o_) {                                                \
        if constexpr (requires { o_->Set##Outer(o_->Outer()); }) { \
            auto v_ = o_->Outer();                                 \
            SET(&v_, Inner, __VA_ARGS__);                          \
            o_->Set##Outer(v_);                                    \
        } else if constexpr (requires { o_->Outer(); }) {          \
            SET(&o_->Outer(), Inner, __VA_ARGS__);                 \
        } else {                                                   \
            SET(&o_->Outer, Inner, __VA_ARGS__);                   \
        }                                                          \
    }(object)
