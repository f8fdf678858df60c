// Declared types of block variables and what a value becomes when a variable receives it:
// the column conversions under the session formats, so '1,5' assigned to NUMBER(5,2) is
// 1.5 and 2.675 is 2.68, with the PL/SQL errors in place of the column ones: 'abcd' into
// VARCHAR2(3) is "ORA-06502: PL/SQL: numeric or value error: character string buffer too
// small" where a column would say ORA-12899.
#include "convert.h"
#include "db/error.h"
#include "decimal_value.h"
#include "plsql_errors.h"
#include "plsql_internal.h"

namespace db::plsql {
namespace {

// How a type name takes what is written in parentheses after it.
enum class Shape {
    Fixed,    // nothing: the row's precision and scale
    Sized,    // a length, which VARCHAR2 requires
    OneChar,  // a length, 1 when not written
    Numeric,  // precision and scale
};

// One declarable type name and what builtinType copies into the VarType for it. Precision and
// scale are final for a Fixed row, but only defaults for a Numeric one, where a declaration with
// parentheses replaces both. The row holds no length, because Sized and OneChar take theirs from
// the declaration.
struct TypeRow {
    const char* name;
    VarType::Kind kind;
    OraType type;
    Shape shape;
    int precision;
    int scale;
};

// Names are compared exactly with declared.name, so a declared name must arrive in upper case.
// Several names share one storage type: TIMESTAMP is handled as Date, LONG as Clob, RAW as Blob.
// BOOLEAN is the one row of another kind than Scalar, which sends its values through the Boolean
// case of fitVariable instead of the column conversions.
constexpr TypeRow kTypes[] = {
    {"VARCHAR2", VarType::Kind::Scalar, OraType::Varchar2, Shape::Sized, 0, -1},
    {"VARCHAR", VarType::Kind::Scalar, OraType::Varchar2, Shape::Sized, 0, -1},
    {"NVARCHAR2", VarType::Kind::Scalar, OraType::Varchar2, Shape::Sized, 0, -1},
    {"STRING", VarType::Kind::Scalar, OraType::Varchar2, Shape::Sized, 0, -1},
    {"CHAR", VarType::Kind::Scalar, OraType::Char, Shape::OneChar, 0, -1},
    {"NCHAR", VarType::Kind::Scalar, OraType::Char, Shape::OneChar, 0, -1},
    {"NUMBER", VarType::Kind::Scalar, OraType::Number, Shape::Numeric, 0, -1},
    {"NUMERIC", VarType::Kind::Scalar, OraType::Number, Shape::Numeric, 0, -1},
    {"DECIMAL", VarType::Kind::Scalar, OraType::Number, Shape::Numeric, 0, -1},
    {"FLOAT", VarType::Kind::Scalar, OraType::Number, Shape::Fixed, 0, -1},
    {"REAL", VarType::Kind::Scalar, OraType::Number, Shape::Fixed, 0, -1},
    {"BINARY_DOUBLE", VarType::Kind::Scalar, OraType::Number, Shape::Fixed, 0, -1},
    {"INTEGER", VarType::Kind::Scalar, OraType::Number, Shape::Fixed, 38, 0},
    {"INT", VarType::Kind::Scalar, OraType::Number, Shape::Fixed, 38, 0},
    {"SMALLINT", VarType::Kind::Scalar, OraType::Number, Shape::Fixed, 38, 0},
    {"PLS_INTEGER", VarType::Kind::Scalar, OraType::Number, Shape::Fixed, 0, 0},
    {"BINARY_INTEGER", VarType::Kind::Scalar, OraType::Number, Shape::Fixed, 0, 0},
    {"NATURAL", VarType::Kind::Scalar, OraType::Number, Shape::Fixed, 0, 0},
    {"POSITIVE", VarType::Kind::Scalar, OraType::Number, Shape::Fixed, 0, 0},
    {"DATE", VarType::Kind::Scalar, OraType::Date, Shape::Fixed, 0, -1},
    {"TIMESTAMP", VarType::Kind::Scalar, OraType::Date, Shape::Fixed, 0, -1},
    {"BOOLEAN", VarType::Kind::Boolean, OraType::Number, Shape::Fixed, 0, 0},
    {"CLOB", VarType::Kind::Scalar, OraType::Clob, Shape::Fixed, 0, -1},
    {"NCLOB", VarType::Kind::Scalar, OraType::Clob, Shape::Fixed, 0, -1},
    {"LONG", VarType::Kind::Scalar, OraType::Clob, Shape::Fixed, 0, -1},
    {"BLOB", VarType::Kind::Scalar, OraType::Blob, Shape::Fixed, 0, -1},
    {"RAW", VarType::Kind::Scalar, OraType::Blob, Shape::Fixed, 0, -1},
};

// The longest length a declaration may write, and the length a VARCHAR2 parameter gets when it
// writes none.
constexpr int kMaxStringLength = 32767;

// The whole ColumnInfo is kept, length, precision and scale included, so V%TYPE on a record field
// checks values as the field itself does. The kind stays at VarType's default.
VarType scalar(const ColumnInfo& info) {
    VarType type;
    type.info = info;
    return type;
}

// The order of the fields matters: assignRow pairs them with the values of a row by position, and
// Target::field is an index into them.
VarType record(std::vector<ColumnInfo> fields) {
    VarType type;
    type.kind = VarType::Kind::Record;
    type.fields = std::move(fields);
    return type;
}

}  // namespace

// An unknown name is no error here but nullopt, so that the caller words the message; a known name
// with a length out of range throws PLS-00215. The parameter flag is also set for the result type
// of a function, since neither has to state a VARCHAR2 length.
std::optional<VarType> builtinType(const sql::TypeSpec& declared, sql::Pos pos, bool parameter) {
    for (const TypeRow& row : kTypes) {
        if (declared.name != row.name)
            continue;
        VarType type;
        type.kind = row.kind;
        type.info.type = row.type;
        type.info.precision = row.precision;
        type.info.scale = row.scale;
        switch (row.shape) {
            case Shape::Sized:
                // Must come before the check below, which refuses a missing length: VARCHAR2 alone
                // is 32767 long as a parameter and PLS-00215 as a variable.
                if (parameter && !declared.hasPrecision) {
                    type.info.size = kMaxStringLength;
                    break;
                }
                if (!declared.hasPrecision || declared.size < 1 ||
                    declared.size > kMaxStringLength) {
                    throw compileError(errors::plsMessage<215>(), pos);
                }
                type.info.size = declared.size;
                break;
            case Shape::OneChar:
                if (declared.hasPrecision &&
                    (declared.size < 1 || declared.size > kMaxStringLength)) {
                    throw compileError(errors::plsMessage<215>(), pos);
                }
                type.info.size = declared.hasPrecision ? declared.size : 1;
                break;
            case Shape::Numeric:
                // NUMBER(5,2) takes 5 and 2 from the declaration; plain NUMBER keeps the 0 and -1
                // of its row.
                if (declared.hasPrecision) {
                    type.info.precision = declared.precision;
                    type.info.scale = declared.scale;
                }
                break;
            case Shape::Fixed:
                break;
        }
        return type;
    }
    return std::nullopt;
}

// NULL passes through before any conversion, so it meets no length or precision check; NOT NULL is
// the business of declare and assign. Other values take the same conversion as a column of that
// type, and only the errors are reworded.
Value fitScalar(const Value& value, const ColumnInfo& type, const NlsSettings& nls,
                const SessionClock& clock) {
    if (value.isNull())
        return value;
    try {
        switch (type.type) {
            case OraType::Varchar2:
            case OraType::Char:
            case OraType::Number:
            case OraType::Date:
                return convertForColumn(
                    value, ColumnType{type.type, type.size, type.precision, type.scale, {}}, nls,
                    clock);
            case OraType::Clob:
                // Text is taken as it stands, without a length check; a number or a date becomes
                // text under the session formats first.
                return value.kind() == ValueKind::Text ? value : Value(valueToText(value, nls));
            default:
                return value;
        }
    } catch (const OraError& error) {
        // The three column errors become ORA-06502, so a VALUE_ERROR handler of the block takes
        // them. For example 1000 into NUMBER(3) needs four digits, is ORA-01438 for a column and
        // "number precision too large" here. Errors with other codes leave unchanged.
        switch (error.code()) {
            case 12899:
                throw errors::oraError<6502>(": character string buffer too small");
            case 1438:
                throw errors::oraError<6502>(": number precision too large");
            case 1722:
                throw errors::oraError<6502>(": character to number conversion error");
            default:
                throw;
        }
    }
}

// Fits one value to a whole variable. NOT NULL is not checked here, because the type does not
// carry it; the caller tests the result. The position serves only the type mismatch PLS-00382, as
// conversion errors carry none.
Value fitVariable(const Value& value, const VarType& type, const NlsSettings& nls,
                  const SessionClock& clock, sql::Pos pos) {
    switch (type.kind) {
        case VarType::Kind::Scalar:
            return fitScalar(value, type.info, nls, clock);
        case VarType::Kind::Boolean:
            if (value.isNull())
                return value;
            if (!value.isNumber())
                throw compileError(errors::plsMessage<382>(), pos);
            // Any number but 0 counts as true and is stored as 1, so a Boolean variable holds 1, 0
            // or NULL.
            return Value(value.asReal() != 0 ? 1 : 0);
        case VarType::Kind::Record:
            break;
    }
    // A record ends here: a single value cannot fill it, rows go through assignRow.
    throw compileError(errors::plsMessage<382>(), pos);
}

// A %TYPE or %ROWTYPE reference is resolved before the built-in names are tried. It ignores the
// parameter flag, since its length comes from what it refers to.
VarType Interpreter::declaredType(const sql::TypeSpec& declared, sql::Pos pos, bool parameter) {
    if (!declared.percentType.empty())
        return percentType(declared, pos);
    if (auto type = builtinType(declared, pos, parameter))
        return *type;
    throw compileError(errors::plsMessage<201>(declared.name), pos);
}

// T.C%TYPE, V%TYPE, R.F%TYPE, T%ROWTYPE and CURSOR%ROWTYPE: block names first, then the
// catalog, as the server resolves them.
VarType Interpreter::percentType(const sql::TypeSpec& declared, sql::Pos pos) {
    const auto& parts = declared.percentType.parts;
    const std::string written = declared.percentType.joined();
    if (declared.rowType) {
        if (parts.size() == 1) {
            // The cursor's query is translated but not run, which is enough to know its columns.
            // It stays prepared under its own node, and a query that does not translate is
            // reported at this declaration.
            if (auto cursor = frame_.findCursor(parts[0])) {
                return record(preparedQuery(*cursor->declaration->cursorQuery).translation.columns);
            }
        }
        const CatalogTable* table = session_.catalog().resolve(parts, session_.user());
        if (!table)
            throw compileError(errors::plsMessage<201>(written), pos);
        std::vector<ColumnInfo> fields;
        for (const CatalogColumn& column : table->columns) {
            fields.push_back(column.info);
            // The name is set from the catalog column because R.F%TYPE finds a field by comparing
            // this name.
            fields.back().name = column.name;
        }
        return record(std::move(fields));
    }
    // V%TYPE copies the type alone, a record's with all its fields. Constant and NOT NULL belong
    // to the Variable and are not inherited.
    if (const Variable* variable = frame_.findVariable(parts[0])) {
        if (parts.size() == 1)
            return variable->type;
        // Once the first part names a record, a missing field is PLS-00302 and the catalog is not
        // asked. With a scalar variable the search goes on: EMP.SAL%TYPE still finds the table EMP
        // when a NUMBER variable is called EMP.
        if (parts.size() == 2 && variable->type.kind == VarType::Kind::Record) {
            for (const ColumnInfo& field : variable->type.fields) {
                if (field.name == parts[1])
                    return scalar(field);
            }
            throw compileError(errors::plsMessage<302>(parts[1]), pos);
        }
    }
    if (parts.size() >= 2) {
        // The last part is the column and the rest names the table, so A.B.C is column C of B in
        // A. An unknown table and an unknown column end in the same PLS-00201 with the full name
        // as written.
        std::vector<std::string> tableParts(parts.begin(), parts.end() - 1);
        if (const CatalogTable* table = session_.catalog().resolve(tableParts, session_.user())) {
            if (const CatalogColumn* column = table->findColumn(parts.back())) {
                return scalar(column->info);
            }
        }
    }
    throw compileError(errors::plsMessage<201>(written), pos);
}

// Runs one declaration of a block. The block itself is needed only for subprograms, where a
// forward declaration looks for its body among the later ones.
void Interpreter::declare(const sql::PlDeclaration& declaration, const sql::PlBlock& block) {
    using K = sql::PlDeclaration::Kind;
    switch (declaration.kind) {
        case K::Exception:
            frame_.declareException(declaration);
            return;
        case K::Cursor:
            declareCursor(declaration);
            return;
        case K::Function:
        case K::Procedure:
            declareSubprogram(declaration, block);
            return;
        case K::Variable:
            break;
    }
    const sql::Pos pos = declaration.pos;
    VarType type = declaredType(declaration.type, pos);
    if (declaration.constant && !declaration.initial) {
        throw compileError(errors::plsMessage<322>(declaration.name), pos);
    }
    if (declaration.notNull && !declaration.initial)
        throw compileError(errors::plsMessage<218>(), pos);
    Value initial;
    if (declaration.initial) {
        // Evaluated before the variable enters the frame, so in x NUMBER := x the right side
        // cannot read the new x.
        initial = fitVariable(evaluate(*declaration.initial), type, session_.nls(),
                              session_.clock(), pos);
    }
    // A missing initial value was a compile error above; one that turns out NULL is known only now
    // and is a run-time ORA-06502.
    if (declaration.notNull && initial.isNull())
        throw errors::oraError<6502>("");
    // The value is stored directly, not through assign, and has already been fitted to the type.
    Variable& variable = frame_.declare(&declaration, declaration.name, std::move(type), pos);
    variable.value = std::move(initial);
    variable.readOnly = declaration.constant;
    variable.notNull = declaration.notNull;
}

// A bind has no declared type; its numbers read as SQL gives them, integral ones as integers
// (a routine's 3.0 is 3).
void Interpreter::assign(const Target& target, const Value& value, sql::Pos pos) {
    if (!target.bind.empty()) {
        frame_.writeBind(target.bind,
                         value.kind() == ValueKind::Real ? valueOf(decimalOf(value)) : value);
        return;
    }
    Variable& variable = *target.variable;
    // A field index below 0 means the whole variable; otherwise the value is fitted to the type of
    // that one field.
    if (target.field >= 0) {
        variable.fields[target.field] = fitted(value, variable.type.fields[target.field]);
        return;
    }
    // A non-empty text within a VARCHAR2 variable's size, the common assignment, fits as it is.
    const ColumnInfo& scalar = variable.type.info;
    // Empty text is left out because Oracle treats it as NULL, which the NOT NULL check below must
    // see. Text that is too long also goes on, so that the full conversion raises its error.
    if (variable.type.kind == VarType::Kind::Scalar && scalar.type == OraType::Varchar2 &&
        value.kind() == ValueKind::Text && !value.text().empty() &&
        fitsSize(value.text(), scalar.size)) {
        variable.value = value;
        return;
    }
    // Fitted into a local first: when the conversion or the NOT NULL check throws, the variable
    // keeps its old value.
    Value held = fitVariable(value, variable.type, session_.nls(), session_.clock(), pos);
    if (variable.notNull && held.isNull())
        throw errors::oraError<6502>("");
    variable.value = std::move(held);
}

Value Interpreter::fitted(const Value& value, const ColumnInfo& type) const {
    return fitScalar(value, type, session_.nls(), session_.clock());
}

// Fills a whole record from one row, by position and not by name. For a record target of SELECT
// INTO this is where the column count is checked, after the query has run: three values for two
// fields are ORA-00913, one value is ORA-00947. Both are compile errors, which no handler of the
// block takes, and both are thrown before a field changes.
void Interpreter::assignRow(const Target& target, const std::vector<Value>& row) {
    Variable& variable = *target.variable;
    const auto& fields = variable.type.fields;
    if (row.size() > fields.size())
        throw CompileError(errors::oraError<913>());
    if (row.size() < fields.size())
        throw CompileError(errors::oraError<947>());
    for (std::size_t i = 0; i < row.size(); ++i) {
        variable.fields[i] = fitted(row[i], fields[i]);
    }
}

}  // namespace db::plsql
