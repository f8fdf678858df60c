// The quotation editor as its supplier picker sees it: the process the suppliers join, the
// editor's rules and items that a supplier is checked against, and the joining itself.
#pragma once

#include <string>

#include "data/dataset.h"
#include "data/query.h"
#include "framework/loading.h"

namespace purchasing {

class EditorParticipantes {
  public:
    // The list's row of the process.
    virtual data::TQuery& Processo() = 0;
    // The purchasing parameters of the process's company.
    virtual data::TQuery& Parametros() = 0;
    // The items tracked under the BRC rules; negative while not counted.
    virtual int ItensRastreados() const = 0;
    // The item pivot, opened by MontarAbrirQueryMaterial.
    virtual data::TDataSet& Itens() = 0;
    virtual void MontarAbrirQueryMaterial() = 0;
    // Makes the supplier a participant with its panel; nothing when it already is one.
    virtual void InsereFornecedor(double codigoFornecedor, double codigoMaterial) = 0;
    // The editor's wait overlay with the message, while the result lives.
    virtual framework::EsperaLoading Espera(const std::string& mensagem) = 0;

  protected:
    ~EditorParticipantes() = default;
};

}  // namespace purchasing
