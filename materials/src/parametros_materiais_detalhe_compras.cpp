// The parameter editor's tab "Compras": the responsible employee, the auto-text selectors and
// the advance's code fields, and the rules that enable the tab's controls as its options
// change (the check boxes run theirs when a record's values load into them, too).
#include <cstdint>
#include <string>

#include "data/fields.h"
#include "framework/pesquisa_global.h"
#include "materials/campo_parametro.h"
#include "materials/hora_execucao.h"
#include "materials/parametro_materiais_registro.h"
#include "materials/parametros_materiais_detalhe.h"
#include "materials/seletor_auto_texto.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"
#include "ui/form.h"

namespace materials {

namespace {

using framework::CampoCodigo;

constexpr const char* kFuncionarios =
    "SELECT F.NOME \"Nome\", F.CODIGO_FUNCIONARIO \"Código\"\n"
    "  FROM ZEVRA_RH.FUNCIONARIO F\n"
    "  JOIN ZEVRA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
    " WHERE F.NOME LIKE :WORDSEARCH\n"
    " ORDER BY F.NOME";
constexpr const char* kFuncionarioInexistente = "Funcionário Inexistente !";
constexpr const char* kFuncionarioInativo =
    "Atenção! Esse Funcionário encontra-se inativado no Sistema. Verificar o Cadastro de "
    "Entidades! ";
constexpr const char* kHoraInvalida = "não é uma hora válida!";

// The active last-level accounts of the company or of the companies it is a branch of.
constexpr const char* kContasDaEmpresa =
    "  FROM ZEVRA_FIS.CONTA_CONTABIL C\n"
    " WHERE C.ATIVA = 1\n"
    "   AND ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0\n"
    "   AND (C.CODIGO_EMPRESA = :EMPRESA\n"
    "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZEVRA_FIS.FILIAL F\n"
    "                                 WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))\n";

// Empties a column of the record being edited, derived or not, unless it already is empty.
void Esvazia(data::TDataSet& registro, const char* coluna) {
    if (!EmEdicao(registro))
        return;
    data::TField& campo = registro.FieldByName(coluna);
    if (!campo.IsNull())
        DefineColunaDerivada(campo, data::Variant::Null());
}

void Define(data::TDataSet& registro, const char* coluna, const data::Variant& valor) {
    if (!EmEdicao(registro))
        return;
    data::TField& campo = registro.FieldByName(coluna);
    if (data::VarToStr(campo.Value()) != data::VarToStr(valor))
        DefineColunaDerivada(campo, valor);
}

std::string Inteiro(double valor) {
    return std::to_string(static_cast<std::int64_t>(valor));
}

}  // namespace

void TF_Parametros_Materiais_Detalhe::DeclaraCamposCompras() {
    const SeletorAutoTexto seletores[] = {
        {DBEditliaprovada, SpeedButtonbtntextoAprovada, "DESC_AUTO_TEXTO_APROV"},
        {edtSCompraR, btnSCompraR, "DESC_AUTO_TEXTO_REPR", true, false},
        {DBEditocaprovada, SpeedButtonautotextoocliberada, "DESC_AUTO_TEXTO_OCLIB"},
        {dbdtocaprovada, SpeedButtonautotextonefec, "DESC_AUTO_TEXTO_COMPAP"},
        {edtOCompraR, btnOCompraR, "DESC_AUTO_TEXTO_COMPRE", true, false},
        {DBEditnot, SpeedButtonautotextsoliAprov, "DESC_AUTO_TEXTO_NEFEC"},
        {edtAutoTextoCotacao, btnAutoTextoCotacao, "DESC_AUTO_TEXTO_COTACAO"},
        {edtAutoTextoProcessoWEB, btnAutoTextoProcessoWEB, "DESC_AUTO_TEXTO_PROCESSO_WEB", false},
        {edtAutoTextoOrdemCompra, btnAutoTextoOrdemCompra, "DESC_AUTO_TEXTO_ORDEM_COMPRA"},
        {DBEditautoenviarnot, SpeedButtonautotextoenvnot, "DESC_AUTO_TEXTO_NOTIF"},
        {edtAutoTextoFollowUP, btnAutoTextoOrdemFollowUP, "DESC_AUTO_TEXTO_FOLLOW_UP"},
        {DBEAutoTextoMonitorar, btnAutoTextoMonitorar, "DESC_AUTO_TEXTO_MONITORAR"},
    };
    for (const SeletorAutoTexto& seletor : seletores)
        camposCompras_.push_back(NovoSeletorAutoTexto(seletor));

    // A code without an employee is refused and left out of the row.
    const auto funcionario = [](const data::Variant& codigo, const char* coluna) {
        return shell::BuscaValor("ZEVRA_RH.FUNCIONARIO", coluna, "CODIGO_FUNCIONARIO", "", codigo);
    };
    camposCompras_.push_back(std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEUsuarioSolicitacaoAutomatica,
        .botao = sbPesquisaUserName,
        .pesquisa = [] { return framework::PesquisaPorPalavras(kFuncionarios, 2); },
        .descricao =
            [funcionario](const data::Variant& codigo) { return funcionario(codigo, "NOME"); },
        .mensagemNaoEncontrado = kFuncionarioInexistente,
        .verificacao =
            [funcionario](const data::Variant& codigo) {
                const data::Variant entidade = funcionario(codigo, "ID_ENTIDADE");
                if (!entidade.IsNull() && shell::EntidadeAtiva(entidade.ToDouble()) == 0) {
                    ui::MessageDlg(kFuncionarioInativo, ui::TMsgDlgType::mtError, ui::mbOK);
                    rtl::Abort();
                }
            },
        .aoVerificar =
            [this](const data::Variant& nome) {
                Define(*MainTable, "NOME_FUNCIONARIO_SOLIC_AUTOM", nome);
            },
        .aoNaoEncontrar = [this] { Esvazia(*MainTable, "USUARIO_SOLICITACAO_AUTOMATICA"); }}));

    camposCompras_.push_back(std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEditEmpresaLocalAdto_OC,
        .botao = b_empresalocalAdto_OC,
        .pesquisa = framework::NaPesquisaGlobal5([] {
            return "SELECT CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM "
                   "ZEVRA_FIS.EMPRESA ORDER BY CODIGO_EMPRESA";
        }),
        .descricao = framework::DescricaoEm("ZEVRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA"),
        .mensagemNaoEncontrado = "ATENÇÃO! Empresa Local não encontrada. Por favor verifique.",
        .tipoMensagem = ui::TMsgDlgType::mtWarning,
        .aoVerificar = [this](const data::Variant& nome) {
            Define(*MainTable, "DESC_EMPRESA_LOCAL_ADTO_OC", nome);
        }}));

    camposCompras_.push_back(std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEditEspecieTituloAdto_OC,
        .botao = b_especietituloAdto_OC,
        .pesquisa = framework::NaPesquisaGlobal5([] {
            return "SELECT CODIGO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM "
                   "ZEVRA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO";
        }),
        .descricao =
            framework::DescricaoEm("ZEVRA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE"),
        .mensagemNaoEncontrado = "ATENÇÃO! Espécie Título não encontrada. Por favor verifique.",
        .tipoMensagem = ui::TMsgDlgType::mtWarning,
        .zeroEhVazio = false,
        .aoVerificar = [this](const data::Variant& descricao) {
            data::TDataSet& registro = *MainTable;
            Define(registro, "DESC_ESPECIE_ADTO_OC", descricao);
            Define(registro, "ESPECIE_TITULO_ADTO_OC",
                   descricao.IsNull()
                       ? data::Variant::Null()
                       : shell::BuscaValor("ZEVRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                           "CODIGO_ESPECIE", "",
                                           registro.FieldByName("CODIGO_ESPECIE_ADTO_OC").Value()));
        }}));

    const auto contaDaEmpresa = [this](const data::Variant& conta) {
        auto q = shell::NewQuery(std::string("SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, "
                                             "C.POSSUI_CENTRO_CUSTO\n") +
                                 kContasDaEmpresa + "   AND C.CONTA = :CONTA");
        q->ParamByName("EMPRESA").SetValue(MainTable->FieldByName("CODIGO_EMPRESA").Value());
        q->ParamByName("CONTA").SetValue(conta);
        q->Open();
        return q;
    };
    camposCompras_.push_back(std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEditContaContabilAdto_OC,
        .botao = b_contacontabilAdto_OC,
        .pesquisa = framework::NaPesquisaGlobal5([this] {
            const std::string empresa = Inteiro(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
            std::string contas = kContasDaEmpresa;
            for (std::size_t at; (at = contas.find(":EMPRESA")) != std::string::npos;)
                contas.replace(at, 8, empresa);
            return "SELECT C.CONTA \"Conta\", C.CLASSIFICACAO \"Classificação\", C.DESCRICAO "
                   "\"Descrição\"\n" +
                   contas + " ORDER BY C.CLASSIFICACAO";
        }),
        .descricao =
            [contaDaEmpresa](const data::Variant& conta) {
                auto q = contaDaEmpresa(conta);
                return q->IsEmpty() ? data::Variant::Null() : q->FieldByName("DESCRICAO").Value();
            },
        .mensagemNaoEncontrado = "ATENÇÃO! Conta Contabil não encontrada. Por favor verifique.",
        .tipoMensagem = ui::TMsgDlgType::mtWarning,
        .aoVerificar =
            [this, contaDaEmpresa](const data::Variant& descricao) {
                data::TDataSet& registro = *MainTable;
                Define(registro, "DESC_CONTA_CONTABIL_ADTO_OC", descricao);
                if (descricao.IsNull()) {
                    Esvazia(registro, "CONTA_CONTABIL_ADTO_OC");
                    return;
                }
                const data::Variant conta = registro.FieldByName("CONTA_ADTO_OC").Value();
                auto q = contaDaEmpresa(conta);
                Define(registro, "CONTA_CONTABIL_ADTO_OC",
                       q->FieldByName("CODIGO_CONTA_CONTABIL").Value());
                if (q->FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() == 0) {
                    Esvazia(registro, "OBJETO_CUSTO_ADTO_OC");
                    Esvazia(registro, "DESC_OBJTO_CUSTO_ADTO_OC");
                }
                AplicaObjetoCustoContaAdtoOC();
            },
        .aoEsvaziar =
            [this] {
                Esvazia(*MainTable, "CONTA_ADTO_OC");
                Esvazia(*MainTable, "CONTA_CONTABIL_ADTO_OC");
            }}));

    camposCompras_.push_back(std::make_unique<CampoCodigo>(CampoCodigo::Config{
        .edit = DBEditObjetoCustoAdto_OC,
        .botao = b_objetocustoAdto_OC,
        .pesquisa = framework::NaPesquisaGlobal5([] {
            return "SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM "
                   "ZEVRA_GER.OBJETO_CUSTO WHERE ATIVO = 1 ORDER BY DESCRICAO";
        }),
        .descricao = framework::DescricaoEm("ZEVRA_GER.OBJETO_CUSTO", "DESCRICAO",
                                            "CODIGO_OBJETO_CUSTO", "ATIVO = 1"),
        .mensagemNaoEncontrado = "ATENÇÃO! Objeto Custo não encontrado. Por favor verifique.",
        .tipoMensagem = ui::TMsgDlgType::mtWarning,
        .aoVerificar = [this](const data::Variant& descricao) {
            Define(*MainTable, "DESC_OBJTO_CUSTO_ADTO_OC", descricao);
        }}));
}

void TF_Parametros_Materiais_Detalhe::AplicaRegrasCompras() {
    // A code that is no number never reaches the row: the employee does not exist.
    MainTable->FieldByName("USUARIO_SOLICITACAO_AUTOMATICA").OnSetText =
        [this](data::TField& campo, const std::string& texto) {
            const std::string codigo = rtl::Trim(texto);
            if (codigo.find_first_not_of("0123456789") == std::string::npos) {
                campo.SetAsString(codigo);
                return;
            }
            campo.Clear();
            ui::MessageDlg(kFuncionarioInexistente, ui::TMsgDlgType::mtError, ui::mbOK);
            if (DBEUsuarioSolicitacaoAutomatica->CanFocus())
                DBEUsuarioSolicitacaoAutomatica->SetFocus();
            rtl::Abort();
        };
    chbUnicaSolicitacaoClick(chbUnicaSolicitacao);
    chbUtilizaNotifyFollowUPClick(chbUtilizaNotifyFollowUP);
    chbUtilizaProcessoWEBClick(chbUtilizaProcessoWEB);
    dbcMonitorarProcessoCompraClick(dbcMonitorarProcessoCompra);
}

void TF_Parametros_Materiais_Detalhe::AplicaRegraTolerancia() {
    rdgPercentualClick(rdgPercentual);
}

void TF_Parametros_Materiais_Detalhe::AplicaRegrasAdiantamentoCompras() {
    if (MainTable->FieldByName("CONTA_ADTO_OC").AsFloat() > 0)
        AplicaObjetoCustoContaAdtoOC();
    cbAprovarOcAlcada->SetEnabled(MainTable->FieldByName("ATIVAR_ALCADAS_COMPRAS").AsFloat() == 1);
}

void TF_Parametros_Materiais_Detalhe::Label26Click(ui::TObject*) {
    if (MainTable == nullptr || !EmEdicao(*MainTable))
        return;
    data::TField& atualiza = MainTable->FieldByName("COMPRA_ATUALIZA_TABELA_PRECO");
    atualiza.SetAsInteger(atualiza.AsFloat() == 1 ? 0 : 1);
}

void TF_Parametros_Materiais_Detalhe::chbUnicaSolicitacaoClick(ui::TObject*) {
    rdgUnicaSolicitacao->SetEnabled(chbUnicaSolicitacao->Checked());
}

void TF_Parametros_Materiais_Detalhe::cxSCompraReprovadaClick(ui::TObject*) {
    HabilitaSeletor({edtSCompraR, btnSCompraR, "DESC_AUTO_TEXTO_REPR"}, *txtAutoTextoSolReprovada,
                    cxSCompraReprovada->Checked());
}

void TF_Parametros_Materiais_Detalhe::cxOrdemCompraRClick(ui::TObject*) {
    HabilitaSeletor({edtOCompraR, btnOCompraR, "DESC_AUTO_TEXTO_COMPRE"},
                    *txtAutoTextoCompraReprovada, cxOrdemCompraR->Checked());
}

void TF_Parametros_Materiais_Detalhe::chbUtilizaProcessoWEBClick(ui::TObject*) {
    const bool ligado = chbUtilizaProcessoWEB->Checked();
    gbProcessoWeb->SetEnabled(ligado);
    btnAutoTextoProcessoWEB->SetEnabled(ligado);
    Habilita(*edtLinkProcessoWEB, ligado);
    Habilita(*edtAutoTextoProcessoWEB, ligado);
}

void TF_Parametros_Materiais_Detalhe::rdgPercentualClick(ui::TObject*) {
    edtPercentualPrazo->SetVisible(rdgPercentual->ItemIndex() == 0);
    edtDiasPrazo->SetVisible(rdgPercentual->ItemIndex() == 1);
}

void TF_Parametros_Materiais_Detalhe::cbAtivarAlcadaComprasClick(ui::TObject*) {
    const bool ligado = cbAtivarAlcadaCompras->Checked();
    if (!ligado && MainTable != nullptr && EmEdicao(*MainTable) &&
        MainTable->FieldByName("APROVAR_OC_ALCADA").AsFloat() == 1)
        MainTable->FieldByName("APROVAR_OC_ALCADA").SetAsInteger(0);
    cbAprovarOcAlcada->SetEnabled(ligado);
}

void TF_Parametros_Materiais_Detalhe::DBCheckBoxnotfcClick(ui::TObject*) {
    if (!Showing() || MainTable == nullptr || DBCheckBoxnotfc->Checked())
        return;
    for (const char* coluna :
         {"DESC_ULTIMA_EXEC", "DESC_PROXIMA_EXEC", "HR_EXECUCAO_PRAZO_ENTREGA"})
        Esvazia(*MainTable, coluna);
}

// The hour is read as the job hours are; an empty mask is no hour, which only matters while
// the notification that runs at it is on (the save checks it then too).
void TF_Parametros_Materiais_Detalhe::edtHoraPrazoExit(ui::TObject*) {
    const std::string texto = rtl::Trim(edtHoraPrazo->Text());
    if ((texto.empty() || texto == ":") && !DBCheckBoxnotfc->Checked())
        return;
    if (HoraDoDiaValida(texto))
        return;
    ui::ShowMessage(kHoraInvalida);
    if (edtHoraPrazo->CanFocus())
        edtHoraPrazo->SetFocus();
    rtl::Abort();
}

void TF_Parametros_Materiais_Detalhe::chbUtilizaNotifyFollowUPClick(ui::TObject*) {
    const bool ligado = chbUtilizaNotifyFollowUP->Checked();
    Habilita(*edtAutoTextoFollowUP, ligado);
    btnAutoTextoOrdemFollowUP->SetEnabled(ligado);
    txtAutoTextoFollowUp->SetEnabled(ligado);
}

void TF_Parametros_Materiais_Detalhe::dbcMonitorarProcessoCompraClick(ui::TObject*) {
    const bool ligado = dbcMonitorarProcessoCompra->Checked();
    for (ui::TControl* controle : std::initializer_list<ui::TControl*>{
             DBEAutoTextoMonitorar, dbeQtdHrSolicitaUrgente, dbeQtdHrSolicitaNormal,
             dbeQtdHrProcessoCompra, dbeQtdHrRequisicaoMaterial, dbeMonitorarEmailDest,
             dbeMonitorarEmailDestCC, dbcReenviarMonitorarProcessoCompra})
        controle->SetEnabled(ligado);
    dbcReenviarMonitorarProcessoCompraClick(dbcReenviarMonitorarProcessoCompra);
}

void TF_Parametros_Materiais_Detalhe::dbcReenviarMonitorarProcessoCompraClick(ui::TObject*) {
    dbeQtdHrReenvio->SetEnabled(dbcMonitorarProcessoCompra->Checked() &&
                                dbcReenviarMonitorarProcessoCompra->Checked());
}

// The account is the row's own (its internal code): an account number alone may be another
// company's account, with other cost objects.
void TF_Parametros_Materiais_Detalhe::AplicaObjetoCustoContaAdtoOC() {
    auto q = shell::NewQuery(
        "SELECT C.POSSUI_CENTRO_CUSTO,\n"
        "       (SELECT COUNT(*) FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
        "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) QUANTIDADE,\n"
        "       (SELECT MIN(O.CODIGO_OBJETO_CUSTO) FROM ZEVRA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
        "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) OBJETO\n"
        "  FROM ZEVRA_FIS.CONTA_CONTABIL C\n"
        "  JOIN ZEVRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CONTA\n"
        " WHERE C.CODIGO_CONTA_CONTABIL = :CONTA");
    q->ParamByName("CONTA").SetValue(MainTable->FieldByName("CONTA_CONTABIL_ADTO_OC").Value());
    q->Open();
    const double possui = q->IsEmpty() ? 0 : q->FieldByName("POSSUI_CENTRO_CUSTO").AsFloat();
    const double quantidade = q->IsEmpty() ? 0 : q->FieldByName("QUANTIDADE").AsFloat();
    data::TDataSet& registro = *MainTable;
    if (!EmEdicao(registro) && !NO_Update)
        registro.Edit();
    Define(registro, "POSSUI_CENTRO_CUSTO_ADTO_OC", quantidade);
    const bool unico = possui == 1 && quantidade == 1;
    if (unico) {
        const data::Variant objeto = q->FieldByName("OBJETO").Value();
        Define(registro, "OBJETO_CUSTO_ADTO_OC", objeto);
        Define(registro, "DESC_OBJTO_CUSTO_ADTO_OC",
               shell::BuscaValor("ZEVRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "",
                                 objeto));
    } else if (possui == 0) {
        Esvazia(registro, "OBJETO_CUSTO_ADTO_OC");
        Esvazia(registro, "DESC_OBJTO_CUSTO_ADTO_OC");
    }
    const bool livre = !unico && possui != 0;
    DBEditObjetoCustoAdto_OC->SetReadOnly(!livre);
    DBEditObjetoCustoAdto_OC->SetTabStop(livre);
    DBEditObjetoCustoAdto_OC->SetColor(livre ? ui::clWindow : ui::clBtnFace);
    b_objetocustoAdto_OC->SetEnabled(livre);
}

}  // namespace materials
