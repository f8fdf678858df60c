// The checks before saving a parameter row, on the list window's query over the demo rows and
// without the editor: the demo rows pass, a new row with only its defaults is refused check
// after check, each family of checks refuses once with its message, page and focus, and the
// fields the checks complete.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/update_sql.h"
#include "db/session.h"
#include "materials/parametro_materiais_registro.h"
#include "materials/parametro_materiais_verificacoes.h"
#include "shell/zevra_query.h"
#include "support/module_test.h"

namespace {

using materials::Recusa;
using materials::TipoAviso;

// Holds the query, its update object and the context the checks read. A test calls Edita first,
// since Verifica and Set work on the row where lista_ stands.
class VerificacoesTest : public support::ModuleTest {
  protected:
    void SetUp() override {
        // The base class is set up first, before path_, which the fixture inherits, is used to
        // open the session.
        ModuleTest::SetUp();
        owner_ = db::Session::openAsOwner(path_);
        // The checks get the company from this context, not from a window. A test that needs
        // another answer changes contexto_ before it calls Verifica.
        contexto_.empresa = 1;
        contexto_.razaoSocial = "Zevra Alimentos Ltda";
    }

    // The list opened as the window opens it, on the row of the company, in editing.
    data::TQuery& Edita(int company) {
        // The commands, the database name and the update object are all in place before Open, and
        // so is AfterOpen, because the field definitions have to be applied as the query opens.
        materials::DefineComandosParametros(lista_, atualizacao_);
        lista_.SetDatabaseName("Data_Base");
        lista_.SetCachedUpdates(true);
        lista_.SetUpdateObject(&atualizacao_);
        lista_.AfterOpen = [](data::TDataSet& d) { materials::DefineCamposParametros(d); };
        lista_.Open();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. If the company is missing, the failure is recorded and the test goes on
        // with whatever row is current.
        EXPECT_TRUE(lista_.Locate("CODIGO_EMPRESA", data::Variant(company)));
        // The checks also write the fields they complete, so the row has to be in editing before
        // Verifica runs.
        lista_.Edit();
        return lista_;
    }

    // Gives the refusal of the first check that fails, or nothing when the row passes. It has a
    // side effect on lista_: derived columns such as DEVOLUCAO_FINANCEIRA_DEFAULT may be filled in
    // on the way.
    std::optional<Recusa> Verifica() { return materials::VerificaParametro(lista_, contexto_); }

    // Values go in as text, the way a user types them, so decimals take a comma, as in "0,5" or
    // "2,5".
    void Set(const char* field, const std::string& text) {
        lista_.FieldByName(field).SetAsString(text);
    }

    std::unique_ptr<db::Session> owner_;
    data::TQuery lista_{"Q_Parametros"};
    data::TUpdateSQL atualizacao_{"Upd_Parametros"};
    materials::ContextoVerificacao contexto_;
};

TEST_F(VerificacoesTest, EveryDemoRowPassesAndIsCompleted) {
    for (int company : {1, 2}) {
        Edita(company);
        const std::optional<Recusa> recusa = Verifica();
        // The text after << is evaluated only when the expectation fails, that is when there is a
        // refusal, so recusa is not dereferenced while empty.
        EXPECT_FALSE(recusa.has_value()) << "company " << company << ": check "
                                         << recusa->verificacao << " " << recusa->mensagem;
        // Drops whatever the checks completed in this row and closes the query, because the next
        // turn's Edita configures and opens it again.
        lista_.Cancel();
        lista_.Close();
    }
}

TEST_F(VerificacoesTest, ANewRowWithOnlyItsDefaultsIsRefusedCheckAfterCheck) {
    Edita(1);
    // Edita leaves company 1's row in editing. That edit is given up before the new row is
    // appended, so the checks see only the new one.
    lista_.Cancel();
    lista_.Append();
    materials::PreencheNovoParametro(lista_, 900);
    // One step: the check that must refuse now, then the column and value that satisfy it and let
    // the next step reach a later check.
    struct Passo {
        int verificacao;
        const char* preenche;  // the column the user fills next
        const char* valor;
    };
    // The order of the rows is the order in which the checks run. Checks 3 to 9 refuse one after
    // another; turning on GERAR_OCORRENCIA then satisfies check 9 but makes the occurrence itself
    // mandatory, so the next refusal is 43.
    const Passo passos[] = {{3, "CODIGO_EMPRESA", "2"},
                            {4, "PORTA_IMPRESSAO_ETIQUETAS", "COM1"},
                            {5, "DIAS_FUTUROS_ESTOQUE", "10"},
                            {6, "TIPO_MOV_DEVOLUCAO_ENTRADA", "5"},
                            {7, "TIPO_MOV_CANCEL_DEVOL_ENTRADA", "12"},
                            {8, "TIPO_MOV_CANCEL_DEVOL_SAIDA", "13"},
                            {9, "GERAR_OCORRENCIA", "1"},
                            {43, "ID_OCORRENCIA_DEVOLUCAO", "1"}};
    for (const Passo& passo : passos) {
        const std::optional<Recusa> recusa = Verifica();
        // Fatal, because the lines below dereference recusa.
        ASSERT_TRUE(recusa.has_value()) << "before " << passo.preenche;
        EXPECT_EQ(recusa->verificacao, passo.verificacao);
        // Up to check 8 the refusal puts the focus on the very column the step fills. For 9 and 43
        // the focus is not compared.
        if (passo.verificacao <= 8) {
            EXPECT_EQ(recusa->foco, passo.preenche);
        }
        // Only after the refusal has been compared is the column filled, so the next turn proves
        // both that this value is accepted and that the next check is reached.
        Set(passo.preenche, passo.valor);
    }
    const std::optional<Recusa> recusa = Verifica();
    EXPECT_FALSE(recusa.has_value()) << recusa->verificacao << " " << recusa->mensagem;
    // The test never writes this column. GERAR_OCORRENCIA is the option it turned on, and its code
    // is the default found once the row passes.
    EXPECT_EQ(lista_.FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").AsString(), "OC");
    // The row has company code 2, yet the expected name is the one SetUp put in
    // contexto_.razaoSocial.
    EXPECT_EQ(lista_.FieldByName("RAZAO_SOCIAL").AsString(), "Zevra Alimentos Ltda")
        << "the name of the company chosen in the editor";
}

// One refusal: the columns to change in a row that otherwise passes, and the complete answer
// expected for it.
struct CasoRecusa {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters and digits.
    const char* nome;
    // Written in the order given. A case that aims at a late check also lists what the earlier
    // ones ask for: to be refused at 65, the DIFAL case first supplies the supplier, the account
    // and the source of the tax.
    std::vector<std::pair<const char*, const char*>> campos;  // "" empties
    int verificacao;
    TipoAviso tipo;
    const char* mensagem;
    // Empty for refusals that name no field to focus. The same goes for pagina, which only the
    // DIFAL and reimbursement cases fill.
    const char* foco;
    const char* pagina;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failing case would show up as a dump of the struct's bytes.
void PrintTo(const CasoRecusa& c, std::ostream* os) {
    *os << c.nome;
}

// TEST_P needs a class that is both a fixture and a source of parameters. Inheriting from
// VerificacoesTest gives the cases Edita, Set and Verifica.
class FamiliasDeVerificacao : public VerificacoesTest,
                              public ::testing::WithParamInterface<CasoRecusa> {};

// Each case changes the head office's row, which passes every check as it stands.
TEST_P(FamiliasDeVerificacao, RefuseWithTheirMessagePageAndFocus) {
    const CasoRecusa& c = GetParam();
    Edita(1);
    // Answers yes for any row, so the reimbursement agent is mandatory and the last case can be
    // refused at check 70. It is set for all cases, and the others are still refused at their own
    // check.
    contexto_.necessitaAgente = [](const data::TDataSet&) { return true; };
    // The changes come after Edita, since Set writes to the current row, and before Verifica,
    // which judges that row as a whole.
    for (const auto& [campo, valor] : c.campos)
        Set(campo, valor);
    const std::optional<Recusa> recusa = Verifica();
    ASSERT_TRUE(recusa.has_value());
    // Comparing the number as well as the text shows that the case stopped at its own check and
    // not at an earlier one that also refuses.
    EXPECT_EQ(recusa->verificacao, c.verificacao);
    EXPECT_EQ(recusa->tipo, c.tipo);
    // The whole text is compared, including the trailing space that some messages carry, so a
    // change of wording in the checks has to be repeated in the table.
    EXPECT_EQ(recusa->mensagem, c.mensagem);
    EXPECT_EQ(recusa->foco, c.foco);
    EXPECT_EQ(recusa->pagina, c.pagina);
}

const char* const kRessarcimento = "TabS_Ressarcimento";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Checks, FamiliasDeVerificacao, ::testing::Values(
    CasoRecusa{"InactiveLayoutNamesItsCode", {{"ID_LAYOUT_ETQ_MATERIAL", "2"}}, 1, TipoAviso::Erro,
               "O Layout (2) encontra-se inativo! Por favor, verifique! ", "ID_LAYOUT_ETQ_MATERIAL", ""},
    CasoRecusa{"UnknownSettlementType", {{"CODIGO_BAIXA_DEVOLUCAO", "99"}}, 14, TipoAviso::Informacao,
               "Tipo Baixa Inválido !", "CODIGO_BAIXA_DEVOLUCAO", ""},
    CasoRecusa{"InventoryExitThatEnters", {{"SAIDA_BALANCO", "6"}}, 18, TipoAviso::CaixaAtencao,
               "Tipo de movimentação não permitido! Informe um tipo de movimentação de saída!", "", ""},
    CasoRecusa{"UnknownReturnCategory", {{"SEQUENCIAL_CATEGORIA_DEV", "99"}}, 19, TipoAviso::Atencao,
               "ATENÇÃO! Categoria Saída não localizada. Por favor verifique.", "SEQUENCIAL_CATEGORIA_DEV", ""},
    CasoRecusa{"ReferencedNoteTypeThatIsAPurchase", {{"TIPO_MOV_NOTA_REFERENCIADA", "1"}}, 24, TipoAviso::Erro,
               "É necessário informar um tipo de movimentação que na Espécie incida valor no custo e a \"Operação\" seja de \"Entrada\" !", "", ""},
    CasoRecusa{"MonitoringHoursBelowOne", {{"QTD_HORAS_PROCESSO_COMPRA", "0,5"}}, 31, TipoAviso::Atencao,
               "O campo Qtde. Horas Processo Compra não pode ser menor que 1. Por favor, verifique.", "QTD_HORAS_PROCESSO_COMPRA", ""},
    CasoRecusa{"AttachmentAbove100", {{"TAMANHO_MAXIMO_ANEXO", "100,5"}}, 36, TipoAviso::Atencao,
               "Tamanho do anexo não pode ser maior que 100 Mb!", "TAMANHO_MAXIMO_ANEXO", ""},
    CasoRecusa{"AgentWithoutRow", {{"CODIGO_REPRESENTANTE_TIT", "99"}}, 38, TipoAviso::Erro,
               "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", "", ""},
    CasoRecusa{"ReceivableTitleWithoutCurrency", {{"CODIGO_INDICE_TIT", ""}}, 41, TipoAviso::Erro,
               "Atenção! Ao marcar o campo Gerar Título Receber deve ser preenchido o campo Moeda. Verifique!", "", ""},
    CasoRecusa{"NotificationWithoutTemplate", {{"NOTIF_PROCESSO_LIBERADO", "1"}}, 44, TipoAviso::Atencao,
               "Ao marcar opção de envio de notificação, o auto texto se torna obrigatório!", "ID_AUTO_TEXTO_PROC_LIBERADO", ""},
    CasoRecusa{"DeadlineNotificationWithoutHour", {{"ENVIA_NOTIF_PRAZO_ENTREGA", "1"}, {"ID_AUTO_TEXTO_PRAZO_ENTREGA", "1"}}, 45, TipoAviso::Atencao,
               "Ao marcar opção de envio de \"Enviar Notificação Prazo Entrega\", o Horário Execução torna-se obrigatório!", "HR_EXECUCAO_PRAZO_ENTREGA", ""},
    CasoRecusa{"ReservationDaysBelowZero", {{"GERA_RESERVA_PREVENTIVA", "1"}, {"DIAS_EXECUCAO_RESERVA", "-1"}}, 49, TipoAviso::Atencao,
               "Ao marcar a opção \"Gerar Reserva Materiais para Execução Preventivas\", o campo de Dias para Reservas torna-se obrigatório!", "DIAS_EXECUCAO_RESERVA", ""},
    CasoRecusa{"WorkflowReasonThatReleases", {{"UTILIZA_WORKFLOW_PRODUTOS", "1"}, {"ID_MOTIVO_INATIVAR_INCLUSAO", "3"}}, 54, TipoAviso::Atencao,
               "Atenção! Motivo Bloqueio Inclusão não localizado. Por favor verifique!", "ID_MOTIVO_INATIVAR_INCLUSAO", ""},
    CasoRecusa{"DifalWithoutSupplier", {{"GERAR_TITULO_PAGAR_DIFAL", "1"}}, 61, TipoAviso::Atencao,
               "Atenção! Ao marcar a opção \"Gerar Titulo a Pagar para o Diferencial de Alíquota\", o Fornecedor torna-se obrigatório!", "CODIGO_FORNECEDOR_DIFAL", "TbS_DIFAL"},
    CasoRecusa{"DifalDueNotNextMonth", {{"GERAR_TITULO_PAGAR_DIFAL", "1"}, {"CODIGO_FORNECEDOR_DIFAL", "1"}, {"CODIGO_CONTA_CONTABIL_DIFAL", "21305"}, {"BUSCA_TIPO_IMPOSTO_DIFAL", "P"}, {"VENCIMENTO_PROXIMO_MES_DIFAL", "0"}}, 65, TipoAviso::Atencao,
               "Atenção! Ao marcar a opção \"Gerar Titulo a Pagar para o Diferencial de Alíquota\", o Vencimento no Próximo Mês torna-se obrigatório!", "VENCIMENTO_PROXIMO_MES_DIFAL", "TbS_DIFAL"},
    CasoRecusa{"RefundWithoutLocalCompany", {{"RESSARCIMENTO_AUTOMATICO", "G"}}, 67, TipoAviso::Informacao,
               "É necessário informar a Empresa Local do Ressarcimento!", "CODIGO_EMPRESA_LOCAL", kRessarcimento},
    CasoRecusa{"RefundWithoutTheAgentTheFinancialParametersAskFor", {{"RESSARCIMENTO_AUTOMATICO", "P"}, {"CODIGO_EMPRESA_LOCAL", "1"}, {"CODIGO_ESPECIE_RESSARCIMENTO", "DP"}, {"CONTA_CONTABIL", "11201"}}, 70, TipoAviso::Informacao,
               "É necessário informar o Agente do Ressarcimento!", "CODIGO_REPRESENTANTE_RE", kRessarcimento}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

struct CasoAceito {
    // The counterpart of CasoRecusa for values exactly on a limit. It has no expected answer,
    // because each of its cases must pass.
    const char* nome;
    std::vector<std::pair<const char*, const char*>> campos;
};

// Prints the case by its name, for the same reason as the PrintTo of CasoRecusa.
void PrintTo(const CasoAceito& c, std::ostream* os) {
    *os << c.nome;
}

// The cases sit just inside the limits that the refusals cross: an attachment of 100 passes where
// 100,5 is refused, one hour passes where 0,5 is refused, and zero reservation days pass where -1
// is refused.
class LimitesAceitos : public VerificacoesTest, public ::testing::WithParamInterface<CasoAceito> {};

TEST_P(LimitesAceitos, PassEveryCheck) {
    // Starts from the same row as the refusals, which passes unchanged, so a refusal here can only
    // come from the values of the case.
    Edita(1);
    for (const auto& [campo, valor] : GetParam().campos)
        Set(campo, valor);
    const std::optional<Recusa> recusa = Verifica();
    EXPECT_FALSE(recusa.has_value()) << recusa->verificacao << " " << recusa->mensagem;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Edges, LimitesAceitos, ::testing::Values(
    CasoAceito{"AttachmentOf100", {{"TAMANHO_MAXIMO_ANEXO", "100"}}},
    CasoAceito{"MonitoringHoursOfOne", {{"QTD_HORAS_SOLICITACAO_URGENTE", "1"}, {"QTD_HORAS_SOLICITACAO_NORMAL", "1"}, {"QTD_HORAS_PROCESSO_COMPRA", "1"}, {"QTD_HORAS_REQUISICAO_MATERIAL", "1"}}},
    CasoAceito{"ReservationDaysOfZero", {{"GERA_RESERVA_PREVENTIVA", "1"}, {"DIAS_EXECUCAO_RESERVA", "0"}, {"HR_EXECUCAO_RESERVA", "0,25"}}},
    CasoAceito{"ReferencedNoteTypeThatDoesNotExist", {{"TIPO_MOV_NOTA_REFERENCIADA", "999"}}}),
    [](const auto& info) { return std::string(info.param.nome); });
// clang-format on

TEST_F(VerificacoesTest, CompletesTheFieldsTheRowDerives) {
    Edita(1);
    // With changing forbidden, the advance and the occurrence are both turned on. The columns
    // after them are what these options require, and both defaults are expected to come out as
    // "AD", not "OC".
    Set("PERMITE_ALTERAR_DEV_FINANCEIRA", "0");
    Set("GERA_ADIANTAMENTO_DEVOLUCAO", "1");
    Set("GERAR_OCORRENCIA", "1");
    Set("ID_OCORRENCIA_DEVOLUCAO", "1");
    Set("CODIGO_EMPRESA_LOCAL_ADTO", "1");
    Set("CODIGO_ESPECIE_ADTO", "DP");
    Set("CODIGO_TIPO_BAIXA_ADTO", "3");
    Set("CONTA_CONTABIL_ADTO", "11201");
    // The type decides which figure is carried over: with "D" the value becomes the 7 days, and
    // the 2,5 percent is left aside.
    Set("TIPO_TOLERANCIA_PRAZO_PAGTO", "D");
    Set("DIAS_TOLERANCIA_PRAZO_PAGTO", "7");
    Set("PERC_TOLERANCIA_PRAZO_PAGTO", "2,5");
    // Turning the reimbursement on makes its own fields mandatory, so they are all supplied here.
    // Without the local company, for example, check 67 would refuse the row before anything could
    // be compared.
    Set("RESSARCIMENTO_AUTOMATICO", "G");
    Set("CODIGO_EMPRESA_LOCAL", "1");
    Set("CODIGO_ESPECIE_RESSARCIMENTO", "DP");
    Set("CONTA_CONTABIL", "11201");
    Set("CODIGO_REPRESENTANTE_RE", "1");
    Set("ID_ESPECIE_COBRANCA", "1");
    Set("CODIGO_INDICE", "1");
    Set("CODIGO_SITUACAO", "1");
    // Emptied on purpose, so that the prefix found afterwards can only have been filled in by the
    // checks.
    Set("PREFIXO_DOCUMENTO", "");
    const std::optional<Recusa> recusa = Verifica();
    // Fatal, because the completed columns are worth comparing only for a row that passed.
    ASSERT_FALSE(recusa.has_value()) << recusa->verificacao << " " << recusa->mensagem;
    EXPECT_EQ(lista_.FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").AsString(), "AD");
    EXPECT_EQ(lista_.FieldByName("DEVOLUCAO_MT_PRIMA_DEFAULT").AsString(), "AD");
    EXPECT_EQ(lista_.FieldByName("VALOR_TOLERANCIA_PRAZO_PAGTO").AsString(), "7");
    EXPECT_EQ(lista_.FieldByName("PREFIXO_DOCUMENTO").AsString(), "RESSARCIMENTO /");
    // The test sets no category, so this description belongs to the category the row already has.
    EXPECT_EQ(lista_.FieldByName("DESCRICAO_CATEGORIA_DEV").AsString(), "Devolução de compra");
}

}  // namespace
