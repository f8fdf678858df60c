/*
 * Shows the pending purchase requests that match one request's material, company, warehouse, date
 * and number in a modal window. SolicitacaoPendenteDe reads those values from a record and fills
 * the gaps, and MostraSolicitacoesPendentes hands them to a new window. There atualiza_Grid binds
 * them and opens the query before the window is shown, and the after-open handler formats the
 * quantity.
 */
#include "purchasing/requests/solicitacoes_pendentes.h"

#include <cmath>

#include "data/fields.h"
#include "purchasing/common/consulta.h"
#include "purchasing/common/janela_de_uso.h"
#include "purchasing/requests/statements.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"

namespace purchasing {

namespace {

constexpr const char* kFormatoQuantidade = "###,##0.00";

double NumeroOuZero(const data::TField& campo) {
    return campo.IsNull() ? 0.0 : campo.AsFloat();
}

}  // namespace

TF_SolicitacoesPendentes::TF_SolicitacoesPendentes(ui::TComponent* owner)
    : TF_Consult_Form5(owner) {
    BuildComponents();
    shell::ConnectToModule(*this);
    B_Localiza->Hide();
    b_detalhe->Hide();
    b_imprime->Hide();
    B_Sair->SetHint("Fechar a janela");
}

void TF_SolicitacoesPendentes::atualiza_Grid(double p_codigo_material, double p_codigo_empresa,
                                             double p_codigo_almoxarifado,
                                             rtl::TDateTime p_data_base, double p_ano_solicitacao,
                                             double p_numero_solicitacao) {
    data::TQuery& query = *Q_SolicitacoesPendentes;
    // Closed before the parameters change, so that Open runs the statement again with the new
    // values.
    query.Close();
    query.ParamByName("CODIGO_MATERIAL").SetAsFloat(p_codigo_material);
    query.ParamByName("CODIGO_EMPRESA").SetAsFloat(p_codigo_empresa);
    query.ParamByName("CODIGO_ALMOXARIFADO").SetAsFloat(p_codigo_almoxarifado);
    // A TDateTime counts days with the time as the fraction, so floor leaves the bare date:
    // 45000.75 is bound as 45000.
    query.ParamByName("DATA_BASE").SetAsDate(std::floor(p_data_base));
    query.ParamByName("ANO_SOLICITACAO").SetAsFloat(p_ano_solicitacao);
    query.ParamByName("NUMERO_SOLICITACAO").SetAsFloat(p_numero_solicitacao);
    query.Open();
}

void TF_SolicitacoesPendentes::Q_SolicitacoesPendentesAfterOpen(data::TDataSet& DataSet) {
    // This changes only how the quantity is shown; the field keeps all its decimals.
    DataSet.FieldByName("QUANTIDADE").SetDisplayFormat(kFormatoQuantidade);
}

SolicitacaoPendente SolicitacaoPendenteDe(const data::TDataSet& registro) {
    // Null codes and numbers become 0, and a null date becomes the server's date, so the window's
    // parameters always get a value.
    SolicitacaoPendente solicitacao{
        .codigoMaterial = NumeroOuZero(registro.FieldByName("CODIGO_MATERIAL")),
        .codigoEmpresa = NumeroOuZero(registro.FieldByName("CODIGO_EMPRESA")),
        .codigoAlmoxarifado = NumeroOuZero(registro.FieldByName("CODIGO_ALMOXARIFADO")),
        .data = registro.FieldByName("DATA").IsNull() ? shell::DataServidor()
                                                      : registro.FieldByName("DATA").AsDateTime(),
        .anoSolicitacao = NumeroOuZero(registro.FieldByName("ANO_SOLICITACAO")),
        .numeroSolicitacao = NumeroOuZero(registro.FieldByName("NUMERO_SOLICITACAO"))};
    // 0 stands for both a null and a stored 0 here. The material's default warehouse then takes
    // its place; if the lookup finds no row, the code stays 0 and is passed on like that.
    if (solicitacao.codigoAlmoxarifado == 0) {
        const auto padrao = Consulta(requests::statements::AlmoxarifadoPadrao,
                                     {{"CODIGO_MATERIAL", solicitacao.codigoMaterial}});
        if (!padrao->IsEmpty())
            solicitacao.codigoAlmoxarifado = padrao->FieldByName("CODIGO_ALMOXARIFADO").AsFloat();
    }
    return solicitacao;
}

void MostraSolicitacoesPendentes(ui::TComponent* owner, const SolicitacaoPendente& solicitacao) {
    auto janela = CriaJanelaDeUso<TF_SolicitacoesPendentes>(owner);
    // The grid is filled first because ShowModal returns only once the window is closed.
    janela->atualiza_Grid(solicitacao.codigoMaterial, solicitacao.codigoEmpresa,
                          solicitacao.codigoAlmoxarifado, solicitacao.data,
                          solicitacao.anoSolicitacao, solicitacao.numeroSolicitacao);
    janela->ShowModal();
}

}  // namespace purchasing
