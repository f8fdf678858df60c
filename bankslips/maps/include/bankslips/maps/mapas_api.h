// The five tables that relate the columns of a slip data set to the fields of the
// slip-registration API, and say as which JSON type each field is written. Each is an ordered
// list, in the order its fields are written, in which a key may repeat: in MapaTitulo and
// MapaImpressao the key is the data set's column (empty when no column feeds the field); in
// MapaCedente, MapaConta and MapaConvenio the key is the API field itself and both column texts
// are empty.
//   ProcuraNoMapa(MapaTitulo(), "VALOR") is {"VALOR", "TituloValor", tpMoney}
//
// The tables are constant data of the library: they exist as long as the module is loaded.
#pragma once

#include <span>
#include <string_view>

namespace bankslips {

enum TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

struct TDeDadosParaJSON {
    std::string_view NomeColunaDataSet;
    std::string_view NomeColunaAPI;
    TJSONTipoCampo TipoDoCampoJSON;
};

struct EntradaMapa {
    std::string_view Chave;
    TDeDadosParaJSON Dados;
};

using MapaDadosJSON = std::span<const EntradaMapa>;

MapaDadosJSON MapaTitulo();     // the slip's fields
MapaDadosJSON MapaImpressao();  // the print type
MapaDadosJSON MapaCedente();    // the beneficiary
MapaDadosJSON MapaConta();      // the bank account
MapaDadosJSON MapaConvenio();   // the collection agreement

// The first entry with the key, or null.
const TDeDadosParaJSON* ProcuraNoMapa(MapaDadosJSON mapa, std::string_view chave);

}  // namespace bankslips
