// Bands: horizontal strips of a page that print their elements as a unit. A band is never split
// across pages; one that does not fit below what is already on the page moves to the next.
//
// Hooks: BeforePrint fires every time the band is about to print, in every layout pass, and
// may change the band and its elements or refuse the band (print = false). A report with a
// page count lays out twice, so side effects belong in AfterPrint, which fires only in the
// final pass, once per printed band, after it has its place on a page.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/element.h"
#include "report/row_source.h"

namespace report {

enum class BandKind {
    Title,            // once, on the first page, below the page header
    PageHeader,       // at the top of every page
    ColumnHeader,     // below the page header (and the title) on every page
    GroupHeader,      // when a group's break value changes
    GroupFooter,      // after a group's last row
    Detail,           // once per row of the report's source
    SubDetail,        // once per row of its own source, after each print of its parent
    SubDetailHeader,  // before a sub-detail's first row
    SubDetailFooter,  // after a sub-detail's last row
    Summary,          // once, after the last row
    PageFooter,       // at the bottom of every page
};

class DataBand;
class Report;

class Band {
  public:
    Band(BandKind kind, std::string name);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;
    virtual ~Band();

    BandKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }
    double Height() const { return height_; }
    void SetHeight(double height) { height_ = height; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    template <typename T>
    T& Add(std::string name) {
        return static_cast<T&>(AddElement(std::make_unique<T>(std::move(name))));
    }
    Element& AddElement(std::unique_ptr<Element> element);
    Element* Find(const std::string& name) const;
    void Remove(const std::string& name);
    const std::vector<std::unique_ptr<Element>>& Elements() const { return elements_; }

    // Sub-details (and child bands: a sub-detail without a source prints once) that print after
    // each print of this band, in the order they were added; they print also when this band
    // was hidden or refused.
    DataBand& AddSubDetail(std::string name);
    const std::vector<std::unique_ptr<DataBand>>& SubDetails() const { return subDetails_; }

    // The row the band prints, valid during its hooks; null when it prints no data.
    const RowReader* Row() const { return row_; }
    void SetRow(const RowReader* row) { row_ = row; }

    std::function<void(Band& band, bool& print)> BeforePrint;
    std::function<void(Band& band)> AfterPrint;

  private:
    BandKind kind_;
    std::string name_;
    double height_ = 0;
    bool visible_ = true;
    std::vector<std::unique_ptr<Element>> elements_;
    std::vector<std::unique_ptr<DataBand>> subDetails_;
    const RowReader* row_ = nullptr;
};

// A group of consecutive rows with the same break value, with its header and footer bands.
// Its header always moves to the next page together with the group's first row.
class Group {
  public:
    explicit Group(std::string breakField);
    const std::string& BreakField() const { return breakField_; }
    void SetBreakField(std::string field) { breakField_ = std::move(field); }
    Band& Header() { return header_; }
    Band& Footer() { return footer_; }
    bool StartNewPage() const { return startNewPage_; }
    void SetStartNewPage(bool on) { startNewPage_ = on; }
    // Page numbers and the page count count the group's own pages ("page group").
    bool ResetPageNumbers() const { return resetPageNumbers_; }
    void SetResetPageNumbers(bool on) { resetPageNumbers_ = on; }
    bool ReprintHeader() const { return reprintHeader_; }  // on every page the group spans
    void SetReprintHeader(bool on) { reprintHeader_ = on; }

  private:
    std::string breakField_;
    Band header_;
    Band footer_;
    bool startNewPage_ = false;
    bool resetPageNumbers_ = false;
    bool reprintHeader_ = false;
};

// A band that prints once per row of a source (or once without a source), with groups, a
// header before the first row and a footer after the last.
class DataBand : public Band {
  public:
    DataBand(BandKind kind, std::string name);
    ~DataBand() override;

    RowSource* Source() const { return source_; }
    void SetSource(RowSource* source) { source_ = source; }

    Group& AddGroup(std::string breakField);  // the first added is the outermost
    const std::vector<std::unique_ptr<Group>>& Groups() const { return groups_; }
    Band& Header();
    Band& Footer();
    Band* HeaderIfAny() const { return header_.get(); }
    Band* FooterIfAny() const { return footer_.get(); }

  private:
    RowSource* source_ = nullptr;
    std::vector<std::unique_ptr<Group>> groups_;
    std::unique_ptr<Band> header_;
    std::unique_ptr<Band> footer_;
};

}  // namespace report
