// The tab "Ressarcimento" of the parameter editor: the generation mode with the defaults it
// proposes, the title's code fields, and the bank with its current account, which only a
// charge species of bank collection ("CO") enables.
#include "data/query.h"
#include "materials/campo_parametro.h"
#include "materials/contas_parametros.h"
#include "materials/parametro_materiais_registro.h"
#include "materials/parametros_materiais_detalhe.h"
#include "rtl/exceptions.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace materials {

namespace {

constexpr const char* kPrefixoRessarcimento = "RESSARCIMENTO / ";
constexpr double kDiasVencimentoRessarcimento = 20;

const std::vector<std::string> kContaCorrente = {
    "SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CONTA_CORRENTE", "DESCRICAO_CONTA_CORRENTE"};

bool MesmoCodigo(const data::Variant& a, const data::Variant& b) {
    return !a.IsNull() && !b.IsNull() && a.ToDouble() == b.ToDouble();
}

}  // namespace

void TF_Parametros_Materiais_Detalhe::DeclaraCamposRessarcimento() {
    const auto fixo = [](const char* sql) { return [sql] { return std::string(sql); }; };
    const auto empresa = [this] { return MainTable->FieldByName("CODIGO_EMPRESA").Value(); };
    const auto limpaBanco = [this] {
        for (const char* coluna : {"CODIGO_BANCO", "DESCRICAO_BANCO"})
            DefineSeEmEdicao(*MainTable, coluna, data::Variant::Null());
        for (const std::string& coluna : kContaCorrente)
            DefineSeEmEdicao(*MainTable, coluna, data::Variant::Null());
    };
    const auto aplicaEspecie = [this, limpaBanco] {
        const bool cobranca =
            rtl::Trim(MainTable->FieldByName("TIPO_ESPECIE_COBRANCA").AsString()) == "CO";
        HabilitaBancoRessarcimento(cobranca);
        if (!cobranca)
            limpaBanco();
    };
    const auto contaCorrentePesquisa = [this] {
        const data::Variant banco = MainTable->FieldByName("CODIGO_BANCO").Value();
        const bool doBanco = !banco.IsNull() && banco.ToDouble() != 0;
        return "SELECT C.NOME \"Descrição\", C.NUMERO_CONTA \"Conta\", B.NOME \"Banco\", "
               "A.NUMERO_AGENCIA \"Agência\", C.SEQUENCIAL_CONTA_CORRENTE \"ID\" FROM "
               "ZEVRA_FIN.CONTA_CORRENTE C JOIN ZEVRA_FIN.AGENCIA A ON A.ID_AGENCIA = C.ID_AGENCIA "
               "JOIN ZEVRA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO" +
               (doBanco ? " WHERE A.CODIGO_BANCO = " + NumeroSql(banco) : std::string()) +
               " ORDER BY C.NOME";
    };

    std::vector<CampoParametro> campos = {
        {.edit = Edt_CodigoEmpresaLocal,
         .botao = Sp_EmpresaLocal,
         .pesquisa = fixo("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM "
                          "ZEVRA_FIS.EMPRESA"),
         .leitura = fixo("SELECT RAZAO_SOCIAL DESCRICAO_EMPRESA_LOCAL FROM ZEVRA_FIS.EMPRESA "
                         "WHERE CODIGO_EMPRESA = :CODIGO"),
         .colunas = {"DESCRICAO_EMPRESA_LOCAL"},
         .mensagem = "Empresa Local informada não cadastrada!"},
        {.edit = Edt_SequencialEspecieTitulo,
         .botao = Spb_EspecieTitulo,
         .pesquisa = fixo("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM "
                          "ZEVRA_FIN.ESPECIE_TITULO"),
         .leitura = fixo("SELECT DESCRICAO DESCRICAO_ESPECIE_RESSARC, SEQUENCIAL_ESPECIE_TITULO "
                         "FROM ZEVRA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = TRIM(:CODIGO)"),
         .colunas = {"DESCRICAO_ESPECIE_RESSARC", "SEQUENCIAL_ESPECIE_TITULO"},
         .mensagem = "Espécie informada não cadastrada!"},
        {.edit = Edt_CodigoContaContabil,
         .botao = Spb_ContaContabil,
         .pesquisa =
             [empresa] {
                 return "SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta\" FROM "
                        "ZEVRA_GER.EMPENHO E JOIN ZEVRA_GER.GRUPO_EMPENHO G ON "
                        "G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO JOIN "
                        "ZEVRA_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO WHERE E.ATIVO = "
                        "1 "
                        "AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('R', 'I') AND C.ATIVA = "
                        "1 "
                        "AND " +
                        rtl::StringReplace(
                            std::string(kContaUltimoNivel) + " AND " + kContaDaEmpresa, ":EMPRESA",
                            NumeroSql(empresa()), {rtl::rfReplaceAll}) +
                        " ORDER BY C.CLASSIFICACAO";
             },
         .leitura =
             [] {
                 return "SELECT C.DESCRICAO DESCRICAO_CONTA_CONTABIL, C.CODIGO_CONTA_CONTABIL, "
                        "C.ATIVA, "
                        "ZEVRA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) "
                        "POSSUI_FILHOS FROM ZEVRA_FIS.CONTA_CONTABIL C JOIN ZEVRA_GER.EMPENHO E ON "
                        "E.CODIGO_EMPENHO = C.CONTA WHERE C.CONTA = :CODIGO AND " +
                        std::string(kContaDaEmpresa);
             },
         .colunas = {"DESCRICAO_CONTA_CONTABIL", "CODIGO_CONTA_CONTABIL"},
         .mensagem = "Conta Contábil informada não cadastrada!",
         .confere =
             [this](data::TDataSet& lido) {
                 if (lido.FieldByName("POSSUI_FILHOS").AsFloat() != 0)
                     RecusaComAviso("Não pode haver lançamentos para conta " +
                                    Edt_CodigoContaContabil->Text() +
                                    " porque ela não é do Ultimo Nível");
                 if (lido.FieldByName("ATIVA").AsFloat() != 1)
                     RecusaComAviso("Conta Contábil Desativada!!");
             },
         .prepara = [empresa](data::TQuery& q) { q.ParamByName("EMPRESA").SetValue(empresa()); }},
        {.edit = Edt_IdEspecieCobranca,
         .botao = Spb_EspecieCobranca,
         .pesquisa = [] { return PesquisaEspeciesCobranca(kDescricaoPrimeiro); },
         .leitura = fixo("SELECT DESCRICAO DESCRICAO_ESPECIE_COBRANCA, TIPO TIPO_ESPECIE_COBRANCA "
                         "FROM ZEVRA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :CODIGO"),
         .colunas = {"DESCRICAO_ESPECIE_COBRANCA", "TIPO_ESPECIE_COBRANCA"},
         .mensagem = "Espécie Cobrança informada não cadastrada!",
         .aoPreencher = aplicaEspecie,
         .aoLimpar = aplicaEspecie},
        {.edit = Edt_Moeda,
         .botao = Spb_Moeda,
         .pesquisa = fixo("SELECT DESCRICAO \"Descrição\", CODIGO_INDICE \"Código\", TIPO \"Tipo\" "
                          "FROM ZEVRA_FIN.INDICE ORDER BY CODIGO_INDICE"),
         .leitura = fixo("SELECT DESCRICAO DESCRICAO_MOEDA FROM ZEVRA_FIN.INDICE WHERE "
                         "CODIGO_INDICE = :CODIGO"),
         .colunas = {"DESCRICAO_MOEDA"},
         .mensagem = "Moeda informada não cadastrada!"},
        // The number within the chosen bank; of several with it, the one the lookup chose.
        {.edit = Edt_SequencialContaCorrente,
         .botao = Spb_ContaCorrente,
         .pesquisa = contaCorrentePesquisa,
         .resultado = 5,
         .leitura = fixo("SELECT C.NOME DESCRICAO_CONTA_CORRENTE, C.SEQUENCIAL_CONTA_CORRENTE "
                         "FROM ZEVRA_FIN.CONTA_CORRENTE C JOIN ZEVRA_FIN.AGENCIA A ON "
                         "A.ID_AGENCIA = C.ID_AGENCIA WHERE C.NUMERO_CONTA = :CODIGO AND "
                         "(NVL(:BANCO, 0) = 0 OR A.CODIGO_BANCO = :BANCO) ORDER BY CASE WHEN "
                         "C.SEQUENCIAL_CONTA_CORRENTE = :ATUAL THEN 0 ELSE 1 END, "
                         "C.SEQUENCIAL_CONTA_CORRENTE"),
         .colunas = {"DESCRICAO_CONTA_CORRENTE", "SEQUENCIAL_CONTA_CORRENTE"},
         .mensagem = "Conta Corrente informada não cadastrada!",
         .prepara =
             [this](data::TQuery& q) {
                 q.ParamByName("BANCO").SetValue(MainTable->FieldByName("CODIGO_BANCO").Value());
                 q.ParamByName("ATUAL").SetValue(
                     MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").Value());
             }},
        {.edit = Edt_CodigoBanco,
         .botao = Spb_Banco,
         .pesquisa = fixo("SELECT NOME \"Descrição\", CODIGO_BANCO \"Código\" FROM "
                          "ZEVRA_FIN.BANCO ORDER BY CODIGO_BANCO"),
         .leitura =
             fixo("SELECT B.NOME DESCRICAO_BANCO, B.CODIGO_BANCO, C.SEQUENCIAL_CONTA_CORRENTE, "
                  "C.NUMERO_CONTA NUMERO_CONTA_CORRENTE, C.NOME DESCRICAO_CONTA_CORRENTE "
                  "FROM ZEVRA_FIN.BANCO B LEFT JOIN ZEVRA_FIN.CONTA_CORRENTE C ON "
                  "C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE WHERE "
                  "B.CODIGO_BANCO = :CODIGO"),
         .colunas = {"DESCRICAO_BANCO"},
         .esvazia = kContaCorrente,
         .mensagem = "Banco informado não cadastrado!",
         .confere =
             [this](data::TDataSet& lido) {
                 const data::Variant banco = lido.FieldByName("CODIGO_BANCO").Value();
                 if (MesmoCodigo(banco, bancoVerificado_))
                     return;
                 for (const std::string& coluna : kContaCorrente)
                     DefineSeEmEdicao(*MainTable, coluna, lido.FieldByName(coluna).Value());
                 bancoVerificado_ = banco;
             },
         .aoLimpar = [this] { bancoVerificado_ = data::Variant::Null(); }},
        {.edit = Edt_AgenteRessarcimento,
         .botao = SpB_AgenteRessarcimento,
         .pesquisa = [] { return PesquisaAgentes("Razão Social"); },
         .leitura = [] { return LeituraAgente("RAZAO_SOCIAL_AGE_RESSARCIMENTO"); },
         .colunas = {"RAZAO_SOCIAL_AGE_RESSARCIMENTO"},
         .mensagem = "ATENÇÃO! Agente não encontrado. Por favor verifique.!",
         .confere =
             [](data::TDataSet& lido) { ConfereAgenteAtivo(lido, kAgenteInativoRessarcimento); }},
        {.edit = Edit_SituacaoCliente,
         .botao = Spb_SituacaoCliente,
         .pesquisa = fixo("SELECT DESCRICAO \"Descrição\", CODIGO_SITUACAO \"Código\" FROM "
                          "ZEVRA_FIN.SITUACAO_CLIENTE"),
         .colunaBusca = 1,
         .leitura = fixo("SELECT DESCRICAO DESCRICAO_SITUACAO_CLIENTE, SEQUENCIAL_SITUACAO_CLIENTE "
                         "SEQUENCIAL_SITUACAO_CLIENTE_RE FROM ZEVRA_FIN.SITUACAO_CLIENTE WHERE "
                         "CODIGO_SITUACAO = :CODIGO"),
         .colunas = {"DESCRICAO_SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE_RE"},
         .mensagem = "Situação Cliente não localizada, ou não cadastrada no Valtrino. !"},
    };
    // The tab's lookups search by their code column ("Iniciado") and return it; an unknown code
    // is an error that gives the focus back without refusing the exit, but for the agent and the
    // customer situation, whose own lookups and warnings refuse it.
    for (CampoParametro& campo : campos) {
        const bool agente = campo.edit == Edt_AgenteRessarcimento;
        const bool situacao = campo.edit == Edit_SituacaoCliente;
        if (!agente) {
            campo.operador = 1;
            if (campo.resultado == 1)
                campo.resultado = 2;
            if (!situacao)
                campo.colunaBusca = 2;
        }
        campo.recusaSaida = agente || situacao;
        if (!campo.recusaSaida)
            campo.tipo = ui::TMsgDlgType::mtError;
        campos_.push_back(DeclaraCampo(std::move(campo)));
    }

    // The lookup gives the account's identifier: it and its number go to the row before the
    // check, so that the account chosen is the one kept.
    framework::CampoCodigo* contaCorrente = campos_[campos_.size() - 4].get();
    Spb_ContaCorrente->OnClick = [this, contaCorrente, contaCorrentePesquisa](ui::TObject*) {
        if (!Spb_ContaCorrente->Enabled())
            return;
        if (Edt_SequencialContaCorrente->CanFocus())
            Edt_SequencialContaCorrente->SetFocus();
        const data::Variant id = framework::NaPesquisaGlobal5(
            [contaCorrentePesquisa] { return contaCorrentePesquisa(); }, 5, 2, 1)();
        if (id.IsNull())
            return;
        if (!EmEdicao(*MainTable))
            MainTable->Edit();
        DefineColunaDerivada(MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE"), id);
        MainTable->FieldByName("NUMERO_CONTA_CORRENTE")
            .SetValue(shell::BuscaValor("ZEVRA_FIN.CONTA_CORRENTE", "NUMERO_CONTA",
                                        "SEQUENCIAL_CONTA_CORRENTE", "", id));
        contaCorrente->Verificar();
    };
}

void TF_Parametros_Materiais_Detalhe::AplicaRegrasAdiantamentoRessarcimento() {
    AplicaRegrasAdiantamentoCompras();
    bancoVerificado_ = MainTable->FieldByName("CODIGO_BANCO").Value();
    HabilitaRessarcimento(
        rtl::Trim(MainTable->FieldByName("RESSARCIMENTO_AUTOMATICO").AsString()) != "N");
}

void TF_Parametros_Materiais_Detalhe::HabilitaRessarcimento(bool ligado) {
    Habilita(*Edt_CodigoEmpresaLocal, ligado);
    const bool segue = Edt_CodigoEmpresaLocal->Enabled();
    for (ui::TWinControl* controle : std::initializer_list<ui::TWinControl*>{
             Edt_SequencialEspecieTitulo, Edt_CodigoContaContabil, Edt_AgenteRessarcimento,
             Edt_IdEspecieCobranca, Edt_Moeda, Edt_PrefixoDocumento, SpE_DiaVencimento,
             Ckb_VencimentoProximoMes, Edit_SituacaoCliente})
        Habilita(*controle, segue);
    for (ui::TSpeedButton* botao :
         {Sp_EmpresaLocal, Spb_EspecieTitulo, Spb_ContaContabil, SpB_AgenteRessarcimento,
          Spb_EspecieCobranca, Spb_Moeda, Spb_SituacaoCliente})
        Habilita(*botao, segue);
    HabilitaBancoRessarcimento(
        ligado && rtl::Trim(MainTable->FieldByName("TIPO_ESPECIE_COBRANCA").AsString()) == "CO");
}

void TF_Parametros_Materiais_Detalhe::HabilitaBancoRessarcimento(bool ligado) {
    Habilita(*Edt_CodigoBanco, ligado);
    Habilita(*Edt_SequencialContaCorrente, ligado);
    Habilita(*Spb_Banco, ligado);
    Habilita(*Spb_ContaCorrente, ligado);
}

void TF_Parametros_Materiais_Detalhe::RdG_RessarcimentoAutomaticoClick(ui::TObject*) {
    if (MainTable == nullptr || NO_Update)
        return;
    const bool gera = RdG_RessarcimentoAutomatico->ItemIndex() > 0;  // not "Não Gerar"
    HabilitaRessarcimento(gera);
    if (!gera)
        return;
    data::TDataSet& registro = *MainTable;
    if (!EmEdicao(registro))
        registro.Edit();
    if (rtl::Trim(registro.FieldByName("PREFIXO_DOCUMENTO").AsString()).empty())
        registro.FieldByName("PREFIXO_DOCUMENTO").SetAsString(kPrefixoRessarcimento);
    if (registro.FieldByName("DIAS_VENCIMENTO").AsFloat() == 0)
        registro.FieldByName("DIAS_VENCIMENTO").SetAsFloat(kDiasVencimentoRessarcimento);
    registro.FieldByName("VENCIMENTO_PROXIMO_MES").SetAsFloat(1);
}

}  // namespace materials
