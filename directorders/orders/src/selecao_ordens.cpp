/*
 * Marks and reads purchase orders through the rows a grid shows after filtering, with the mark
 * kept in the dataset's SELECIONADO field. Changing marks goes through Percorre, which moves the
 * dataset's own cursor and puts it back; collecting and checking go through the grid's ForRecord.
 * Both work from a list of record indexes taken beforehand.
 */
#include "directorders/orders/selecao_ordens.h"

#include <functional>

#include "directorders/orders/marcacao_ordem_compra.h"

namespace directorders {

namespace {

// The indexes are copied before a row is touched, since a posted mark could change what the filter
// shows in the middle of a loop.
std::vector<int> RegistrosMostrados(const ui::TcxGridTableView& grade) {
    std::vector<int> registros;
    for (int i = 0; i < grade.FilteredRecordCount(); ++i)
        registros.push_back(grade.FilteredRecordIndex(i));
    return registros;
}

std::string Marca(const data::TDataSet& ordens) {
    return ordens.FieldByName("SELECIONADO").AsString();
}

ChaveOrdem Chave(const data::TDataSet& ordens) {
    return {ordens.FieldByName("ANO_ORDEM_COMPRA").AsFloat(),
            ordens.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat()};
}

// Walks the shown rows with the display held back; `novaMarca` gives a row's new mark, or the
// one it has to leave it alone.
void Percorre(const ui::TcxGridTableView& grade, data::TDataSet& ordens,
              const std::function<std::string(const std::string& marca)>& novaMarca) {
    const int volta = ordens.RecNo();
    ordens.DisableControls();
    try {
        for (int registro : RegistrosMostrados(grade)) {
            // Grid indexes count from 0 and RecNo from 1, so index 4 is record 5.
            ordens.SetRecNo(registro + 1);
            const std::string marca = novaMarca(Marca(ordens));
            // An unchanged mark costs no post, and RecusaMarcacao is asked only for a row about to
            // be marked, so it cannot hold back an unmarking.
            if (marca == Marca(ordens) || (marca == kMarcada && RecusaMarcacao(ordens)))
                continue;
            ordens.Edit();
            ordens.FieldByName("SELECIONADO").SetAsString(marca);
            ordens.Post();
        }
    } catch (...) {
        // Every DisableControls needs its EnableControls; without this path a failing post would
        // leave the bound controls frozen.
        ordens.SetRecNo(volta);
        ordens.EnableControls();
        throw;
    }
    ordens.SetRecNo(volta);
    ordens.EnableControls();
}

}  // namespace

void SelecionaTodos(const ui::TcxGridTableView& grade, data::TDataSet& ordens,
                    const std::string& alvo) {
    Percorre(grade, ordens, [&](const std::string&) { return alvo; });
}

void InverteSelecao(const ui::TcxGridTableView& grade, data::TDataSet& ordens) {
    Percorre(grade, ordens,
             [](const std::string& marca) { return marca == kMarcada ? kDesmarcada : kMarcada; });
}

std::vector<ChaveOrdem> OrdensMarcadasNaGrade(const ui::TcxGridTableView& grade,
                                              const data::TDataSet& ordens) {
    std::vector<ChaveOrdem> marcadas;
    for (int registro : RegistrosMostrados(grade)) {
        grade.ForRecord(registro, [&] {
            if (Marca(ordens) == kMarcada)
                marcadas.push_back(Chave(ordens));
        });
    }
    return marcadas;
}

// Gives the first refusal in the grid's order, the missing forecast before the missing items; with
// no marked row shown the answer is nullopt as well.
std::optional<std::string> RecusaEnvio(const ui::TcxGridTableView& grade, data::TDataSet& ordens) {
    for (int registro : RegistrosMostrados(grade)) {
        std::optional<std::string> recusa;
        grade.ForRecord(registro, [&] {
            if (Marca(ordens) != kMarcada)
                return;
            if (!TemPrevisao(ordens))
                recusa = kSemPrevisao;
            else if (!TemItens(ordens))
                recusa = kSemItens;
        });
        if (recusa) {
            // The cursor stays on the refused order, unlike in Percorre.
            ordens.SetRecNo(registro + 1);
            return recusa;
        }
    }
    return std::nullopt;
}

}  // namespace directorders
