// The ordered checks before posting a purchase request.
#include "purchasing/requests/solicitacao_compra_checagens.h"

#include <cmath>

#include "purchasing/common/consulta.h"
#include "purchasing/requests/solicitacao_compra_regras.h"
#include "purchasing/requests/statements.h"
#include "rtl/exceptions.h"
#include "shell/zevra_lookups.h"
#include "ui/dialogs.h"

namespace purchasing {

namespace {

// Returns the live field, so setting it changes the record about to be posted; Valor returns a
// separate copy for reading.
data::TField& Campo(ContextoChecagem& c, const char* nome) {
    return c.registro.FieldByName(nome);
}

data::Variant Valor(ContextoChecagem& c, const char* nome) {
    return Campo(c, nome).Value();
}

bool RequisicaoEstoque(ContextoChecagem& c) {
    return Campo(c, "TIPO").AsInteger() == 1;
}

bool Inserindo(ContextoChecagem& c) {
    return c.registro.State() == data::TDataSetState::dsInsert;
}

// Both conditions must hold before the account's cost object rules apply.
bool ClassificacaoUnificada(ContextoChecagem& c) {
    return c.planoContasUnificado && c.classificacaoVisivel;
}

void Almoxarifado(ContextoChecagem& c) {
    ValidaAlmoxarifado(Valor(c, "CODIGO_ALMOXARIFADO"), Valor(c, "CODIGO_EMPRESA"),
                       Valor(c, "CODIGO_MATERIAL"));
}

// Like the other checks, it rejects through Recusa and counts on that call not returning: Unidade,
// for example, goes straight on to read the row it has just required.
void MaterialBloqueado(ContextoChecagem& c) {
    if (Material_Bloqueado(Valor(c, "CODIGO_MATERIAL")))
        Recusa("Não é possível realizar esta operação com um material bloqueado !");
}

// Applies only where write-offs are in use; otherwise the material's warehouse is not tested here.
void MaterialDoAlmoxarifado(ContextoChecagem& c) {
    if (!c.utilizaBaixa)
        return;
    if (!MaterialSolicitavel(Valor(c, "CODIGO_MATERIAL"), RequisicaoEstoque(c),
                             Valor(c, "CODIGO_ALMOXARIFADO")))
        Recusa("Material não pertence ao almoxarifado informado, verifique!", true);
}

// For a stock requisition, the account and the cost object come from the material's group and the
// warehouse, replacing what was entered. A lookup without a row leaves the entered value as it is.
void ContaEObjetoDeEstoque(ContextoChecagem& c) {
    if (!RequisicaoEstoque(c))
        return;
    // With account groups in use, the account depends on the company as well as the material.
    const bool grupoContas = shell::ValorConfiguracao("UTILIZA_GRUPO_CONTAS").ToInteger() == 1;
    const data::Variant material = Valor(c, "CODIGO_MATERIAL");
    const auto conta =
        grupoContas ? Consulta(requests::statements::ContaDoGrupoDeContas,
                               {{"MATERIAL", material}, {"EMPRESA", Valor(c, "CODIGO_EMPRESA")}})
                    : Consulta(requests::statements::ContaDoGrupo, {{"MATERIAL", material}});
    if (!conta->IsEmpty())
        Campo(c, "CODIGO_EMPENHO").SetValue(conta->FieldByName("CONTA").Value());
    const auto almoxarifado = Consulta(requests::statements::ObjetoDoAlmoxarifado,
                                       {{"ALMOXARIFADO", Valor(c, "CODIGO_ALMOXARIFADO")}});
    if (!almoxarifado->IsEmpty())
        Campo(c, "CODIGO_OBJETO_CUSTO_ORCAMENTO")
            .SetValue(almoxarifado->FieldByName("CODIGO_OBJETO_CUSTO").Value());
}

// The request takes the material's default conversion unit, whatever unit it held before.
void Unidade(ContextoChecagem& c) {
    const auto q = Consulta(requests::statements::UnidadePadraoDoMaterial,
                            {{"MATERIAL", Valor(c, "CODIGO_MATERIAL")}});
    if (q->IsEmpty())
        Recusa("ATENÇÃO: Este material não possui uma unidade conversão default !");
    Campo(c, "CODIGO_UNIDADE_MEDIDA").SetValue(q->FieldByName("UNIDADE_MEDIDA_CONVERSAO").Value());
}

// Refuses a material that has no release date or is not marked for purchase. It also leaves the
// confirmation mode and the server time in the context, which AprovacaoNaPrimeiraGravacao reads,
// so it must run before that check.
void LiberadoParaCompra(ContextoChecagem& c) {
    const auto q = Consulta(requests::statements::LiberacaoDoMaterial,
                            {{"MATERIAL", Valor(c, "CODIGO_MATERIAL")}});
    if (q->IsEmpty() || q->FieldByName("DATA_VISTO").IsNull())
        Recusa(
            "ATENÇÃO: Este material não está liberado para compra.\nPor favor entre em contato "
            "com o Departamento de Compras.");
    if (q->FieldByName("COMPRA").AsInteger() == 0)
        Recusa(
            "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para "
            "compra ! ");
    c.confirma = q->FieldByName("CONFIRMA").AsInteger();
    c.dataServidor = q->FieldByName("AGORA").AsDateTime();
}

void GrupoAtivo(ContextoChecagem& c) {
    const auto q = Consulta(requests::statements::GrupoDoMaterial,
                            {{"MATERIAL", Valor(c, "CODIGO_MATERIAL")}});
    // A material without a group row passes; only a group found and not active is refused.
    if (!q->IsEmpty() && q->FieldByName("ATIVO").AsInteger() != 1)
        Recusa(
            "Não será possível comprar este material, pois o grupo do mesmo está desativado! \n"
            "(FAMILIA = " +
            q->FieldByName("CODIGO_FAMILIA").AsString() + " - " +
            q->FieldByName("FAMILIA").AsString() +
            "; GRUPO = " + q->FieldByName("CODIGO_GRUPO").AsString() + " - " +
            q->FieldByName("GRUPO").AsString() + ")");
}

// On an edit, the stored approval is read back into the record, so that posting does not overwrite
// a decision saved since the record was loaded.
void AprovacaoGravada(ContextoChecagem& c) {
    if (c.registro.State() == data::TDataSetState::dsEdit)
        atualizaAprovacaoSolicitacaoCompra(c.registro);
}

// Fills the approval only while it is blank. Mode 0 approves at once with the date, mode 1 leaves
// the request pending as "P", and any other mode leaves the field blank.
void AprovacaoNaPrimeiraGravacao(ContextoChecagem& c) {
    if (!Campo(c, "APROVADO").IsNull() && !Campo(c, "APROVADO").AsString().empty())
        return;
    if (c.confirma == 0) {
        Campo(c, "APROVADO").SetAsString("S");
        // The whole part of a date-time is the day and the fraction is the time, so 45000.75 is
        // stored as 45000, the date alone.
        Campo(c, "DATA_APROVACAO").SetAsDateTime(std::floor(c.dataServidor));
    } else if (c.confirma == 1) {
        Campo(c, "APROVADO").SetAsString("P");
    }
}

// Supplies the user's own cost object when the account calls for one and none was entered. A user
// without an employee record is passed over, but an employee without a cost object is refused.
void ObjetoDoSolicitante(ContextoChecagem& c) {
    if (!ClassificacaoUnificada(c) || !Campo(c, "CODIGO_OBJETO_CUSTO_ORCAMENTO").IsNull())
        return;
    const ClassificacaoConta conta =
        LeClassificacaoConta(Valor(c, "CODIGO_EMPENHO"), Valor(c, "CODIGO_EMPRESA"));
    if (conta.possuiCentroCusto != 1)
        return;
    const FuncionarioUsuario funcionario = FuncionarioDoUsuario();
    if (!funcionario.existe)
        return;
    if (data::VarIsClear(funcionario.codigoObjetoCusto))
        Recusa("ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!");
    Campo(c, "CODIGO_OBJETO_CUSTO_ORCAMENTO").SetValue(funcionario.codigoObjetoCusto);
}

// Accepts an object linked to the employee or the employee's own. It runs after
// ObjetoDoSolicitante, so an object filled in there is tested as well.
void ObjetoPermitidoAoUsuario(ContextoChecagem& c) {
    if (!c.classificacaoVisivel || Campo(c, "CODIGO_OBJETO_CUSTO_ORCAMENTO").IsNull())
        return;
    const FuncionarioUsuario funcionario = FuncionarioDoUsuario();
    const data::Variant objeto = Valor(c, "CODIGO_OBJETO_CUSTO_ORCAMENTO");
    const auto q = Consulta(requests::statements::ObjetoDoFuncionario,
                            {{"OBJETO", objeto}, {"FUNCIONARIO", funcionario.codigoFuncionario}});
    const bool proprio = !data::VarIsClear(funcionario.codigoObjetoCusto) &&
                         funcionario.codigoObjetoCusto.ToDouble() == objeto.ToDouble();
    if (q->IsEmpty() && !proprio)
        Recusa(
            "ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo "
            "informado !");
}

void Quantidade(ContextoChecagem& c) {
    data::TField& quantidade = Campo(c, "QUANTIDADE");
    // Null, zero and negative quantities are all refused.
    if (quantidade.IsNull() || quantidade.AsFloat() <= 0)
        Recusa("A quantidade deve ser maior ZERO !");
}

// Works in a fixed order: set the object, check it against the account, clear it, then check the
// account itself. With possuiCentroCusto 1 and possuiObjetoCusto 2, the entered object is kept but
// must be among those allowed for the account.
void ClassificacaoDaConta(ContextoChecagem& c) {
    if (!ClassificacaoUnificada(c))
        return;
    const ClassificacaoConta conta =
        LeClassificacaoConta(Valor(c, "CODIGO_EMPENHO"), Valor(c, "CODIGO_EMPRESA"));
    data::TField& objeto = Campo(c, "CODIGO_OBJETO_CUSTO_ORCAMENTO");
    // The account's one allowed cost object is the request's, as the account's field rule sets.
    if (conta.possuiCentroCusto == 1 && conta.possuiObjetoCusto == 1)
        objeto.SetValue(conta.codigoObjetoCusto);
    if (conta.possuiObjetoCusto >= 1) {
        const auto q = Consulta(requests::statements::ObjetoDaConta,
                                {{"OBJETO", objeto.Value()}, {"CONTA", conta.codigoContaContabil}});
        if (q->IsEmpty())
            Recusa(
                "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de "
                "Rateio! ");
    }
    // An account without a cost centre keeps no cost object. Clearing comes after the check above,
    // which still needs the value.
    if (conta.possuiCentroCusto == 0 && !objeto.IsNull())
        objeto.Clear();
    // A request without an account ends here, with nothing left to look up.
    if (Campo(c, "CODIGO_EMPENHO").IsNull())
        return;
    const auto q = Consulta(
        requests::statements::ContaValidaDaEmpresa,
        {{"EMPENHO", Valor(c, "CODIGO_EMPENHO")}, {"EMPRESA", Valor(c, "CODIGO_EMPRESA")}});
    if (q->IsEmpty())
        Recusa(
            "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
            "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
}

// Asks only for new requests, and only when either pending figure is not zero. Any answer but yes
// aborts, which stops the post without an error message.
void Pendencias(ContextoChecagem& c) {
    if (!Inserindo(c))
        return;
    if (FiguraZerada(c.solicitacoesPendentes) && FiguraZerada(c.ordensPendentes))
        return;
    if (ui::MessageDlg("Já existem Solicitações de Compra/Ordens de Compra pendentes deste "
                       "material. Realmente deseja continuar? ",
                       ui::TMsgDlgType::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        rtl::Abort();
}

}  // namespace

// The order is part of the rules: checks that fill fields come before those that test them, and
// LiberadoParaCompra comes before the approval it feeds. The question about pending items is last,
// so the user is asked only when all else has passed. The table is built on the first call and
// shared afterwards.
const std::vector<ChecagemSolicitacao>& ChecagensAntesDeGravar() {
    static const std::vector<ChecagemSolicitacao> checagens = {
        {"almoxarifado", Almoxarifado},
        {"material bloqueado", MaterialBloqueado},
        {"material do almoxarifado", MaterialDoAlmoxarifado},
        {"conta e objeto de estoque", ContaEObjetoDeEstoque},
        {"unidade", Unidade},
        {"liberado para compra", LiberadoParaCompra},
        {"grupo ativo", GrupoAtivo},
        {"aprovação gravada", AprovacaoGravada},
        {"aprovação na primeira gravação", AprovacaoNaPrimeiraGravacao},
        {"objeto do solicitante", ObjetoDoSolicitante},
        {"objeto permitido ao usuário", ObjetoPermitidoAoUsuario},
        {"quantidade", Quantidade},
        {"classificação da conta", ClassificacaoDaConta},
        {"pendências", Pendencias},
    };
    return checagens;
}

// A check that throws ends the loop, so the later ones do not run. Fields already filled by
// earlier checks keep their new values.
void Q_Solicitacao_CompraBeforePost(ContextoChecagem& contexto) {
    for (const ChecagemSolicitacao& checagem : ChecagensAntesDeGravar())
        checagem.executa(contexto);
}

// Finds the request by its year and number. If it is not stored, APROVADO stays unchanged.
void atualizaAprovacaoSolicitacaoCompra(data::TDataSet& registro) {
    const auto q = Consulta(requests::statements::AprovacaoDaSolicitacao,
                            {{"ANO", registro.FieldByName("ANO_SOLICITACAO").Value()},
                             {"NUMERO", registro.FieldByName("NUMERO_SOLICITACAO").Value()}});
    if (!q->IsEmpty())
        registro.FieldByName("APROVADO").SetValue(q->FieldByName("APROVADO").Value());
}

// Compares the formatted text, with either a comma or a point as decimal separator. Another
// spelling of zero, such as "0", does not count as zero.
bool FiguraZerada(const std::string& figura) {
    return figura == "0,00" || figura == "0.00";
}

}  // namespace purchasing
