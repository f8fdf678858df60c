/*
 * Sorts the columns of the quotation's material table into the lists the item code works with, and
 * builds the names by which an item's cells are addressed. Both lists are filtered from the same
 * manifest, cm::kColumns, and keep its order. Each is built on the first call and then shared by
 * later callers, who hold pointers into the manifest and not copies of its columns.
 */
#include "purchasing/quotation/item_participante.h"

#include "database/cotacao_compra_material_columns.h"

namespace purchasing {

namespace cm = database::cotacao_compra_material;

namespace {

// The material's and the participant's place, by which a read row finds its cells.
bool LocalizaALinha(const database::ManifestColumn& coluna) {
    return coluna.name == "CODIGO_MATERIAL" || coluna.name == "ORDEM";
}

template <typename Escolhe>
std::vector<const database::ManifestColumn*> Colunas(Escolhe escolhe) {
    std::vector<const database::ManifestColumn*> colunas;
    for (const database::ManifestColumn& coluna : cm::kColumns)
        if (escolhe(coluna))
            colunas.push_back(&coluna);
    return colunas;
}

}  // namespace

std::string Sufixo(int n) {
    return std::string(cm::kFieldSuffix) + std::to_string(n);
}

// A column without a field name of its own goes by its database name, so the result is empty only
// if both are.
std::string CampoDoItem(const database::ManifestColumn& coluna) {
    return std::string(coluna.field.empty() ? coluna.name : coluna.field);
}

const std::vector<const database::ManifestColumn*>& ColunasDoItem() {
    // The static local is filled once, and the returned reference stays valid for the rest of the
    // program. A column that is carried but locates the row is left out here.
    static const auto colunas = Colunas([](const database::ManifestColumn& coluna) {
        return coluna.carried && !LocalizaALinha(coluna);
    });
    return colunas;
}

const std::vector<const database::ManifestColumn*>& ColunasGravadasDoItem() {
    // Being stored is not enough: a stored column that is not marked as updated stays out of this
    // list.
    static const auto colunas = Colunas([](const database::ManifestColumn& coluna) {
        return coluna.kind == database::ColumnKind::Stored && coluna.updated;
    });
    return colunas;
}

}  // namespace purchasing
