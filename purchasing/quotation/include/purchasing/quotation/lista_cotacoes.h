// What the quotation list hands the editor it opens: the rows the header shows, the company
// they belong to and the calls back into the list. The editor has no other road to the list,
// so a renamed component of the list is a build error, not a blank header.
#pragma once

#include <string>

#include "data/data_source.h"

namespace purchasing {

class ListaCotacoes {
  public:
    // The list's current process, which the editor's header shows.
    virtual data::TDataSource& FonteProcesso() = 0;
    // The list's company, whose name the header shows as the destination.
    virtual data::TDataSource& FonteEmpresa() = 0;
    // Reads the list again, on the row it stood on.
    virtual void Relocaliza() = 0;
    // The supplier's web link of a participant's quotation id, empty while none was built;
    // raises the list's message when the service cannot be reached.
    virtual std::string LinkWebFornecedor(const std::string& idCotacaoCompra) = 0;
    // Ticks the situations a closed purchase reaches, approved or not, in the list's filter.
    virtual void MostraCompraFechada(bool aprovada) = 0;

  protected:
    ~ListaCotacoes() = default;
};

}  // namespace purchasing
