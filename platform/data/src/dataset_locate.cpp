// Finding rows: Locate and Lookup by one or more fields, bookmarks, and the order that an
// index over fields gives the rows. Matching converts the wanted value to the field's kind,
// so Locate("ID", "12") finds the integer 12; texts may match without regard to case
// (loCaseInsensitive) and by their start (loPartialKey).
#include <algorithm>

#include "data/dataset.h"
#include "dataset_internal.h"
#include "rtl/strings.h"

namespace data {

using detail::CellRef;

namespace detail {

// Empty parts are dropped as well: "A;;B" gives two names, and an empty text gives none, which
// FindRecord then refuses as a search without key fields.
std::vector<std::string> SplitFieldNames(const std::string& names) {
    std::vector<std::string> result;
    std::size_t start = 0;
    // The test is <= so that a text ending in ';' gets one more turn with an empty name, which is
    // dropped. For "ID;" start goes 0, 3, 4, and 4 ends the loop.
    while (start <= names.size()) {
        std::size_t end = names.find(';', start);
        if (end == std::string::npos) {
            end = names.size();
        }
        std::string name = rtl::Trim(std::string_view(names).substr(start, end - start));
        if (!name.empty()) {
            result.push_back(std::move(name));
        }
        start = end + 1;
    }
    return result;
}

int CompareCells(const CellRef& a, const CellRef& b) {
    if (a.IsNull() || b.IsNull()) {
        // Gives 0 when both are Null, -1 when only a is, and 1 when only b is.
        return static_cast<int>(!a.IsNull()) - static_cast<int>(!b.IsNull());
    }
    if (a.kind == CellRef::Kind::Text || b.kind == CellRef::Kind::Text) {
        // compare may return any magnitude, so it is reduced to -1, 0 or 1.
        int c = a.s.compare(b.s);
        return (c > 0) - (c < 0);
    }
    if (a.kind == CellRef::Kind::Int && b.kind == CellRef::Kind::Int) {
        // Compared rather than subtracted, as the difference of two 64-bit values can overflow and
        // would not fit the int result.
        return (a.i > b.i) - (a.i < b.i);
    }
    // Reached when at least one side is a real; the integer side is widened, so 2 against 2.5
    // gives -1.
    double x = a.kind == CellRef::Kind::Int ? static_cast<double>(a.i) : a.r;
    double y = b.kind == CellRef::Kind::Int ? static_cast<double>(b.i) : b.r;
    return (x > y) - (x < y);
}

}  // namespace detail

namespace {

// The pointers are borrowed from the dataset and keep the order of the names, which is the order
// in which FindRecord pairs them with the wanted values.
std::vector<TField*> FieldsOf(const TDataSet& dataSet, const std::string& names) {
    std::vector<TField*> fields;
    for (const auto& name : detail::SplitFieldNames(names)) {
        fields.push_back(&dataSet.FieldByName(name));
    }
    return fields;
}

// Both texts come by value because they may be replaced by their upper-case forms.
bool TextMatches(std::string value, std::string wanted, TLocateOptions options) {
    if (options & loCaseInsensitive) {
        value = rtl::AnsiUpperCase(value);
        wanted = rtl::AnsiUpperCase(wanted);
    }
    if (options & loPartialKey) {
        // A value shorter than the wanted text does not match, while an empty wanted text matches
        // any value.
        return value.compare(0, wanted.size(), wanted) == 0;
    }
    return value == wanted;
}

}  // namespace

// Walks the rows in display order and stops at the first match. It reads the stored rows, not the
// edit buffer, so unposted changes are not found. The position is an index into order, not a row
// id, and is left alone when nothing matches.
bool TDataSet::FindRecord(const std::vector<TField*>& fields, const std::vector<Variant>& values,
                          TLocateOptions options, int& position) {
    if (fields.size() != values.size() || fields.empty()) {
        Error("A localização precisa de um valor por campo chave");
    }
    for (TField* field : fields) {
        // The slot of a calculated or lookup field counts within calc, not within the row layout,
        // so using it on a stored row would read another column.
        if (field->FieldKind() != TFieldKind::fkData) {
            Error("O campo '" + field->FieldName() +
                  "' não é um campo de dados e não pode ser pesquisado");
        }
    }
    const auto& layout = store_->layout;
    for (int pos = 0; pos < static_cast<int>(store_->order.size()); ++pos) {
        const std::uint8_t* row = store_->rows[store_->order[pos]];
        bool all = true;
        for (std::size_t k = 0; k < fields.size() && all; ++k) {
            const TField& field = *fields[k];
            CellRef cell = layout.RefAt(row, field.slot_);
            const Variant& wanted = values[k];
            if (VarIsClear(wanted) || cell.IsNull()) {
                // A Null wanted value matches only a Null cell; without this branch Null would be
                // compared as text or number.
                all = VarIsClear(wanted) && cell.IsNull();
            } else if (field.DataType() == TFieldType::ftString ||
                       field.DataType() == TFieldType::ftMemo) {
                all = TextMatches(std::string(cell.s), wanted.ToString(), options);
            } else {
                // The search options act on texts only; other kinds must be equal to the wanted
                // value.
                all = field.VariantOf(cell).Compare(wanted) == 0;
            }
        }
        if (all) {
            position = pos;
            return true;
        }
    }
    return false;
}

// A pending edit is posted or cancelled before the search, since a post may add or move rows. When
// nothing matches, the cursor stays and no scroll event fires, but the edit has been finished all
// the same.
bool TDataSet::Locate(const std::string& keyFields, const std::vector<Variant>& keyValues,
                      TLocateOptions options) {
    CheckActive();
    CheckBrowseMode();
    int position = -1;
    if (!FindRecord(FieldsOf(*this, keyFields), keyValues, options, position)) {
        return false;
    }
    {
        // The dataset is busy only while BeforeScroll runs. An exception from the handler leaves
        // the cursor where it was.
        Operation operation(*this);
        Fire(BeforeScroll);
    }
    store_->cursor = position;
    bof_ = eof_ = false;
    CurrentChanged();
    NotifyDataSources(TDataEvent::deDataSetChange);
    FireAfter(AfterScroll);
    return true;
}

// Unlike Locate, this neither finishes a pending edit nor moves the cursor nor fires events, so
// CalculateFields can call it on a lookup dataset.
Variant TDataSet::Lookup(const std::string& keyFields, const std::vector<Variant>& keyValues,
                         const std::string& resultField) {
    CheckActive();
    int position = -1;
    TField& result = FieldByName(resultField);
    if (!FindRecord(FieldsOf(*this, keyFields), keyValues, 0, position)) {
        return Variant::Null();
    }
    // The result is read before the guard goes out of scope and restores the former view.
    detail::ViewGuard view(*store_, store_->order[position]);
    return result.Value();
}

TBookmark TDataSet::GetBookmark() const {
    // A row being inserted gets its id only when it is posted, so there is nothing to mark yet.
    if (!Active() || (store_->ShowsEdit() && state_ == TDataSetState::dsInsert)) {
        return {};
    }
    return {store_->CurrentId()};
}

// Deleted rows stay in rows with their ids, so being in range is not enough and visibility is
// checked too.
bool TDataSet::BookmarkValid(const TBookmark& bookmark) const {
    return Active() && bookmark.id >= 0 &&
           bookmark.id < static_cast<std::int64_t>(store_->rows.size()) &&
           store_->Visible(static_cast<std::uint32_t>(bookmark.id));
}

void TDataSet::GotoBookmark(const TBookmark& bookmark) {
    CheckActive();
    CheckBrowseMode();
    // Searched only after CheckBrowseMode, as a post can reorder the rows. The bookmark holds a
    // row id, so sorting does not spoil it.
    auto found = std::find(store_->order.begin(), store_->order.end(), bookmark.id);
    if (!BookmarkValid(bookmark) || found == store_->order.end()) {
        Error("Registro não encontrado");
    }
    {
        Operation operation(*this);
        Fire(BeforeScroll);
    }
    store_->cursor = static_cast<int>(found - store_->order.begin());
    bof_ = eof_ = false;
    CurrentChanged();
    NotifyDataSources(TDataEvent::deDataSetChange);
    FireAfter(AfterScroll);
}

// On a closed dataset the fields are only remembered. On an open one the rows are reordered and
// the cursor follows the row it was on.
void TDataSet::SetIndexFields(const std::vector<TField*>& fields) {
    indexFields_ = fields;
    if (!Active()) {
        return;
    }
    std::int64_t current = store_->CurrentId();
    if (indexFields_.empty()) {
        // Without index fields the rows go back to ascending ids, which is the order in which they
        // were stored.
        std::sort(store_->order.begin(), store_->order.end());
    }
    SortByIndex();
    auto found = std::find(store_->order.begin(), store_->order.end(), current);
    // When the former row is not in the order, the cursor goes to the first row, or to -1 if there
    // are none.
    store_->cursor = found == store_->order.end() ? (store_->order.empty() ? -1 : 0)
                                                  : static_cast<int>(found - store_->order.begin());
    NotifyDataSources(TDataEvent::deDataSetChange);
}

void TDataSet::SortByIndex() {
    if (indexFields_.empty()) {
        return;
    }
    const auto& layout = store_->layout;
    const auto& rows = store_->rows;
    std::stable_sort(store_->order.begin(), store_->order.end(), [&](auto a, auto b) {
        for (TField* field : indexFields_) {
            int c = detail::CompareCells(layout.RefAt(rows[a], field->slot_),
                                         layout.RefAt(rows[b], field->slot_));
            if (c != 0) {
                return c < 0;
            }
        }
        // Rows with equal keys fall back to their ids, so the result does not depend on the order
        // before the sort.
        return a < b;
    });
}

void TDataSet::RepositionByIndex() {
    if (indexFields_.empty() || store_->cursor < 0) {
        return;
    }
    // The id is taken before sorting, because afterwards the same cursor position may hold another
    // row.
    std::uint32_t id = store_->order[store_->cursor];
    SortByIndex();
    store_->cursor = static_cast<int>(std::find(store_->order.begin(), store_->order.end(), id) -
                                      store_->order.begin());
}

}  // namespace data
