// The status window's code fields and lookups. Every lookup is the shared F_PesquisaGlobal2 in
// word search with "Contendo" first; its statement takes the filters as they stand.
#include <string>

#include "data/fields.h"
#include "framework/module_context.h"
#include "framework/pesquisa_global2.h"
#include "orderstatus/consulta_ordem_compra_situacao.h"
#include "rtl/exceptions.h"
#include "rtl/number_format.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace orderstatus {
namespace {

constexpr int kContendo = 1;
constexpr const char* kTodos = "< Todos >";

framework::TF_PesquisaGlobal2& JanelaDePesquisa() {
    framework::TF_PesquisaGlobal2* janela = framework::Module().F_PesquisaGlobal2;
    if (janela == nullptr)
        throw rtl::Exception("A janela de pesquisa não existe: o módulo já foi finalizado");
    return *janela;
}

// The lookup of a field: the statement at each opening, its result and search columns.
framework::CampoCodigo::Pesquisa Pesquisa(std::function<std::string()> sql, int resultado,
                                          int campo) {
    return [sql = std::move(sql), resultado, campo] {
        return JanelaDePesquisa().Open(sql(), resultado, campo, kContendo, framework::pgWordSearch);
    };
}

bool AteZero(const data::Variant& codigo) {
    return codigo.ToDouble() <= 0;
}

// Supplier, material and receipt note show "< Todos >" for 0, and for less.
framework::CampoCodigo::Descricao TodosAteZero(framework::CampoCodigo::Descricao descricao) {
    return [descricao = std::move(descricao)](const data::Variant& codigo) {
        return AteZero(codigo) ? data::Variant(kTodos) : descricao(codigo);
    };
}

std::function<void()> MostraTodos(ui::TLabel& rotulo) {
    return [&rotulo] { rotulo.SetCaption(kTodos); };
}

std::int64_t Inteiro(const std::string& texto) {
    std::int64_t valor = 0;
    return rtl::TryStrToInt64(texto, valor) ? valor : 0;
}

}  // namespace

FiltrosPesquisa TF_Consulta_Ordem_Compra_Situacao::FiltrosDasPesquisas(
    const std::string& ano) const {
    return {.empresa = static_cast<std::int64_t>(EmpresaSelecionada()),
            .fornecedor = Codigo("CODIGO_FORNECEDOR"),
            .material = Codigo("CODIGO_MATERIAL"),
            .notaEntrada = Codigo("NOTA_ENTRADA"),
            .ano = Inteiro(ano),
            .dataInicial = DateEdit1->Date(),
            .dataFinal = DateEdit2->Date()};
}

bool TF_Consulta_Ordem_Compra_Situacao::AnoValido(ui::TEdit& ano, const char* mensagem) {
    if (PeriodoDoAno(ano.Text()))
        return true;
    ui::MessageDlg(mensagem, ui::TMsgDlgType::mtWarning, ui::mbOK);
    if (ano.CanFocus())
        ano.SetFocus();
    return false;
}

void TF_Consulta_Ordem_Compra_Situacao::MontaCamposCodigo() {
    using framework::CampoCodigo;
    campoFornecedor_ = std::make_unique<CampoCodigo>(
        CampoCodigo::Config{.edit = CurrencyEdit1,
                            .botao = b_Fornecedor,
                            .rotulo = lblNomeFornecedor,
                            .pesquisa = Pesquisa(PesquisaFornecedores, 2, 1),
                            .descricao = TodosAteZero(framework::DescricaoEm(
                                "ZEVRA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR")),
                            .mensagemNaoEncontrado = "Fornecedor Inexistente",
                            .recusaSaida = false,
                            .aoEsvaziar = MostraTodos(*lblNomeFornecedor)});

    campoComprador_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = Edit1,
        .botao = b_Comprador,
        .rotulo = lblNomeComprador,
        .pesquisa = Pesquisa(PesquisaCompradores, 2, 1),
        .descricao =
            [this](const data::Variant& codigo) {
                const std::string usuario = rtl::Trim(data::VarToStr(codigo));
                if (rtl::UpperCase(usuario) == kTodosCompradores) {
                    DefineCodigo("USUARIO", kTodosCompradores);
                    return data::Variant(kTodos);
                }
                const data::Variant nome =
                    shell::BuscaValor("ZEVRA_RH.FUNCIONARIO", "NOME", "USERNAME", "", usuario);
                return data::VarToStr(nome).empty() ? data::Variant::Null() : nome;
            },
        .mensagemNaoEncontrado = "Comprador não encontrado",
        .tipoMensagem = ui::TMsgDlgType::mtInformation,
        .aoEsvaziar =
            [this] {
                DefineCodigo("USUARIO", kTodosCompradores);
                lblNomeComprador->SetCaption(kTodos);
            }});
    // The buyer's lookup opens from its button only.
    Edit1->OnKeyDown = nullptr;

    campoMaterial_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = Ed_Material,
        .botao = b_Material,
        .rotulo = lblNomeMaterial,
        .pesquisa = Pesquisa(PesquisaMateriais, 1, 2),
        .descricao = TodosAteZero([](const data::Variant& codigo) {
            const data::Variant nome =
                shell::BuscaValor("ZEVRA_MAT.MATERIAL", "NOME", "CODIGO_MATERIAL", "", codigo);
            return data::Variant(data::VarToStr(nome));
        }),
        .aoEsvaziar = MostraTodos(*lblNomeMaterial)});

    campoNotaEntrada_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = edt_NotaEntrada,
        .botao = b_NotaEntrada,
        .rotulo = lblDescricaoNotaEntrada,
        .pesquisa =
            Pesquisa([this] { return PesquisaNotasEntrada(FiltrosDasPesquisas("0")); }, 2, 1),
        .descricao = TodosAteZero([](const data::Variant&) { return data::Variant(""); }),
        .aoEsvaziar = MostraTodos(*lblDescricaoNotaEntrada)});

    campoOrdem_ = std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = Edit_Ordem,
        .botao = b_ordem,
        .pesquisa =
            [this] {
                if (!AnoValido(*Edit_Ano_Ordem,
                               "Deve ser informado um ano válido para a Ordem "
                               "Compra. Favor verificar !"))
                    return data::Variant::Null();
                if (Edit_Ordem->CanFocus())
                    Edit_Ordem->SetFocus();
                return JanelaDePesquisa().Open(
                    PesquisaOrdensCompra(FiltrosDasPesquisas(Edit_Ano_Ordem->Text())), 1, 1,
                    kContendo, framework::pgWordSearch);
            },
        .descricao =
            [this](const data::Variant& numero) {
                const std::int64_t ano = Inteiro(Edit_Ano_Ordem->Text());
                return shell::BuscaValor(
                    "ZEVRA_MAT.ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA",
                    ano == 0 ? "" : "ANO_ORDEM_COMPRA = " + std::to_string(ano), numero);
            },
        .mensagemNaoEncontrado = "Ordem inexistente !",
        .zeroEhVazio = false});
}

void TF_Consulta_Ordem_Compra_Situacao::b_SolicitacaoClick(ui::TObject*) {
    if (!AnoValido(
            *Edt_Ano_Solicitacao,
            "Deve ser informado um ano válido para a Solicitações Compra. Favor verificar !"))
        return;
    if (M_Solicitacao->CanFocus())
        M_Solicitacao->SetFocus();
    const data::Variant numero = JanelaDePesquisa().Open(
        PesquisaSolicitacoes(FiltrosDasPesquisas(Edt_Ano_Solicitacao->Text())), 1, 1, kContendo,
        framework::pgWordSearch);
    if (data::VarIsNull(numero))
        return;
    const std::string memo = rtl::Trim(M_Solicitacao->Text());
    if (memo.empty() || memo == "0")
        M_Solicitacao->Lines().Clear();
    M_Solicitacao->Lines().Add(data::VarToStr(numero));
}

}  // namespace orderstatus
