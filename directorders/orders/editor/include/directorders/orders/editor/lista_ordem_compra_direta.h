// What the direct order list hands its order editor (SetLista): the list's main query, whose
// current row the editor edits in place; the company the list shows (its current row:
// CODIGO_EMPRESA and RAZAO_SOCIAL); and that company's materials parameters. The list
// implements it; the editor asks nothing else of the list and knows none of its components.
#pragma once

namespace data {
class TDataSet;
class TQuery;
}  // namespace data

namespace directorders {

class ListaOrdemCompraDireta {
  public:
    virtual ~ListaOrdemCompraDireta() = default;

    virtual data::TQuery& Ordens() = 0;
    virtual data::TDataSet& Empresa() = 0;
    // The parameters read again for the company shown: UTILIZA_NORMATIVA_BRC,
    // UTILIZA_CONSOLE_DIVERGENCIA and ATIVA_VALIDACAO_PAGAMENTO_OC (0 when unset).
    virtual data::TDataSet& ParametrosDaEmpresa() = 0;
};

}  // namespace directorders
