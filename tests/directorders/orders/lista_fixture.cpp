/*
 * Shows the order list for each test and reads it back by grid row or by record. The list is
 * created after the base fixture is set up and freed before it is torn down, and every helper
 * works through the one pointer `lista`. Grid rows count from 0 among the rows the filter leaves
 * and are translated to records before a field is read; Marcadas walks the dataset itself, from 1,
 * and so also finds marked orders the filter hides.
 */
#include "orders/lista_fixture.h"

#include "rtl/number_format.h"
#include "ui/input.h"

namespace directorders_test {

std::string Inteiro(double numero) {
    return rtl::FormatFloat("0", numero);
}

void ListaTest::SetUp() {
    DirectOrdersTest::SetUp();
    AbreLista();
}

void ListaTest::TearDown() {
    // Still null when the set-up failed before the list was made.
    if (lista != nullptr)
        lista->Free();
    DirectOrdersTest::TearDown();
}

// A second call frees the list before making a new one, so references into the old windows must
// not be kept across it.
void ListaTest::AbreLista() {
    if (lista != nullptr)
        lista->Free();
    lista = ui::CreateForm<directorders::TF_OrdemCompraDireta>(nullptr);
    lista->Show();
}

int ListaTest::LinhaNaGrade(const std::string& situacao) const {
    const ui::TcxGridTableView& grade = *lista->cxGridPrincipalDBTV;
    const data::TQuery& ordens = lista->MainTable;
    for (int linha = 0; linha < grade.FilteredRecordCount(); ++linha) {
        bool achou = false;
        grade.ForRecord(grade.FilteredRecordIndex(linha), [&] {
            const std::string texto = ordens.FieldByName("SITUACAO_COMPRA").AsString();
            const bool semItens =
                ordens.FieldByName("SITUACAO_COMPRA_DESCRICAO").AsString().find("Sem itens") !=
                std::string::npos;
            // The two pending constants are not situations found in the data: both stand for
            // "Pendente", split by the "Sem itens" in the description. Any other text must match
            // the situation exactly.
            achou = situacao == kPendenteComItens   ? texto == "Pendente" && !semItens
                    : situacao == kPendenteSemItens ? texto == "Pendente" && semItens
                                                    : texto == situacao;
        });
        if (achou)
            return linha;
    }
    // Marks the test as failed without ending it; the caller goes on with row -1.
    ADD_FAILURE() << "no order \"" << situacao << "\" in the list";
    return -1;
}

double ListaTest::NumeroDaLinha(int linha) const {
    double numero = 0;
    const ui::TcxGridTableView& grade = *lista->cxGridPrincipalDBTV;
    grade.ForRecord(grade.FilteredRecordIndex(linha), [&] {
        numero = lista->MainTable.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat();
    });
    return numero;
}

void ListaTest::Marca(int linha) {
    // Column 0 holds the box.
    ui::ClickGridCell(*lista->cxGridPrincipal, linha, 0);
}

std::vector<double> ListaTest::Marcadas() const {
    std::vector<double> numeros;
    data::TQuery& ordens = lista->MainTable;
    for (int registro = 1; registro <= ordens.RecordCount(); ++registro) {
        ordens.ForRecord(registro, [&] {
            if (lista->MainTable.FieldByName("SELECIONADO").AsString() == "1")
                numeros.push_back(lista->MainTable.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
        });
    }
    return numeros;
}

}  // namespace directorders_test
