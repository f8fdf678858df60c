// RegistroAlterado over a query of a company: what counts as a change in each state.
#include <gtest/gtest.h>

#include <functional>

#include "data/fields.h"
#include "shell/zevra_query.h"
#include "shell/zevra_record.h"
#include "support/module_test.h"

namespace shell {
namespace {

using Step = std::function<void(data::TQuery&)>;

// A row selects the record, brings the query into a state through step and names the answer
// expected there.
struct RecordCase {
    const char* name;
    const char* where;  // company 2 has no FAX and no logo
    Step step;
    bool changed;
};

class RegistroAlteradoTest : public support::ModuleTest,
                             public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RegistroAlteradoTest, Answers) {
    auto query = NewQuery(
        std::string("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, FAX, LOGOTIPO FROM ZEVRA_FIS.EMPRESA "
                    "WHERE ") +
        GetParam().where);
    // Keeps posted edits in the query's cache, so the row that calls Post does not write to the
    // table.
    query->SetCachedUpdates(true);
    query->Open();
    // The step runs on the open query and may close it, edit it or start an insert, so the answer
    // is taken from whatever state it leaves behind.
    GetParam().step(*query);
    EXPECT_EQ(RegistroAlterado(query.get()), GetParam().changed);
}

data::TField& F(data::TQuery& q, const char* name) {
    return q.FieldByName(name);
}
// Casting to a reference throws std::bad_cast if the column is not a blob field, so a wrong field
// type fails the case at once.
data::TBlobField& Logo(data::TQuery& q) {
    return dynamic_cast<data::TBlobField&>(F(q, "LOGOTIPO"));
}

// In the rows that edit or insert, the plain fields count by value: against the old values in an
// edit, against NULL in an insert. The blob counts by its modified flag, even in browse, where the
// other rows answer false.
const RecordCase kRecordCases[] = {
    {"closed", "CODIGO_EMPRESA = 2", [](data::TQuery& q) { q.Close(); }, false},
    {"browse", "CODIGO_EMPRESA = 2", [](data::TQuery&) {}, false},
    {"empty_in_browse", "1 = 0", [](data::TQuery&) {}, false},
    {"edit_untouched", "CODIGO_EMPRESA = 2", [](data::TQuery& q) { q.Edit(); }, false},
    {"edit_same_values", "CODIGO_EMPRESA = 2",
     [](data::TQuery& q) {
         // All three fields are assigned but none ends up different: the name gets its own text,
         // the code gets "2" over the number 2, and FAX was already NULL. Assignment alone must
         // not count as a change.
         q.Edit();
         F(q, "RAZAO_SOCIAL").SetAsString(F(q, "RAZAO_SOCIAL").AsString());
         F(q, "CODIGO_EMPRESA").SetAsString("2");
         F(q, "FAX").Clear();
     },
     false},
    {"edit_other_text", "CODIGO_EMPRESA = 2",
     [](data::TQuery& q) {
         q.Edit();
         F(q, "RAZAO_SOCIAL").SetAsString("Outra");
     },
     true},
    {"edit_null_to_value", "CODIGO_EMPRESA = 2",
     [](data::TQuery& q) {
         // NULL against a value has to count as a difference, in this direction and in the reverse
         // one of the next row.
         q.Edit();
         F(q, "FAX").SetAsString("(42) 1111-1111");
     },
     true},
    {"edit_value_to_null", "CODIGO_EMPRESA = 1",
     [](data::TQuery& q) {
         q.Edit();
         F(q, "FAX").Clear();
     },
     true},
    {"insert_all_null", "CODIGO_EMPRESA = 2", [](data::TQuery& q) { q.Append(); }, false},
    {"insert_one_field", "CODIGO_EMPRESA = 2",
     [](data::TQuery& q) {
         q.Append();
         F(q, "FAX").SetAsString("1");
     },
     true},
    {"insert_into_empty", "1 = 0",
     [](data::TQuery& q) {
         // The query has no rows, so the new record has no earlier one to be compared with.
         q.Insert();
         F(q, "CODIGO_EMPRESA").SetAsInteger(3);
     },
     true},
    {"blob_modified_in_edit", "CODIGO_EMPRESA = 2",
     [](data::TQuery& q) {
         q.Edit();
         Logo(q).SetAsBytes({'B', 'M'});
     },
     true},
    {"blob_modified_flag_alone", "CODIGO_EMPRESA = 2",
     [](data::TQuery& q) {
         q.Edit();
         // The content is not touched here; the flag by itself is enough for the answer to be
         // true.
         Logo(q).SetModified(true);
     },
     true},
    {"blob_flag_in_browse", "CODIGO_EMPRESA = 2",
     [](data::TQuery& q) { Logo(q).SetModified(true); }, true},
    {"posted_changes", "CODIGO_EMPRESA = 2",
     [](data::TQuery& q) {
         q.Edit();
         F(q, "RAZAO_SOCIAL").SetAsString("Outra");
         // Post ends the edit, so the answer is false although the name now differs from the one
         // first read: only unposted changes count.
         q.Post();
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Cases, RegistroAlteradoTest, ::testing::ValuesIn(kRecordCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A null pointer is a valid argument, so callers need not check for a dataset first.
TEST(RegistroAlterado, NoDatasetIsNoChange) {
    EXPECT_FALSE(RegistroAlterado(nullptr));
}

}  // namespace
}  // namespace shell
