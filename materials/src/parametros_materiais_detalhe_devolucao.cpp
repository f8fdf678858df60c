// The tab "Devolução" of the parameter editor: the code fields of the return's document and of
// each financial option, the options with their defaults and the enabling of their groups.
#include "materials/campo_parametro.h"
#include "materials/contas_parametros.h"
#include "materials/parametro_materiais_registro.h"
#include "materials/parametros_materiais_detalhe.h"
#include "rtl/exceptions.h"
#include "shell/clausula_in.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace materials {

namespace {

constexpr int kChaveOpcoes = 10;

data::Variant Padrao(const std::optional<std::string>& codigo) {
    return codigo ? data::Variant(*codigo) : data::Variant::Null();
}

std::optional<std::string> Codigo(const data::Variant& valor) {
    if (valor.IsNull() || valor.ToString().empty())
        return std::nullopt;
    return valor.ToString();
}

}  // namespace

void TF_Parametros_Materiais_Detalhe::Habilita(ui::TWinControl& controle, bool ligado) {
    const bool habilitado = ligado && !NO_Update;
    controle.SetEnabled(habilitado);
    const bool caixa = dynamic_cast<ui::TCustomCheckBox*>(&controle) != nullptr ||
                       dynamic_cast<ui::TCustomRadioGroup*>(&controle) != nullptr;
    if (!caixa)
        controle.SetColor(habilitado ? ui::clWindow : ui::clBtnFace);
}

void TF_Parametros_Materiais_Detalhe::Habilita(ui::TSpeedButton& botao, bool ligado) {
    botao.SetEnabled(ligado && !NO_Update);
}

void TF_Parametros_Materiais_Detalhe::DeclaraCamposDevolucao() {
    const auto fixo = [](const char* sql) { return [sql] { return std::string(sql); }; };
    const auto empresa = [this] { return MainTable->FieldByName("CODIGO_EMPRESA").Value(); };
    const auto agente = [](ui::TDBEdit* edit, ui::TSpeedButton* botao, const char* nome,
                           const char* coluna) {
        return CampoParametro{
            .edit = edit,
            .botao = botao,
            .pesquisa = [nome] { return PesquisaAgentes(nome); },
            .leitura = [coluna] { return LeituraAgente(coluna); },
            .colunas = {coluna},
            .mensagem = "ATENÇÃO! Agente não encontrado. Por favor verifique.",
            .confere =
                [](data::TDataSet& lido) { ConfereAgenteAtivo(lido, kAgenteInativoDevolucao); }};
    };
    const auto conta = [this, empresa](ui::TDBEdit* edit, ui::TSpeedButton* botao,
                                       const char* descricao, const char* codigo) {
        return CampoParametro{
            .edit = edit,
            .botao = botao,
            .pesquisa = [empresa] { return PesquisaContasDevolucao(empresa()); },
            .leitura = [descricao, codigo] { return LeituraContaDevolucao(descricao, codigo); },
            .colunas = {descricao, codigo},
            .mensagem = "ATENÇÃO! Conta Contabil não encontrada. Por favor verifique.",
            .prepara =
                [empresa](data::TQuery& q) { q.ParamByName("EMPRESA").SetValue(empresa()); }};
    };
    const auto empresaLocal = [](ui::TDBEdit* edit, ui::TSpeedButton* botao, const char* coluna) {
        return CampoParametro{
            .edit = edit,
            .botao = botao,
            .pesquisa = [] { return std::string(kPesquisaEmpresas); },
            .leitura =
                [coluna] {
                    return "SELECT RAZAO_SOCIAL " + std::string(coluna) +
                           " FROM ZEVRA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO";
                },
            .colunas = {coluna},
            .mensagem = "ATENÇÃO! Empresa Local não encontrada. Por favor verifique."};
    };
    const auto especieTitulo = [](ui::TDBEdit* edit, ui::TSpeedButton* botao, const char* descricao,
                                  const char* sequencial) {
        return CampoParametro{
            .edit = edit,
            .botao = botao,
            .pesquisa =
                [] {
                    return std::string(
                        "SELECT CODIGO_ESPECIE \"Código\", DESCRICAO \"Descrição\" FROM "
                        "ZEVRA_FIN.ESPECIE_TITULO ORDER BY DESCRICAO");
                },
            .leitura =
                [descricao, sequencial] {
                    return "SELECT DESCRICAO " + std::string(descricao) +
                           ", SEQUENCIAL_ESPECIE_TITULO " + sequencial +
                           " FROM ZEVRA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = TRIM(:CODIGO)";
                },
            .colunas = {descricao, sequencial},
            .mensagem = "ATENÇÃO! Espécie Título não encontrada. Por favor verifique."};
    };
    const auto especieCobranca = [](ui::TDBEdit* edit, ui::TSpeedButton* botao, const char* coluna,
                                    const char* mensagem) {
        return CampoParametro{
            .edit = edit,
            .botao = botao,
            .pesquisa = [] { return PesquisaEspeciesCobranca(kCodigoPrimeiro); },
            .leitura =
                [coluna] {
                    return "SELECT DESCRICAO " + std::string(coluna) +
                           " FROM ZEVRA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :CODIGO";
                },
            .colunas = {coluna},
            .mensagem = mensagem};
    };

    std::vector<CampoParametro> campos = {
        {.edit = edtCategoriaSaida,
         .botao = btnCategoriaSaida,
         .pesquisa = fixo("SELECT SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\" "
                          "FROM ZEVRA_VEN.CATEGORIA_PEDIDO WHERE ATIVO = 1 AND OPERACAO = 'D' "
                          "ORDER BY CATEGORIA_DEFAULT DESC"),
         .leitura = fixo("SELECT DESCRICAO DESCRICAO_CATEGORIA_DEV FROM ZEVRA_VEN.CATEGORIA_PEDIDO "
                         "WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CODIGO"),
         .colunas = {"DESCRICAO_CATEGORIA_DEV"},
         .mensagem = "ATENÇÃO! Categoria Saída não encontrada. Por favor verifique.",
         .emQualquerEstado = true},
        {.edit = edtTabelaPreco,
         .botao = btnTabelaPreco,
         .pesquisa = fixo("SELECT NUMERO_TABELA \"Número\", DESCRICAO \"Descrição\" FROM "
                          "ZEVRA_VEN.TABELA_PRECO WHERE CANCELADA = 0"),
         .leitura = fixo("SELECT DESCRICAO DESC_TABELA_DEV FROM ZEVRA_VEN.TABELA_PRECO WHERE "
                         "NUMERO_TABELA = :CODIGO"),
         .colunas = {"DESC_TABELA_DEV"},
         .mensagem = "ATENÇÃO! Tabela Preço não encontrado. Por favor verifique.",
         .emQualquerEstado = true},
        {.edit = edtCondicaoPagamento,
         .botao = btnCondicaoPagamento,
         .pesquisa = fixo("SELECT CODIGO_CONDICAO_PAGAMENTO \"Código\", DESCRICAO \"Descrição\" "
                          "FROM ZEVRA_VEN.CONDICAO_PAGAMENTO ORDER BY DESCRICAO"),
         .leitura = fixo("SELECT DESCRICAO DESC_CONDICAO_PAGTO_DEV FROM "
                         "ZEVRA_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO"),
         .colunas = {"DESC_CONDICAO_PAGTO_DEV"},
         .mensagem = "ATENÇÃO! Condição Pagamento não encontrado. Por favor verifique.",
         .emQualquerEstado = true},
        // No message: the save refuses a missing or unknown settlement type.
        {.edit = edtTipoBaixa,
         .botao = btnTipoBaixa,
         .pesquisa = fixo("SELECT CODIGO_TIPO_BAIXA \"Código\", DESCRICAO \"Descrição\" FROM "
                          "ZEVRA_FIN.TIPO_BAIXA"),
         .leitura = fixo("SELECT MAX(DESCRICAO) TIPO_BAIXA FROM ZEVRA_FIN.TIPO_BAIXA WHERE "
                         "CODIGO_TIPO_BAIXA = :CODIGO"),
         .colunas = {"TIPO_BAIXA"}},
        {.edit = edtMoeda,
         .botao = btnMoeda,
         .pesquisa = fixo("SELECT CODIGO_INDICE \"Código\", DESCRICAO \"Descrição\" FROM "
                          "ZEVRA_FIN.INDICE ORDER BY CODIGO_INDICE"),
         .leitura = fixo("SELECT DESCRICAO DESC_MOEDA_TIT FROM ZEVRA_FIN.INDICE WHERE "
                         "CODIGO_INDICE = :CODIGO"),
         .colunas = {"DESC_MOEDA_TIT"},
         .mensagem = "ATENÇÃO! Moeda não encontrada. Por favor verifique."},
        {.edit = edtTipoBaixaAdto,
         .botao = btnTipoBaixaAdto,
         .pesquisa = fixo("SELECT CODIGO_TIPO_BAIXA \"Código\", DESCRICAO \"Descrição\" FROM "
                          "ZEVRA_FIN.TIPO_BAIXA WHERE TIPO = 'N' ORDER BY CODIGO_TIPO_BAIXA"),
         .leitura = fixo("SELECT DESCRICAO DESC_TIPO_BAIXA_ADTO FROM ZEVRA_FIN.TIPO_BAIXA WHERE "
                         "CODIGO_TIPO_BAIXA = :CODIGO AND TIPO = 'N'"),
         .colunas = {"DESC_TIPO_BAIXA_ADTO"},
         .mensagem = "ATENÇÃO! Tipo Baixa não encontrada. Por favor verifique."},
        {.edit = edtObjetoCustoAdto,
         .botao = btnObjetoCustoAdto,
         .pesquisa = fixo("SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM "
                          "ZEVRA_GER.OBJETO_CUSTO WHERE ATIVO = 1 ORDER BY DESCRICAO"),
         .leitura = fixo("SELECT DESCRICAO DESC_OBJTO_CUSTO_ADTO FROM ZEVRA_GER.OBJETO_CUSTO "
                         "WHERE CODIGO_OBJETO_CUSTO = :CODIGO AND ATIVO = 1"),
         .colunas = {"DESC_OBJTO_CUSTO_ADTO"},
         .mensagem = "ATENÇÃO! Objeto Custo não encontrado. Por favor verifique."},
        {.edit = edtOcorrencia,
         .botao = btnOcorrencia,
         .pesquisa = fixo("SELECT ID_OCORRENCIA_PAGAR \"Código\", DESCRICAO \"Descrição\" FROM "
                          "ZEVRA_FIN.OCORRENCIA_PAGAR WHERE TIPO_MODIFICACAO = 'A' ORDER BY "
                          "DESCRICAO"),
         .leitura = fixo("SELECT DESCRICAO DESCRICAO_OCORRENCIA_DEVOLUCAO FROM "
                         "ZEVRA_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :CODIGO AND "
                         "TIPO_MODIFICACAO = 'A'"),
         .colunas = {"DESCRICAO_OCORRENCIA_DEVOLUCAO"},
         .mensagem = "ATENÇÃO! Ocorrência não encontrada. Por favor verifique."},
        empresaLocal(edtEmpresaLocal, btnEmpresaLocal, "EMPRESA_LOCAL_TIT"),
        empresaLocal(edtEmpresaLocalAdto, btnEmpresaLocalAdto, "DESC_EMPRESA_LOCAL_ADTO"),
        especieTitulo(edtEspecieTitulo, btnEspecieTitulo, "DESC_ESPECIE_TITULO_TIT",
                      "SEQUENCIAL_ESPECIE_TITULO_TIT"),
        especieTitulo(edtEspecieTituloAdto, btnEspecieTituloAdto, "DESC_ESPECIE_ADTO",
                      "SEQUENCIAL_ESPECIE_TITULO_ADTO"),
        especieCobranca(edtEspecieCobrancaTit, btnEspecieCobrancaTit, "DESC_ESPECIE_COBRANCA_TIT",
                        "ATENÇÃO! Espécie Cobrança não encontrada. Por favor verifique."),
        agente(edtAgenteTitulo, btnAgenteTit, "Razão Social", "DESC_REPRESENTANTE_TIT"),
        conta(edtContaContabil, btnContaContabil, "DESC_CONTA_CONTABIL_TIT",
              "CODIGO_CONTA_CONTABIL_TIT"),
    };
    CampoParametro agenteDocumento =
        agente(edtAgente, btnAgente, "Nome Fantasia", "RAZAO_SOCIAL_AGENTE");
    agenteDocumento.emQualquerEstado = true;
    campos.push_back(agenteDocumento);
    CampoParametro cobrancaDocumento =
        especieCobranca(edtEspecieCobranca, btnEspecieCobranca, "DESC_ESPECIE_COBRANCA_DEV",
                        "ATENÇÃO! Espécie Cobrança não encontrado. Por favor verifique.");
    cobrancaDocumento.emQualquerEstado = true;
    campos.push_back(cobrancaDocumento);
    CampoParametro contaAdto = conta(edtContaContabilAdto, btnContaContabilAdto,
                                     "DESC_CONTA_CONTABIL_ADTO", "CODIGO_CONTA_CONTABIL_ADTO");
    contaAdto.aoPreencher = [this] {
        AplicaObjetoCustoContaAdto(MainTable->FieldByName("CODIGO_CONTA_CONTABIL_ADTO").Value());
    };
    campos.push_back(contaAdto);
    for (CampoParametro& campo : campos)
        campos_.push_back(DeclaraCampo(std::move(campo)));
}

void TF_Parametros_Materiais_Detalhe::AplicaRegrasDevolucao() {
    const auto ligado = [this](const char* coluna) {
        return MainTable->FieldByName(coluna).AsFloat() == 1;
    };
    HabilitaAdiantamentoDevolucao(ligado("GERA_ADIANTAMENTO_DEVOLUCAO"));
    HabilitaTituloReceberDevolucao(ligado("GERAR_TITULO_RECEBER"));
    HabilitaTipoBaixaDevolucao(ligado("ABATIMENTO_TITULO_DEVOLUCAO"));
    HabilitaOcorrenciaDevolucao(ligado("GERAR_OCORRENCIA"));
    AtualizaOpcoesDevolucaoFinanceira(
        MainTable->FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").Value(),
        MainTable->FieldByName("DEVOLUCAO_MT_PRIMA_DEFAULT").Value());
}

ui::TDBCheckBox& TF_Parametros_Materiais_Detalhe::CaixaDaOpcao(OpcaoDevolucao opcao) const {
    switch (opcao) {
        case OpcaoDevolucao::Abatimento:
            return *ckUtilizaAbatimentotTitulo;
        case OpcaoDevolucao::TituloReceber:
            return *chkGerarTituloReceber;
        case OpcaoDevolucao::Adiantamento:
            return *ckbGerarAdiantamentoDevolucao;
        default:
            return *ckbGeraOcorrencia;
    }
}

EstadoDevolucao TF_Parametros_Materiais_Detalhe::EstadoDaDevolucao() const {
    EstadoDevolucao estado;
    for (OpcaoDevolucao opcao : kOpcoesDevolucao)
        estado.Marca(opcao, CaixaDaOpcao(opcao).Checked());
    estado.permiteAlterar = ckbPermiteAlterarDevFinanceira->Checked();
    estado.padraoSuprimento = Codigo(cmbDevolucaoFinanceiraDefault->KeyValue());
    estado.padraoMateriaPrima = Codigo(cmbDevolucaoFinanceiraDefaultMP->KeyValue());
    return estado;
}

void TF_Parametros_Materiais_Detalhe::AtualizaOpcoesDevolucaoFinanceira(
    const data::Variant& padraoSuprimento, const data::Variant& padraoMateriaPrima) {
    EstadoDevolucao estado = EstadoDaDevolucao();
    shell::LimpaClausulaIn(kChaveOpcoes);
    for (const std::string& codigo : estado.CodigosOferecidos())
        shell::InsereClausulaIn(kChaveOpcoes, codigo);
    const auto mostra = [](data::TQuery& opcoes, ui::TDBLookupComboBox& combo,
                           const data::Variant& padrao) {
        opcoes.Close();
        opcoes.Open();
        const bool oferecido = !padrao.IsNull() && opcoes.Locate("CODIGO", {padrao});
        combo.SetKeyValue(oferecido ? padrao : data::Variant::Null());
    };
    mostra(*Q_DevolucaoFinanceiraDefault, *cmbDevolucaoFinanceiraDefault, padraoSuprimento);
    mostra(*Q_DevolucaoFinanceiraDefaultMP, *cmbDevolucaoFinanceiraDefaultMP, padraoMateriaPrima);
    for (ui::TDBLookupComboBox* combo :
         {cmbDevolucaoFinanceiraDefault, cmbDevolucaoFinanceiraDefaultMP}) {
        combo->SetReadOnly(!estado.permiteAlterar || NO_Update);
        combo->SetColor(estado.permiteAlterar && !NO_Update ? ui::clWindow : ui::clBtnFace);
    }
    data::TDataSet& registro = *MainTable;
    if (!EmEdicao(registro))
        return;
    const auto texto = [](const data::Variant& v) {
        return v.IsNull() ? data::Variant::Null() : data::Variant(v.ToString());
    };
    registro.FieldByName("DEVOLUCAO_FINANCEIRA_DEFAULT").SetValue(texto(padraoSuprimento));
    registro.FieldByName("DEVOLUCAO_MT_PRIMA_DEFAULT").SetValue(texto(padraoMateriaPrima));
}

void TF_Parametros_Materiais_Detalhe::CliqueOpcao(OpcaoDevolucao opcao) {
    if (!Showing() || aplicandoDevolucao_ || MainTable == nullptr || NO_Update)
        return;
    ui::TDBCheckBox& caixa = CaixaDaOpcao(opcao);
    const bool marcada = caixa.Checked();
    EstadoDevolucao antes = EstadoDaDevolucao();
    antes.Marca(opcao, !marcada);
    data::TDataSet& registro = *MainTable;
    if (opcao == OpcaoDevolucao::Abatimento || opcao == OpcaoDevolucao::TituloReceber) {
        for (OpcaoDevolucao escrita : {OpcaoDevolucao::Abatimento, OpcaoDevolucao::TituloReceber})
            DefineSeEmEdicao(registro, ColunaDaOpcao(escrita),
                             CaixaDaOpcao(escrita).Checked() ? 1.0 : 0.0);
    }
    const ResultadoClique resultado = CliqueOpcaoDevolucao(antes, opcao, marcada);
    if (resultado.recusa) {
        ui::MessageDlg(*resultado.recusa, ui::TMsgDlgType::mtError, ui::mbOK);
        aplicandoDevolucao_ = true;
        caixa.SetChecked(false);
        DefineSeEmEdicao(registro, ColunaDaOpcao(opcao), 0.0);
        aplicandoDevolucao_ = false;
        rtl::Abort();
    }
    AtualizaOpcoesDevolucaoFinanceira(Padrao(resultado.estado.padraoSuprimento),
                                      Padrao(resultado.estado.padraoMateriaPrima));
    HabilitaGrupoDevolucao(opcao, marcada);
}

void TF_Parametros_Materiais_Detalhe::ckUtilizaAbatimentotTituloClick(ui::TObject*) {
    CliqueOpcao(OpcaoDevolucao::Abatimento);
}

void TF_Parametros_Materiais_Detalhe::chkGerarTituloReceberClick(ui::TObject*) {
    CliqueOpcao(OpcaoDevolucao::TituloReceber);
}

void TF_Parametros_Materiais_Detalhe::ckbGerarAdiantamentoDevolucaoClick(ui::TObject*) {
    CliqueOpcao(OpcaoDevolucao::Adiantamento);
}

void TF_Parametros_Materiais_Detalhe::ckbGeraOcorrenciaClick(ui::TObject*) {
    CliqueOpcao(OpcaoDevolucao::Ocorrencia);
}

void TF_Parametros_Materiais_Detalhe::ckbPermiteAlterarDevFinanceiraClick(ui::TObject*) {
    AplicaPermiteAlterarDevFinanceira();
}

void TF_Parametros_Materiais_Detalhe::AplicaPermiteAlterarDevFinanceira() {
    if (!Showing() || MainTable == nullptr || !EmEdicao(*MainTable) || NO_Update)
        return;
    const bool permite = ckbPermiteAlterarDevFinanceira->Checked();
    const EstadoDevolucao estado = AplicaPermiteAlterar(EstadoDaDevolucao(), permite);
    aplicandoDevolucao_ = true;
    try {
        for (OpcaoDevolucao opcao : kOpcoesDevolucao) {
            DefineSeEmEdicao(*MainTable, ColunaDaOpcao(opcao), estado.Marcada(opcao) ? 1.0 : 0.0);
            CaixaDaOpcao(opcao).SetChecked(estado.Marcada(opcao));
        }
    } catch (...) {
        aplicandoDevolucao_ = false;
        throw;
    }
    aplicandoDevolucao_ = false;
    for (OpcaoDevolucao opcao :
         {OpcaoDevolucao::Adiantamento, OpcaoDevolucao::TituloReceber, OpcaoDevolucao::Abatimento})
        HabilitaGrupoDevolucao(opcao, permite);
    AtualizaOpcoesDevolucaoFinanceira(Padrao(estado.padraoSuprimento),
                                      Padrao(estado.padraoMateriaPrima));
}

void TF_Parametros_Materiais_Detalhe::HabilitaGrupoDevolucao(OpcaoDevolucao opcao, bool ligado) {
    switch (opcao) {
        case OpcaoDevolucao::Abatimento:
            HabilitaTipoBaixaDevolucao(ligado);
            break;
        case OpcaoDevolucao::TituloReceber:
            HabilitaTituloReceberDevolucao(ligado);
            break;
        case OpcaoDevolucao::Adiantamento:
            HabilitaAdiantamentoDevolucao(ligado);
            break;
        default:
            HabilitaOcorrenciaDevolucao(ligado);
    }
}

void TF_Parametros_Materiais_Detalhe::HabilitaTipoBaixaDevolucao(bool ligado) {
    Habilita(*edtTipoBaixa, ligado);
    Habilita(*btnTipoBaixa, ligado);
}

void TF_Parametros_Materiais_Detalhe::HabilitaTituloReceberDevolucao(bool ligado) {
    for (ui::TWinControl* edit : std::initializer_list<ui::TWinControl*>{
             edtEmpresaLocal, edtMoeda, edtContaContabil, edtEspecieCobrancaTit, edtEspecieTitulo,
             edtAgenteTitulo, edtDiasVencimento, rgPermiteGerarBoleto})
        Habilita(*edit, ligado);
    for (ui::TSpeedButton* botao : {btnEmpresaLocal, btnMoeda, btnContaContabil,
                                    btnEspecieCobrancaTit, btnEspecieTitulo, btnAgenteTit})
        Habilita(*botao, ligado);
}

void TF_Parametros_Materiais_Detalhe::HabilitaAdiantamentoDevolucao(bool ligado) {
    for (ui::TDBEdit* edit : {edtEmpresaLocalAdto, edtEspecieTituloAdto, edtTipoBaixaAdto,
                              edtContaContabilAdto, edtObjetoCustoAdto})
        Habilita(*edit, ligado);
    for (ui::TSpeedButton* botao : {btnEmpresaLocalAdto, btnEspecieTituloAdto, btnTipoBaixaAdto,
                                    btnContaContabilAdto, btnObjetoCustoAdto})
        Habilita(*botao, ligado);
}

void TF_Parametros_Materiais_Detalhe::HabilitaOcorrenciaDevolucao(bool ligado) {
    Habilita(*edtOcorrencia, ligado);
    Habilita(*btnOcorrencia, ligado);
}

// Read by the internal code the account check has just filled, so that an account of another
// company with the same number never decides the cost object.
void TF_Parametros_Materiais_Detalhe::AplicaObjetoCustoContaAdto(const data::Variant& conta) {
    const ObjetoCustoDaConta objeto = LeObjetoCustoDaConta(conta);
    data::TDataSet& registro = *MainTable;
    if (!EmEdicao(registro))
        registro.Edit();
    DefineColunaDerivada(registro.FieldByName("POSSUI_CENTRO_CUSTO_ADTO"), objeto.vinculados);
    const bool fixo = objeto.possuiCentroCusto == 1 && objeto.vinculados == 1;
    const bool livre = !fixo && objeto.possuiCentroCusto != 0;
    if (fixo || !livre) {
        registro.FieldByName("CODIGO_OBJETO_CUSTO_ADTO")
            .SetValue(fixo ? objeto.codigo : data::Variant::Null());
        DefineColunaDerivada(registro.FieldByName("DESC_OBJTO_CUSTO_ADTO"),
                             fixo ? objeto.descricao : data::Variant::Null());
    }
    edtObjetoCustoAdto->SetReadOnly(!livre);
    edtObjetoCustoAdto->SetTabStop(livre);
    edtObjetoCustoAdto->SetColor(livre ? ui::clWindow : ui::clBtnFace);
    btnObjetoCustoAdto->SetEnabled(livre && !NO_Update);
}

}  // namespace materials
