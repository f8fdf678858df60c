// Translator entry points: one statement, a lone expression, a condition.
#include "db/error.h"
#include "translate_internal.h"

namespace db {
namespace {

// A comparison or a logical operator: in a block, a BOOLEAN's value.
bool isCondition(const sql::Expr& e) {
    using K = sql::ExprKind;
    switch (e.kind) {
        case K::Binary:
        case K::Exists:
        case K::InList:
        case K::InSubquery:
        case K::CompareAny:
        case K::CompareAll:
        case K::Between:
        case K::Like:
        case K::IsNull:
            return true;
        case K::Unary:
            // NOT alone makes a unary expression a condition; with another operator it counts as
            // an ordinary value.
            return e.text == "NOT";
        case K::Chain:
            // The first operator stands for the whole chain, so a chain must hold at least one: a
            // chain opening with AND is a condition, one opening with + is not.
            return e.operators.front() == "AND" || e.operators.front() == "OR";
        default:
            return false;
    }
}

}  // namespace

// A name seen before gets its earlier slot back, so repeated binds share one parameter. With names
// A and B held, B gives slot 1 and a new C is appended as slot 2. The result is never nullopt, and
// its type is left at the default.
std::optional<ExternalRef> BindNames::bind(const std::string& name) {
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name)
            return ExternalRef{static_cast<int>(i), {}};
    }
    names_.push_back(name);
    return ExternalRef{static_cast<int>(names_.size() - 1), {}};
}

// The catalog, resolver and dialect are kept by reference and must outlive the translator; the
// user name is its own copy.
Translator::Translator(const Catalog& catalog, std::string user, ExternalResolver& externals,
                       const Dialect& dialect)
    : catalog_(catalog), user_(std::move(user)), externals_(externals), dialect_(dialect) {}

Translation Translator::translate(const sql::Statement& st) {
    Translation out;
    Impl impl{catalog_, user_, externals_, out, dialect_};
    using K = sql::Statement::Kind;
    switch (st.kind) {
        case K::Select:
            out.mode = Translation::Mode::Query;
            out.sqlite.push_back(impl.query(*st.select, nullptr, out.columns));
            break;
        // The four DML cases leave the mode at its default, Dml.
        case K::Insert:
            impl.insert(*st.insert);
            break;
        case K::Update:
            impl.update(*st.update);
            break;
        case K::Delete:
            impl.remove(*st.del);
            break;
        case K::Merge:
            impl.merge(*st.merge);
            break;
        // From here down the cases only record the mode, and the statement's content is not
        // translated here.
        case K::Commit:
            out.mode = Translation::Mode::Commit;
            break;
        case K::Rollback:
            out.mode = Translation::Mode::Rollback;
            break;
        case K::SetRole:
            out.mode = Translation::Mode::SetRole;
            break;
        case K::Savepoint:
            out.mode = Translation::Mode::Savepoint;
            break;
        case K::RollbackToSavepoint:
            out.mode = Translation::Mode::RollbackTo;
            break;
        case K::Block:
            out.mode = Translation::Mode::Block;
            break;
        case K::CreateTable:
        case K::CreateView:
        case K::CreateSequence:
        case K::CreateIndex:
        case K::Drop:
        case K::AlterTableAdd:
        case K::Truncate:
        case K::Comment:
        case K::Grant:
            out.mode = Translation::Mode::Ddl;
            break;
    }
    // RETURNING is handled once the statement itself has been written, and before finish() closes
    // the translation.
    if (!st.returning.empty())
        impl.returning(st);
    impl.finish();
    return out;
}

// Takes the same path as the Select case of translate(), for a caller that holds a bare Select and
// no Statement around it.
Translation Translator::query(const sql::Select& select) {
    Translation out;
    out.mode = Translation::Mode::Query;
    Impl impl{catalog_, user_, externals_, out, dialect_};
    out.sqlite.push_back(impl.query(select, nullptr, out.columns));
    impl.finish();
    return out;
}

// Translates the expression against a fresh scope, as the SELECT built here has no FROM clause,
// and describes its single result column with the type found on the way.
Translation Translator::expression(const sql::Expr& e) {
    Translation out;
    out.mode = Translation::Mode::Query;
    Impl impl{catalog_, user_, externals_, out, dialect_};
    Scope scope;
    Typed t = impl.expr(e, scope);
    // A comparison such as A = 1 goes through the dialect's conditionValue to become a selectable
    // value, while A + 1 is selected as it stands.
    if (isCondition(e))
        t.sql = dialect_.conditionValue(t.sql);
    out.sqlite.push_back("SELECT " + t.sql + " AS \"V\"");
    impl.finish();
    // The column's name must agree with the alias V given in the SQL above.
    t.type.name = "V";
    out.columns.push_back(t.type);
    return out;
}

// Unlike expression(), this one wraps its SQL in conditionValue whatever the kind of expression,
// and the result column is a Number because the answer is 1, 0 or NULL.
Translation Translator::condition(const sql::Expr& e) {
    Translation out;
    out.mode = Translation::Mode::Query;
    Impl impl{catalog_, user_, externals_, out, dialect_};
    Scope scope;
    std::string c = impl.condition(e, scope);
    // The condition once: it may call a function, which must not run twice.
    out.sqlite.push_back("SELECT " + dialect_.conditionValue(c) + " AS \"V\"");
    impl.finish();
    ColumnInfo info;
    info.name = "V";
    info.type = OraType::Number;
    out.columns.push_back(info);
    return out;
}

}  // namespace db
