/*
 * Turns the typed number of an apportionment table into a confirmed choice and generates an item's
 * distribution from it. TabelaConfirmada parses the text, looks up the description and asks the
 * user; GeraDistribuicao then runs the statement for the table and item, without asking or
 * checking again, so it should follow a confirmation.
 */
#include "directorders/orders/editor/tabela_rateio.h"

#include <charconv>

#include "directorders/orders/editor/statements.h"
#include "rtl/strings.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/dialogs.h"

namespace directorders {

namespace sql = orders::editor::statements;

std::optional<long long> NumeroDaTabela(const std::string& texto) {
    const std::string numero = rtl::Trim(texto);
    long long valor = 0;
    const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    // The whole trimmed text must be a number in range: " 12 " gives 12, while "12a", "1.000" and
    // an overflowing number give nothing.
    if (numero.empty() || erro != std::errc() || fim != numero.data() + numero.size())
        return std::nullopt;
    return valor;
}

data::Variant DescricaoDaTabela(const std::string& texto) {
    const std::optional<long long> numero = NumeroDaTabela(texto);
    // Text that is not a number gives null, just like a number with no table, so TabelaConfirmada
    // needs only one test for both.
    if (!numero)
        return data::Variant::Null();
    return shell::ValorDaChave(sql::DescricaoTabelaRateio,
                               data::Variant(static_cast<double>(*numero)));
}

std::string PesquisaTabelaRateioSql() {
    return sql::PesquisaTabelasRateio;
}

void GeraDistribuicao(long long tabela, const data::Variant& idItemCompra) {
    shell::Executa(
        sql::GeraDistribuicaoDaTabela,
        {{"TABELA", data::Variant(static_cast<double>(tabela))}, {"ITEM", idItemCompra}});
}

std::optional<long long> TabelaConfirmada(const std::string& texto) {
    // An empty field means that no table is wanted and ends silently; only text that finds no
    // table brings the error message.
    if (rtl::Trim(texto).empty())
        return std::nullopt;
    const data::Variant descricao = DescricaoDaTabela(texto);
    if (data::VarIsNull(descricao)) {
        ui::MessageDlg(kTabelaNaoLocalizada, ui::TMsgDlgType::mtError, ui::mbOK);
        return std::nullopt;
    }
    if (ui::MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " +
                           data::VarToStr(descricao) + "?",
                       ui::TMsgDlgType::mtConfirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return std::nullopt;
    return NumeroDaTabela(texto);
}

}  // namespace directorders
