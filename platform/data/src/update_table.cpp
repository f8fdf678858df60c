// The update-table form: statements generated from the table's name and the fields'
// provider flags. With key ANO + NUMERO and VALOR changed:
//   UPDATE ZEVRA_MAT.ORDEM_COMPRA SET VALOR = :P1 WHERE ANO = :P2 AND NUMERO = :P3
// (the key bound to its values as read). An update sets only the changed updatable fields
// and is skipped when none changed; an insert writes the updatable fields that hold a
// value; each statement must touch exactly one row. The query may read a view: only the
// flagged fields reach the table.
#include <vector>

#include "data/query.h"
#include "rtl/ascii.h"
#include "update_internal.h"

namespace data {

namespace {

std::string ColumnName(const std::string& name) {
    bool plain = !name.empty() && rtl::ascii::IsLetter(name[0]);
    for (char c : name) {
        plain = plain && (rtl::ascii::IsUpper(c) || rtl::ascii::IsDigit(c) || c == '_' ||
                          c == '$' || c == '#');
    }
    return plain ? name : "\"" + name + "\"";
}

struct Bind {
    TField* field;
    bool old;
};

}  // namespace

void TQuery::ApplyGenerated(TUpdateKind kind) {
    std::vector<TField*> keys;
    std::vector<TField*> written;
    for (int i = 0; i < FieldCount(); ++i) {
        TField& field = Fields()[i];
        if (field.FieldKind() != TFieldKind::fkData) {
            continue;
        }
        if (field.ProviderFlags() & pfInKey) {
            keys.push_back(&field);
        }
        if (!(field.ProviderFlags() & pfInUpdate)) {
            continue;
        }
        bool changed = kind == TUpdateKind::ukModify ? ValueChanged(field) : !field.IsNull();
        if (changed) {
            written.push_back(&field);
        }
    }
    if (kind == TUpdateKind::ukModify && written.empty()) {
        return;
    }
    if (kind != TUpdateKind::ukInsert && keys.empty()) {
        Error("Tabela de atualização " + updateTableName_ + ": sem campos chave");
    }
    if (kind == TUpdateKind::ukInsert && written.empty()) {
        Error("Tabela de atualização " + updateTableName_ + ": nada a incluir");
    }
    std::vector<Bind> binds;
    auto param = [&](TField* field, bool old) {
        binds.push_back({field, old});
        return ":P" + std::to_string(binds.size());
    };
    auto where = [&] {
        std::string text;
        for (TField* key : keys) {
            text += (text.empty() ? " WHERE " : " AND ") + ColumnName(key->FieldName()) + " = " +
                    param(key, true);
        }
        return text;
    };
    std::string sql;
    if (kind == TUpdateKind::ukModify) {
        sql = "UPDATE " + updateTableName_ + " SET ";
        for (std::size_t i = 0; i < written.size(); ++i) {
            sql += (i ? ", " : "") + ColumnName(written[i]->FieldName()) + " = " +
                   param(written[i], false);
        }
        sql += where();
    } else if (kind == TUpdateKind::ukInsert) {
        std::string columns, values;
        for (std::size_t i = 0; i < written.size(); ++i) {
            columns += (i ? ", " : "") + ColumnName(written[i]->FieldName());
            values += (i ? ", " : "") + param(written[i], false);
        }
        sql = "INSERT INTO " + updateTableName_ + " (" + columns + ") VALUES (" + values + ")";
    } else {
        sql = "DELETE FROM " + updateTableName_ + where();
    }
    std::size_t next = 0;
    RunUpdate(sql, [&](TParam& p) {
        const Bind& bind = binds.at(next++);
        p.SetDataType(bind.field->DataType());
        p.SetValue(bind.old ? bind.field->OldValue() : bind.field->Value());
    });
}

}  // namespace data
