/*
 * Keeps situation, period type and filter mode consistent: each choice is stored first, then
 * whatever it rules out is changed.
 */
#include "orderstatus/regras_filtro.h"

namespace orderstatus {

void RegrasFiltro::EscolheSituacao(Situacao situacao) {
    situacao_ = situacao;
    if (!TipoPeriodoHabilitado())
        periodo_ = TipoPeriodo::Emissao;
}

void RegrasFiltro::EscolhePeriodo(TipoPeriodo periodo) {
    periodo_ = periodo;
    // Approval dates need a situation that allows them, so the choice of period wins and the
    // situation moves to Aprovada.
    if (periodo == TipoPeriodo::Aprovacao && !TipoPeriodoHabilitado())
        situacao_ = Situacao::Aprovada;
}

void RegrasFiltro::EscolheModo(ModoFiltro modo) {
    // Going through EscolheSituacao lets the period type be corrected as well.
    modo_ = modo;
    if (modo != ModoFiltro::Geral)
        EscolheSituacao(Situacao::Todas);
}

}  // namespace orderstatus
