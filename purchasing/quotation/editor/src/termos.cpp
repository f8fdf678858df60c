// A participant's commercial terms on its panel (currency, delivery place, payment condition,
// freight, discount, surcharge, validity) and their saving. Every handler is shared by the
// panels' copies and finds its participant by the suffix of its sender's name: btnMoeda_3
// works on Q_Fornecedor_3. A participant's row is saved alone, in a short transaction of its
// own, when its post returns; the orders made from the process follow new delivery days or
// a new payment condition inside that same transaction.
#include <algorithm>
#include <memory>
#include <string>

#include "framework/module_context.h"
#include "framework/pesquisa_global2.h"
#include "purchasing/common/consulta.h"
#include "purchasing/common/edicao.h"
#include "purchasing/payment_terms/condicao_pagamento_compra.h"
#include "purchasing/quotation/campo_alterado.h"
#include "purchasing/quotation/cotacao_compra_precos.h"
#include "purchasing/quotation/editor/cotacao_compra_detalhe.h"
#include "purchasing/quotation/editor/statements.h"
#include "rtl/exceptions.h"
#include "shell/mensagens.h"
#include "shell/transacao.h"
#include "shell/zevra_lookups.h"
#include "ui/db_combo_box.h"
#include "ui/db_edit.h"
#include "ui/db_radio_group.h"
#include "ui/speed_button.h"

namespace purchasing {

namespace sql = quotation::editor::statements;

namespace {

constexpr const char* kPrazoNaoLocalizado = "Prazo Pagamento não localizado para o Fornecedor!";
constexpr const char* kValidadeVencida =
    "A Data de Validade deve ser maior ou igual a data atual! ";
// A participant row joins its currency: one that is not a currency would hide its panel.
constexpr const char* kMoedaNaoLocalizada = "Moeda não localizada!";

// The row's fields a user with the right to extend terms may not change once winners exist.
// The sending format and the stored discount and surcharge kinds follow the panel's combos
// on every save, and the grand total follows the items, so they do not count.
constexpr const char* kCamposFixosComVencedor[] = {"CODIGO_MOEDA",
                                                   "TIPO_FRETE",
                                                   "VALOR_FRETE",
                                                   "DESCONTO",
                                                   "ACRESCIMO",
                                                   "DESCRICAO_TIPO_DESCONTO",
                                                   "ENCERRADA",
                                                   "DATA_VALIDADE",
                                                   "DESCRICAO_TIPO_ACRESCIMO",
                                                   "OBSERVACAO",
                                                   "ENVIOU_PROPOSTA",
                                                   "SEQUENCIAL_LOCAL_ENTREGA",
                                                   "NOME_ANEXO",
                                                   "OBSERVACAO_FORNECEDOR"};

// The stored sending format by the item of ComboProposta_n: printed, e-mail, web.
constexpr const char* kLetrasFormatoEnvio[] = {"I", "E", "W"};

using shell::Erro;

void EmEdicao(data::TDataSet& dataSet) {
    if (!Editando(dataSet))
        dataSet.Edit();
}

void Foca(ui::TWinControl* controle) {
    if (controle != nullptr && controle->CanFocus())
        controle->SetFocus();
}

// The shared lookup in its word-search mode, searching the description: the code of the
// chosen row, or Null.
data::Variant Pesquisa(const std::string& sql) {
    return framework::Module().F_PesquisaGlobal2->Open(sql, 1, 2, 1, framework::pgWordSearch);
}

bool TeclaDePesquisa(ui::Word Key) {
    return Key == ui::VK_F3;
}

// The code chosen in the shared lookup, written into the row's field; false when none was
// chosen. The edit has the focus meanwhile, and its exit handler then fills what goes with it.
bool EscolheNaPesquisa(data::TDataSet& dados, ui::TWinControl* edit, const char* sql,
                       const char* campo) {
    Foca(edit);
    const data::Variant codigo = Pesquisa(sql);
    if (data::VarIsClear(codigo))
        return false;
    EmEdicao(dados);
    dados.FieldByName(campo).SetValue(codigo);
    return true;
}

// The delivery place's description beside its code.
void DescreveLocalEntrega(data::TDataSet& dados) {
    dados.FieldByName("DESCRICAO_LOCAL")
        .SetValue(shell::BuscaValor("ZEVRA_MAT.LOCAL_ENTREGA", "DESCRICAO_LOCAL",
                                    "SEQUENCIAL_LOCAL_ENTREGA", "",
                                    dados.FieldByName("SEQUENCIAL_LOCAL_ENTREGA").Value()));
}

}  // namespace

data::TQuery* TF_CotacaoCompraDetalhe::DadosFornecedor(int n) const {
    return CopiaDoParticipante(n).Q_Fornecedor();
}

data::TQuery* TF_CotacaoCompraDetalhe::FornecedorParaPesquisa(int n) {
    data::TQuery* fornecedor = DadosFornecedor(n);
    if (SomenteLeitura() || fornecedor == nullptr || !fornecedor->Active())
        return nullptr;
    AtualizaDadosMateriais();
    return fornecedor;
}

// A. Currency.
void TF_CotacaoCompraDetalhe::btnMoedaClick(ui::TObject* Sender) {
    const int n = ParticipanteDoControle(Sender);
    data::TQuery* fornecedor = FornecedorParaPesquisa(n);
    if (fornecedor == nullptr)
        return;
    auto* edit = CopiaDoParticipante(n).edtMoeda();
    if (EscolheNaPesquisa(*fornecedor, edit, sql::MoedasDaPesquisa, "CODIGO_MOEDA"))
        edtMoedaExit(edit);
}

void TF_CotacaoCompraDetalhe::edtMoedaExit(ui::TObject* Sender) {
    const int n = ParticipanteDoControle(Sender);
    data::TQuery* fornecedor = DadosFornecedor(n);
    if (fornecedor == nullptr || !Editando(*fornecedor))
        return;
    std::unique_ptr<data::TQuery> moeda = Consulta(
        sql::DescricaoDaMoeda, {{"CODIGO", fornecedor->FieldByName("CODIGO_MOEDA").Value()}});
    if (moeda->IsEmpty()) {
        Erro(kMoedaNaoLocalizada);
        Foca(CopiaDoParticipante(n).edtMoeda());
        rtl::Abort();
    }
    fornecedor->FieldByName("DESCRICAO_MOEDA").SetValue(moeda->FieldByName("DESCRICAO").Value());
    fornecedor->FieldByName("CIFRA_MOEDA").SetValue(moeda->FieldByName("CIFRA").Value());
}

void TF_CotacaoCompraDetalhe::edtMoedaKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState) {
    auto* botao = CopiaDoParticipante(ParticipanteDoControle(Sender)).btnMoeda();
    if (TeclaDePesquisa(Key) && botao != nullptr && botao->Enabled())
        botao->Click();
}

// B. A participant's delivery place.
void TF_CotacaoCompraDetalhe::btnLocalEntregaClick(ui::TObject* Sender) {
    const int n = ParticipanteDoControle(Sender);
    data::TQuery* fornecedor = FornecedorParaPesquisa(n);
    if (fornecedor == nullptr)
        return;
    auto* edit = CopiaDoParticipante(n).edtLocalEntrega();
    if (EscolheNaPesquisa(*fornecedor, edit, sql::LocaisDeEntregaDaPesquisa,
                          "SEQUENCIAL_LOCAL_ENTREGA"))
        edtLocalEntregaExit(edit);
}

void TF_CotacaoCompraDetalhe::edtLocalEntregaExit(ui::TObject* Sender) {
    data::TQuery* fornecedor = DadosFornecedor(ParticipanteDoControle(Sender));
    if (fornecedor != nullptr && Editando(*fornecedor))
        DescreveLocalEntrega(*fornecedor);
}

void TF_CotacaoCompraDetalhe::edtLocalEntregaKeyDown(ui::TObject* Sender, ui::Word& Key,
                                                     ui::TShiftState) {
    auto* botao = CopiaDoParticipante(ParticipanteDoControle(Sender)).btnLocalEntrega();
    if (TeclaDePesquisa(Key) && botao != nullptr && botao->Enabled())
        btnLocalEntregaClick(botao);
}

// C. Payment condition: only the supplier's own conditions and those of no supplier; a new
// condition with a discount brings its discount as a percentage.
void TF_CotacaoCompraDetalhe::cmbPrazoPagamentoEnter(ui::TObject* Sender) {
    data::TQuery* fornecedor = DadosFornecedor(ParticipanteDoControle(Sender));
    if (fornecedor != nullptr && fornecedor->Active())
        oldCondicaoPagamento = fornecedor->FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA").Value();
}

void TF_CotacaoCompraDetalhe::cmbPrazoPagamentoExit(ui::TObject* Sender) {
    const int n = ParticipanteDoControle(Sender);
    data::TQuery* fornecedor = DadosFornecedor(n);
    if (fornecedor == nullptr || !Editando(*fornecedor))
        return;
    const data::TField& condicao = fornecedor->FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA");
    if (condicao.IsNull() || condicao.AsFloat() <= 0) {
        fornecedor->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO").Clear();
        return;
    }
    std::unique_ptr<data::TQuery> lida =
        Consulta(sql::CondicaoDoFornecedor,
                 {{"ID_CONDICAO_PAGAMENTO_COMPRA", condicao.Value()},
                  {"CODIGO_FORNECEDOR", fornecedor->FieldByName("CODIGO_FORNECEDOR").Value()}});
    if (lida->IsEmpty()) {
        Erro(kPrazoNaoLocalizado);
        Foca(CopiaDoParticipante(n).cmbPrazoPagamento());
        rtl::Abort();
    }
    fornecedor->FieldByName("DESCRICAO_CONDICAO_PAGAMENTO")
        .SetValue(lida->FieldByName("DESCRICAO").Value());
    const data::TField& desconto = lida->FieldByName("DESCONTO");
    if (!(condicao.Value() == oldCondicaoPagamento) && !desconto.IsNull() &&
        desconto.AsFloat() > 0) {
        fornecedor->FieldByName("DESCONTO").SetValue(desconto.Value());
        fornecedor->FieldByName("DESCRICAO_TIPO_DESCONTO").SetAsString("%");
    }
    ValorTotalFornecedor(n);
}

// D. The payment-terms register; a condition made there is offered at once.
void TF_CotacaoCompraDetalhe::btnCadastroPrazoPagamentoClick(ui::TObject* Sender) {
    AtualizaDadosMateriais();
    MostraCondicoesPagamentoCompra(this);
    data::TQuery* prazos = CopiaDoParticipante(ParticipanteDoControle(Sender)).Q_PrazoPagamento();
    if (prazos != nullptr && prazos->Active()) {
        prazos->Close();
        prazos->Open();
    }
}

// The freight rule: only the recipient pays freight, typed while the quotation is open.
void TF_CotacaoCompraDetalhe::rdgFretePorContaClick(ui::TObject* Sender) {
    const int n = ParticipanteDoControle(Sender);
    data::TQuery* fornecedor = DadosFornecedor(n);
    auto* grupo = CopiaDoParticipante(n).rdgFretePorConta();
    auto* valor = CopiaDoParticipante(n).edtValorFrete();
    if (fornecedor == nullptr || grupo == nullptr || valor == nullptr || !fornecedor->Active())
        return;
    const RegraFrete regra = RegraFretePorConta(
        grupo->ItemIndex(), fornecedor->FieldByName("ENCERRADA").AsInteger() == 1);
    if (regra.freteEditavel && !SomenteLeitura()) {
        valor->SetEnabled(true);
        valor->SetColor(ui::clWindow);
    } else if (grupo->ItemIndex() != static_cast<int>(TipoFrete::Destinatario)) {
        if (regra.zeraFrete && Editando(*fornecedor))
            fornecedor->FieldByName("VALOR_FRETE").SetAsFloat(0);
        valor->SetEnabled(false);
        valor->SetColor(ui::clMenu);
    }
    if (Editando(*fornecedor))
        ValorTotalFornecedor(n);
}

void TF_CotacaoCompraDetalhe::edtValorFreteExit(ui::TObject* Sender) {
    ValorTotalFornecedor(ParticipanteDoControle(Sender));
}
void TF_CotacaoCompraDetalhe::edtDescontoExit(ui::TObject* Sender) {
    ValorTotalFornecedor(ParticipanteDoControle(Sender));
}
void TF_CotacaoCompraDetalhe::edtTipoDescontoExit(ui::TObject* Sender) {
    ValorTotalFornecedor(ParticipanteDoControle(Sender));
}
void TF_CotacaoCompraDetalhe::edtAcrescimoExit(ui::TObject* Sender) {
    ValorTotalFornecedor(ParticipanteDoControle(Sender));
}
void TF_CotacaoCompraDetalhe::edtTipoAcrescimoExit(ui::TObject* Sender) {
    ValorTotalFornecedor(ParticipanteDoControle(Sender));
}

bool TF_CotacaoCompraDetalhe::SoPrazosAlterados(const data::TDataSet& fornecedor) const {
    for (const char* campo : kCamposFixosComVencedor)
        if (Mudou(fornecedor.FieldByName(campo)))
            return false;
    return true;
}

// E. Before a participant's row is saved.
void TF_CotacaoCompraDetalhe::Q_FornecedorBeforePost(data::TDataSet& DataSet) {
    if (SomenteLeitura())
        rtl::Abort();
    VerificaProcessoNaTela(true);
    VerificaParticipanteNaTela(DataSet);
    const int n = NumeroParticipante(DataSet.Name());
    converter_ = Consulta(sql::ConverteComAMoeda,
                          {{"ID_COTACAO_COMPRA", IdCotacao()},
                           {"ID_COTACAO_COMPRA_FORNECEDOR",
                            DataSet.FieldByName("ID_COTACAO_COMPRA_FORNECEDOR").Value()},
                           {"CODIGO_MOEDA", DataSet.FieldByName("CODIGO_MOEDA").Value()}})
                     ->FieldByName("CONVERTER")
                     .AsString();
    DataSet.FieldByName("FORMATO_ENVIO")
        .SetAsString(kLetrasFormatoEnvio[static_cast<int>(FormatoEnvioParticipante(n))]);
    auto tipo = [&](const char* descricao) {
        return DataSet.FieldByName(descricao).AsString().starts_with("%") ? "P" : "V";
    };
    DataSet.FieldByName("TIPO_DESCONTO").SetAsString(tipo("DESCRICAO_TIPO_DESCONTO"));
    DataSet.FieldByName("TIPO_ACRESCIMO").SetAsString(tipo("DESCRICAO_TIPO_ACRESCIMO"));
    // Only the save that closes the quotation checks its validity: a participant closed
    // earlier keeps its state while its terms are extended.
    const data::TField& validade = DataSet.FieldByName("DATA_VALIDADE");
    const data::TField& encerrada = DataSet.FieldByName("ENCERRADA");
    if (DataSet.Modified() && encerrada.AsInteger() == 1 && Mudou(encerrada) &&
        !validade.IsNull() &&
        rtl::DateOf(validade.AsDateTime()) < rtl::DateOf(shell::DataServidor())) {
        Erro(kValidadeVencida);
        DataSet.FieldByName("ENCERRADA").SetAsInteger(0);
        rtl::Abort();
    }
    if (v_permiteAlterar == 0 || !SoPrazosAlterados(DataSet))
        VerificaCotacaoEncerrada();
}

// F. The row is saved at once with the orders it changes, or not at all.
void TF_CotacaoCompraDetalhe::Q_FornecedorAfterPost(data::TDataSet& DataSet) {
    try {
        shell::EmTransacao([&] {
            DataSet.ApplyUpdates();
            if (!Mudou(DataSet.FieldByName("PRAZO_ENTREGA")) &&
                !Mudou(DataSet.FieldByName("ID_CONDICAO_PAGAMENTO_COMPRA")))
                return;
            AbreNoProcesso(*Q_ExisteOrdemCompra);
            if (!Q_ExisteOrdemCompra->IsEmpty())
                Executa(sql::AlteraOrdensDeCompra,
                        {{"ANO_PROCESSO", MainTable->FieldByName("ANO_PROCESSO").Value()},
                         {"NUMERO_PROCESSO", MainTable->FieldByName("NUMERO_PROCESSO").Value()}});
        });
    } catch (...) {
        DataSet.Edit();
        throw;
    }
    DataSet.CommitUpdates();
    ReabreItensNoMaterial();
}

void TF_CotacaoCompraDetalhe::AtualizaDadosFornecedor(int n) {
    if (SomenteLeitura())
        return;
    if (n == 0) {
        for (int i = 1; i <= std::min(participantes_, FUltimoIndiceFornecedorCriado); ++i)
            AtualizaDadosFornecedor(i);
        return;
    }
    data::TQuery* fornecedor = DadosFornecedor(n);
    if (fornecedor != nullptr && fornecedor->Active() && Editando(*fornecedor))
        fornecedor->Post();
}

// On closing, every participant's pending change is saved, also one whose earlier save
// failed; once winners exist only the changes their save lets through.
void TF_CotacaoCompraDetalhe::GravaFornecedoresPendentes() {
    const bool vencedor = ExisteVencedor();
    for (int n = 1; n <= std::min(participantes_, FUltimoIndiceFornecedorCriado); ++n) {
        data::TQuery* fornecedor = DadosFornecedor(n);
        if (fornecedor == nullptr || !fornecedor->Active() ||
            !(Editando(*fornecedor) || fornecedor->UpdatesPending()))
            continue;
        if (vencedor && (v_permiteAlterar == 0 || !SoPrazosAlterados(*fornecedor)))
            continue;
        if (!Editando(*fornecedor))
            fornecedor->Edit();
        fornecedor->Post();
    }
}

void TF_CotacaoCompraDetalhe::PanelFornecedorCotacaoExit(ui::TObject* Sender) {
    AtualizaDadosFornecedor(ParticipanteDoControle(Sender));
}

// G. The process header's delivery place; the process row is saved with the editor.
void TF_CotacaoCompraDetalhe::b_LocalClick(ui::TObject*) {
    if (SomenteLeitura())
        return;
    if (EscolheNaPesquisa(*MainTable, DBEdit3, sql::LocaisDeEntregaDaPesquisa,
                          "SEQUENCIAL_LOCAL_ENTREGA"))
        DBEdit3Exit(DBEdit3);
}

void TF_CotacaoCompraDetalhe::DBEdit3Exit(ui::TObject*) {
    if (Editando(*MainTable))
        DescreveLocalEntrega(*MainTable);
}

void TF_CotacaoCompraDetalhe::DBEdit3KeyDown(ui::TObject*, ui::Word& Key, ui::TShiftState) {
    if (TeclaDePesquisa(Key) && b_Local->Enabled())
        b_Local->Click();
}

}  // namespace purchasing
