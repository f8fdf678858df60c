// The tab "DIFAL" of the parameter editor: the payable title of the rate difference, its
// supplier, account and cost object, and the cost object offered only with "Nota Entrada".
#include "materials/campo_parametro.h"
#include "materials/contas_parametros.h"
#include "materials/parametros_materiais_detalhe.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace materials {

namespace {

// The accounts of the tab: visible to finance, of the last level, of the company or of its
// head office (C is the account, :EMPRESA the company).
std::string CondicoesContaDifal() {
    return std::string("C.VISIVEL_FINANCEIRO = 1 AND ") + kContaUltimoNivel + " AND " +
           kContaDaEmpresa;
}

}  // namespace

void TF_Parametros_Materiais_Detalhe::DeclaraCamposDifal() {
    const auto empresa = [this] { return DBLookupComboBox1->KeyValue(); };
    campos_.push_back(
        DeclaraCampo({.edit = Edt_CodigoFornecedorDifal,
                      .botao = SpB_FornecedorDifal,
                      .pesquisa =
                          [] {
                              return std::string(
                                  "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR "
                                  "\"Código\" FROM ZEVRA_MAT.FORNECEDOR");
                          },
                      .resultado = 2,
                      .colunaBusca = 1,
                      .operador = 1,
                      .leitura =
                          [] {
                              return std::string(
                                  "SELECT RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR_DIFAL FROM "
                                  "ZEVRA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO");
                          },
                      .colunas = {"RAZAO_SOCIAL_FORNECEDOR_DIFAL"},
                      .esvazia = {"CODIGO_CONTA_CONTABIL_DIFAL"},
                      .mensagem = "ATENÇÃO! Fornecedor não encontrado."}));

    campos_.push_back(DeclaraCampo(
        {.edit = Edt_ContaContabilDifal,
         .botao = SpB_ContaContabilDifal,
         .pesquisa =
             [empresa] {
                 return "SELECT C.DESCRICAO \"Descrição\", C.CONTA \"Conta\" FROM "
                        "ZEVRA_FIS.CONTA_CONTABIL C WHERE C.ATIVA = 1 AND " +
                        rtl::StringReplace(CondicoesContaDifal(), ":EMPRESA", NumeroSql(empresa()),
                                           {rtl::rfReplaceAll}) +
                        " ORDER BY C.CLASSIFICACAO";
             },
         .resultado = 2,
         .colunaBusca = 2,
         .operador = 1,
         .leitura =
             [] {
                 return "SELECT C.DESCRICAO DESC_CONTA_CONTABIL_DIFAL, C.CODIGO_CONTA_CONTABIL "
                        "CONTA_CONTABIL_DIFAL, C.ATIVA FROM ZEVRA_FIS.CONTA_CONTABIL C WHERE "
                        "C.CONTA = :CODIGO AND " +
                        CondicoesContaDifal();
             },
         .colunas = {"DESC_CONTA_CONTABIL_DIFAL", "CONTA_CONTABIL_DIFAL"},
         .mensagem = "ATENÇÃO! Conta Contabil não encontrada!",
         .confere =
             [](data::TDataSet& lido) {
                 if (lido.FieldByName("ATIVA").AsFloat() != 1)
                     RecusaComAviso("ATENÇÃO! Conta Contábil Desativada!");
             },
         .prepara = [empresa](data::TQuery& q) { q.ParamByName("EMPRESA").SetValue(empresa()); }}));

    // Under a unified chart, an account with a cost centre and linked cost objects takes only
    // those; the lookup's choice is not restricted a second time by the exit check.
    const auto restricao = [this, empresa](bool naVerificacao) -> std::string {
        if (plano_contas_unificado != 1 || (naVerificacao && !ValidaObjetoCustoDaContaContabil))
            return "";
        auto conta = shell::NewQuery(
            "SELECT C.POSSUI_CENTRO_CUSTO, C.CODIGO_CONTA_CONTABIL,\n"
            "       (SELECT COUNT(*) FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO L\n"
            "         WHERE L.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) VINCULADOS\n"
            "  FROM ZEVRA_FIS.CONTA_CONTABIL C WHERE C.ATIVA = 1 AND C.CONTA = :CONTA AND " +
            CondicoesContaDifal());
        conta->ParamByName("CONTA").SetValue(
            MainTable->FieldByName("CODIGO_CONTA_CONTABIL_DIFAL").Value());
        conta->ParamByName("EMPRESA").SetValue(empresa());
        conta->Open();
        if (conta->IsEmpty() || conta->FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() != 1 ||
            conta->FieldByName("VINCULADOS").AsFloat() == 0)
            return "";
        return " AND O.CODIGO_OBJETO_CUSTO IN (SELECT L.CODIGO_OBJETO_CUSTO FROM "
               "ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO L WHERE L.CODIGO_CONTA_CONTABIL = " +
               NumeroSql(conta->FieldByName("CODIGO_CONTA_CONTABIL").Value()) + ")";
    };
    campos_.push_back(DeclaraCampo(
        {.edit = Edt_CodigoObjetoCustoDifal,
         .botao = SpB_ObjetoCustoDifal,
         .pesquisa =
             [restricao] {
                 return "SELECT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM "
                        "ZEVRA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1" +
                        restricao(false);
             },
         .resultado = 2,
         .colunaBusca = 1,
         .operador = 1,
         .leitura =
             [restricao] {
                 return "SELECT O.DESCRICAO DESCRICAO_OBJETO_CUSTO_DIFAL, O.ATIVO FROM "
                        "ZEVRA_GER.OBJETO_CUSTO O WHERE O.CODIGO_OBJETO_CUSTO = :CODIGO" +
                        restricao(true);
             },
         .colunas = {"DESCRICAO_OBJETO_CUSTO_DIFAL"},
         .mensagem = "ATENÇÃO! Objeto de Custo não encontrado.",
         .emQualquerEstado = true,
         .confere =
             [](data::TDataSet& lido) {
                 if (lido.FieldByName("ATIVO").AsFloat() == 0)
                     RecusaComAviso("Objeto de Custo não esta Ativo!!");
             }}));
    framework::CampoCodigo* objetoCusto = campos_.back().get();
    SpB_ObjetoCustoDifal->OnClick = [this, objetoCusto](ui::TObject*) {
        ValidaObjetoCustoDaContaContabil = false;
        try {
            objetoCusto->Pesquisar();
        } catch (...) {
            ValidaObjetoCustoDaContaContabil = true;
            throw;
        }
        ValidaObjetoCustoDaContaContabil = true;
    };
}

void TF_Parametros_Materiais_Detalhe::AplicaRegrasDifal() {
    HabilitaTituloPagarDifal(MainTable->FieldByName("GERAR_TITULO_PAGAR_DIFAL").AsFloat() == 1);
    RdG_BuscaTipoImpostoDifalClick(RdG_BuscaTipoImpostoDifal);
}

bool TF_Parametros_Materiais_Detalhe::NotaEntradaDifal() const {
    return RdG_BuscaTipoImpostoDifal->ItemIndex() == 0;
}

void TF_Parametros_Materiais_Detalhe::HabilitaTituloPagarDifal(bool ligado) {
    Habilita(*Edt_CodigoFornecedorDifal, ligado);
    for (ui::TWinControl* controle : std::initializer_list<ui::TWinControl*>{
             Edt_ContaContabilDifal, RdG_BuscaTipoImpostoDifal, Edt_PrefixoDocumentoDifal,
             SpEdt_DiaVencimentoDifal, RdG_FatorGeradorVencimento, CkB_VencimentoProximoMesDifal,
             CkB_AntecipaVencimentoDifal})
        Habilita(*controle, ligado);
    Habilita(*SpB_FornecedorDifal, ligado);
    Habilita(*SpB_ContaContabilDifal, ligado);
    if (NotaEntradaDifal()) {
        Habilita(*Edt_CodigoObjetoCustoDifal, ligado);
        Habilita(*SpB_ObjetoCustoDifal, ligado);
    }
}

void TF_Parametros_Materiais_Detalhe::Ckb_GerarTituloPagarDifalClick(ui::TObject*) {
    HabilitaTituloPagarDifal(Ckb_GerarTituloPagarDifal->Checked());
}

void TF_Parametros_Materiais_Detalhe::RdG_BuscaTipoImpostoDifalClick(ui::TObject*) {
    const bool visivel = NotaEntradaDifal();
    for (ui::TControl* controle :
         std::initializer_list<ui::TControl*>{lblObjetoCustoDifal, Edt_CodigoObjetoCustoDifal,
                                              SpB_ObjetoCustoDifal, edtDescObjetoCustoDifal})
        controle->SetVisible(visivel);
}

}  // namespace materials
