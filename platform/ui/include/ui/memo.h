// A multi-line edit; Enter makes a new line unless a form's key preview takes it. Lines reads
// and changes the text line by line, as the class library's string list does.
#pragma once

#include <rtl/string_list.h>

#include "ui/edit.h"

namespace ui {

class TCustomMemo;

// The memo's text seen as lines; every call reads or writes the memo itself.
class TMemoLines {
  public:
    explicit TMemoLines(TCustomMemo& memo) : memo_(memo) {}
    int Count() const { return Read().Count(); }
    std::string Strings(int index) const { return Read().Strings(index); }
    std::string operator[](int index) const { return Strings(index); }
    void SetStrings(int index, const std::string& text);
    int Add(const std::string& text);
    void Insert(int index, const std::string& text);
    void Delete(int index);
    void Clear();
    int IndexOf(const std::string& text) const { return Read().IndexOf(text); }
    // The lines, each ended by a line break, as a string list writes them.
    std::string Text() const { return Read().Text(); }
    void SetText(const std::string& text);

  private:
    rtl::TStringList Read() const;
    void Write(const rtl::TStringList& lines);
    TCustomMemo& memo_;
};

class TCustomMemo : public TCustomEdit {
    UI_CLASS(TCustomMemo, TCustomEdit)
  public:
    TMemoLines& Lines() { return lines_; }
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle style);

  protected:
    explicit TCustomMemo(TComponent* owner);

  private:
    TMemoLines lines_{*this};
    TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
};

class TMemo : public TCustomMemo {
    UI_CLASS(TMemo, TCustomMemo)
  public:
    explicit TMemo(TComponent* owner) : TCustomMemo(owner) {}
};

}  // namespace ui
