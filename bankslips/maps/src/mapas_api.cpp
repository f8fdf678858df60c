/*
 * Holds the field tables as constant arrays and hands them out as spans, with one linear search
 * that serves them all. A caller that writes a whole record walks a span from start to end, since
 * the order of the rows is the order of the fields; one that needs a single field goes through
 * ProcuraNoMapa. In the slip's table each row repeats its key as the column text, so the two must
 * be changed together. Its rows with an empty key can be told apart only by their API name, so
 * they are reached by walking the table, not by searching it.
 */
#include "bankslips/maps/mapas_api.h"

namespace bankslips {

namespace {

// clang-format off
constexpr EntradaMapa kMapaTitulo[] = {
    {"LOCAL_PAGAMENTO", {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString}},
    {"CONTA_CORRENTE_DEFAULT", {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString}},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString}},
    {"ID_ESPECIE_COBRANCA", {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString}},
    {"CODIGO_BANCO", {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString}},
    {"CNPJ_CLIENTE", {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString}},
    {"EMAIL_FINANCEIRO", {"EMAIL_FINANCEIRO", "SacadoEmail", tpString}},
    {"ENDERECO_NUMERO_PLUGBOLETO", {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString}},
    {"BAIRRO", {"BAIRRO", "SacadoEnderecoBairro", tpString}},
    {"CEP", {"CEP", "SacadoEnderecoCep", tpString}},
    {"CIDADE", {"CIDADE", "SacadoEnderecoCidade", tpString}},
    {"COMPLEMENTO_CEDENTE", {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString}},
    {"ENDERECO", {"ENDERECO", "SacadoEnderecoLogradouro", tpString}},
    {"SacadoEnderecoPais", {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString}},
    {"UF", {"UF", "SacadoEnderecoUf", tpString}},
    {"NOME_CLIENTE", {"NOME_CLIENTE", "SacadoNome", tpString}},
    {"SacadoTelefone", {"SacadoTelefone", "SacadoTelefone", tpString}},
    {"SacadoCelular", {"SacadoCelular", "SacadoCelular", tpString}},
    {"DATA_EMISSAO", {"DATA_EMISSAO", "TituloDataEmissao", tpString}},
    {"DATA_VENCIMENTO", {"DATA_VENCIMENTO", "TituloDataVencimento", tpString}},
    {"NUMERO_TITULO_BANCO", {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString}},
    {"NUMERO_TITULO", {"NUMERO_TITULO", "TituloNumeroDocumento", tpString}},
    {"VALOR", {"VALOR", "TituloValor", tpMoney}},
    {"ACEITE_COBRANCA", {"ACEITE_COBRANCA", "TituloAceite", tpString}},
    {"TituloDocEspecie", {"TituloDocEspecie", "TituloDocEspecie", tpString}},
    {"", {"", "TituloCodDesconto", tpString}},
    {"DATA_DESCONTO", {"DATA_DESCONTO", "TituloDataDesconto", tpString}},
    {"DESCONTO", {"DESCONTO", "TituloValorDescontoTaxa", tpString}},
    {"", {"", "TituloCodDesconto2", tpString}},
    {"", {"", "TituloDataDesconto2", tpString}},
    {"", {"", "TituloValorDescontoTaxa2", tpString}},
    {"", {"", "TituloCodigoJuros", tpString}},
    {"", {"", "TituloDataJuros", tpString}},
    {"", {"", "TituloValorJuros", tpString}},
    {"TituloCodigoMulta", {"TituloCodigoMulta", "TituloCodigoMulta", tpString}},
    {"TituloDataMulta", {"TituloDataMulta", "TituloDataMulta", tpString}},
    {"MULTA", {"MULTA", "TituloValorMultaTaxa", tpString}},
    {"CODIGO_PROTESTO", {"CODIGO_PROTESTO", "titulocodprotesto", tpString}},
    {"DIAS_PROTESTO", {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString}},
    {"", {"", "TituloCodBaixaDevolucao", tpString}},
    {"", {"", "TituloPrazoBaixa", tpString}},
    {"", {"", "TituloSacadorAvalista", tpString}},
    {"", {"", "TituloSacadorAvalistaEndereco", tpString}},
    {"", {"", "TituloSacadorAvalistaCidade", tpString}},
    {"", {"", "TituloSacadorAvalistaCEP", tpString}},
    {"", {"", "TituloSacadorAvalistaUF", tpString}},
    {"", {"", "TituloInscricaoSacadorAvalista", tpString}},
    {"", {"", "TituloEmissaoBoleto", tpString}},
    {"", {"", "TituloCategoria", tpString}},
    {"", {"", "TituloPostagemBoleto", tpString}},
    {"", {"", "TituloCodEmissaoBloqueto", tpString}},
    {"", {"", "TituloOutrosAcrescimos", tpString}},
    {"", {"", "TituloInformacoesAdicionais", tpString}},
    {"", {"", "TituloInstrucoes", tpString}},
    {"", {"", "TituloParcela", tpString}},
    {"", {"", "TituloVariacaoCarteira", tpString}},
    {"", {"", "TituloCodigoReferencia", tpString}},
    {"", {"", "TituloTipoCobranca", tpString}},
    {"hibrido", {"hibrido", "hibrido", tpBoolean}},
};

// Laid out like the slip's table, with the column as key and the API name in the second text, so
// it is read the same way.
constexpr EntradaMapa kMapaImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger}},
};

// NomeColunaAPI is empty in these rows, so the name to write has to come from Chave: searching for
// "CedenteEmail" returns {"", "", tpString}, which tells the type and nothing else. The same holds
// for the account and agreement tables below.
constexpr EntradaMapa kMapaCedente[] = {
    {"CedenteRazaoSocial", {"", "", tpString}},
    {"CedenteNomeFantasia", {"", "", tpString}},
    {"CedenteCPFCNPJ", {"", "", tpString}},
    {"CedenteEnderecoLogradouro", {"", "", tpString}},
    {"CedenteEnderecoNumero", {"", "", tpString}},
    {"CedenteEnderecoComplemento", {"", "", tpString}},
    {"CedenteEnderecoBairro", {"", "", tpString}},
    {"CedenteEnderecoCEP", {"", "", tpString}},
    {"CedenteEnderecoCidadeIBGE", {"", "", tpString}},
    {"CedenteTelefone", {"", "", tpString}},
    {"CedenteEmail", {"", "", tpString}},
};

// Branch and account numbers are strings because a JSON number cannot begin with a zero: "0012"
// would lose its first two digits. Only the two flags at the end are booleans.
constexpr EntradaMapa kMapaConta[] = {
    {"ContaCodigoBanco", {"", "", tpString}},
    {"ContaAgencia", {"", "", tpString}},
    {"ContaAgenciaDV", {"", "", tpString}},
    {"ContaNumero", {"", "", tpString}},
    {"ContaNumeroDV", {"", "", tpString}},
    {"ContaTipo", {"", "", tpString}},
    {"ContaCodigoBeneficiario", {"", "", tpString}},
    {"ContaCodigoEmpresa", {"", "", tpString}},
    {"ContaValidacaoAtiva", {"", "", tpBoolean}},
    {"ContaImpressaoAtualizada", {"", "", tpBoolean}},
};

// The types are mixed here, so a new row needs its type chosen with care: ConvenioNumero and
// ConvenioNumeroRemessa are strings, while Conta and ConvenioDensidaDeRemessa are integers. The
// keys are matched letter by letter, so a search must spell them exactly as they stand here.
constexpr EntradaMapa kMapaConvenio[] = {
    {"ConvenioNumero", {"", "", tpString}},
    {"ConvenioDescricao", {"", "", tpString}},
    {"ConvenioCarteira", {"", "", tpString}},
    {"ConvenioEspecie", {"", "", tpString}},
    {"ConvenioPadraoCNAB", {"", "", tpString}},
    {"ConvenioReiniciarDiariamente", {"", "", tpBoolean}},
    {"ConvenioNumeroRemessa", {"", "", tpString}},
    {"ConvenioUtilizaVan", {"", "", tpBoolean}},
    {"Conta", {"", "", tpInteger}},
    {"ConvenioDensidaDeRemessa", {"", "", tpInteger}},
    {"ConvenioApiId", {"", "", tpString}},
    {"ConvenioApiKey", {"", "", tpString}},
    {"ConvenioApiSecret", {"", "", tpString}},
    {"ConvenioEstacao", {"", "", tpString}},
    {"ConvenioNossoNumeroBanco", {"", "", tpBoolean}},
};
// clang-format on

}  // namespace

// The span takes its length from the array, so a row added to the table needs no count changed.
// The same goes for the four functions below.
MapaDadosJSON MapaTitulo() {
    return kMapaTitulo;
}
MapaDadosJSON MapaImpressao() {
    return kMapaImpressao;
}
MapaDadosJSON MapaCedente() {
    return kMapaCedente;
}
MapaDadosJSON MapaConta() {
    return kMapaConta;
}
MapaDadosJSON MapaConvenio() {
    return kMapaConvenio;
}

// Compares whole keys, case included: "VALOR" is found in the slip's table and "valor" is not. An
// empty key there returns the first row without a column, TituloCodDesconto, and not the others;
// in the other tables it finds nothing, as no key in them is empty.
const TDeDadosParaJSON* ProcuraNoMapa(MapaDadosJSON mapa, std::string_view chave) {
    // The loop variable must stay a reference: the address returned below points into the caller's
    // table, and with a copy it would point at a local that is gone on return. The result
    // therefore lives as long as the array behind the span.
    for (const EntradaMapa& entrada : mapa) {
        if (entrada.Chave == chave) {
            return &entrada.Dados;
        }
    }
    // An unknown key is an ordinary outcome, not an error, so the caller has to test the pointer
    // before reading through it.
    return nullptr;
}

}  // namespace bankslips
