/*
 * Gives the filter window what it needs to know about a data set's fields: their names, a sorted
 * form of such a list, and whether a field is text, a date or something else.
 */
#include "framework/filtro_campos.h"

#include "data/fields.h"
#include "rtl/string_list.h"
#include "rtl/strings.h"

namespace framework {

std::vector<std::string> NomesDosCampos(const data::TDataSet& dataSet) {
    std::vector<std::string> nomes;
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        nomes.push_back(dataSet.Fields()[i].FieldName());
    }
    return nomes;
}

std::vector<std::string> OrdenaNomes(std::vector<std::string> nomes) {
    rtl::TStringList lista;
    for (const std::string& nome : nomes) {
        lista.Add(nome);
    }
    // Sorted only after filling, so duplicates are kept and the count still matches nomes.
    lista.Sort();
    for (int i = 0; i < lista.Count(); ++i) {
        nomes[i] = lista[i];
    }
    return nomes;
}

ClasseCampo ClasseDoCampo(const data::TDataSet& dataSet, const std::string& nome) {
    // An unknown name gives null, which fails both casts and ends as Outro.
    const data::TField* field = dataSet.FindField(rtl::Trim(nome));
    if (dynamic_cast<const data::TStringField*>(field) != nullptr) {
        return ClasseCampo::Texto;
    }
    if (dynamic_cast<const data::TDateTimeField*>(field) != nullptr) {
        return ClasseCampo::Data;
    }
    return ClasseCampo::Outro;
}

}  // namespace framework
