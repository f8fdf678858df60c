// The rules of the header's five code fields (declared in the form): what each code names goes
// into the header's display columns while the header is being edited.
#include <string>
#include <utility>

#include "data/fields.h"
#include "directorders/orders/editor/ordem_compra_direta_detalhe.h"
#include "rtl/exceptions.h"
#include "ui/dialogs.h"

namespace directorders {

namespace {

// A column of the row the code field read last; Null when it read none.
data::Variant Lida(const framework::TCampoCodigo& campo, const char* coluna) {
    // The column is handed over as text whatever its type, which is why the category's id is later
    // compared with "1" and not with a number.
    const data::TDataSet* lido = campo.Lido();
    return lido == nullptr ? data::Variant::Null()
                           : data::Variant(lido->FieldByName(coluna).AsString());
}

}  // namespace

// Does nothing unless the header is being edited or inserted, so a check that runs while the
// window opens can describe a code without altering the row. A null value clears the column
// instead of writing empty text.
void TF_OrdemCompraDiretaDetalhe::Preenche(const char* coluna, const data::Variant& valor) {
    if (!EditandoCabecalho())
        return;
    data::TField& campo = Cabecalho().FieldByName(coluna);
    if (data::VarIsNull(valor))
        campo.Clear();
    else
        campo.SetAsString(data::VarToStr(valor));
}

// A foreign key left at zero is kept empty.
void TF_OrdemCompraDiretaDetalhe::ChaveVazia(ui::TObject* Sender) {
    // The column is taken from the edit that the code field is attached to, so one handler can
    // serve several keys. A sender of another class makes the cast throw.
    const auto& campoCodigo = dynamic_cast<const framework::TCampoCodigo&>(*Sender);
    data::TField& campo = Cabecalho().FieldByName(campoCodigo.Edit()->DataField());
    if (!campo.IsNull() && campo.AsFloat() == 0 && EditandoCabecalho())
        campo.Clear();
}

// When no supplier is found the name is cleared, but the payment conditions stay as last opened.
void TF_OrdemCompraDiretaDetalhe::FornecedorDescrito(ui::TObject*,
                                                     const data::Variant& razaoSocial) {
    Preenche("RAZAO_SOCIAL_FORNECEDOR", razaoSocial);
    if (!data::VarIsNull(razaoSocial))
        AbreCondicoesPagamento();
}

// With lida false all four columns are cleared, the key included, so no part of an earlier
// category stays in the header.
void TF_OrdemCompraDiretaDetalhe::PreencheCategoria(bool lida) {
    // The header's column and the category's column it is read from.
    constexpr std::pair<const char*, const char*> kColunas[] = {
        {"ID_CATEGORIA_COMPRA_DIRETA", "ID_CATEGORIA_COMPRA_DIRETA"},
        {"DESCRICAO_CATEGORIA", "DESCRICAO"},
        {"SOLICITA_JUSTIFICATIVA", "SOLICITA_JUSTIFICATIVA"},
        {"APLICACAO", "APLICACAO"}};
    for (const auto& [coluna, lidaComo] : kColunas)
        Preenche(coluna, lida ? Lida(*campoCategoria, lidaComo) : data::Variant::Null());
}

// Category 1 is the one the system makes its own orders in: refused when typed.
void TF_OrdemCompraDiretaDetalhe::CategoriaConfere(ui::TObject*, const data::Variant& codigo) {
    if (data::VarToStr(Lida(*campoCategoria, "ID_CATEGORIA_COMPRA_DIRETA")) != "1")
        return;
    const std::string descricao = data::VarToStr(Lida(*campoCategoria, "DESCRICAO"));
    // The header is cleared before the message is shown, so the refused category is already gone
    // while the user reads it.
    PreencheCategoria(false);
    ui::MessageDlg("ATENÇÃO! Categoria (" + data::VarToStr(codigo) + " - " + descricao +
                       ") não permitida. Por favor verifique.",
                   ui::TMsgDlgType::mtError, ui::mbOK);
    // The check can also run while the window is opening, when the edit may not be able to take
    // the focus yet.
    if (edtCategoria->CanFocus())
        edtCategoria->SetFocus();
    // Abort raises an exception that shows no message of its own, so the steps that would follow
    // the check are not run.
    rtl::Abort();
}

void TF_OrdemCompraDiretaDetalhe::CategoriaDescrita(ui::TObject*, const data::Variant& id) {
    // Both are needed: an id alone, without a row read by the code field, would leave nothing to
    // copy, and the columns are cleared instead.
    PreencheCategoria(!data::VarIsNull(id) && campoCategoria->Lido() != nullptr);
}

// Joins the symbol with the description from the row just read: "R$" and "Real" give "(R$) Real".
// A null symbol clears the column.
void TF_OrdemCompraDiretaDetalhe::MoedaDescrita(ui::TObject*, const data::Variant& cifra) {
    Preenche("DESCRICAO_MOEDA_CIFRA",
             data::VarIsNull(cifra)
                 ? data::Variant::Null()
                 : data::Variant("(" + data::VarToStr(cifra) + ") " +
                                 data::VarToStr(Lida(*campoMoeda, "DESCRICAO"))));
}

void TF_OrdemCompraDiretaDetalhe::LocalEntregaDescrito(ui::TObject*, const data::Variant& local) {
    Preenche("LOCAL_ENTREGA", local);
}

void TF_OrdemCompraDiretaDetalhe::TransportadoraDescrita(ui::TObject*,
                                                         const data::Variant& razaoSocial) {
    Preenche("RAZAO_SOCIAL_TRANSPORTADORA", razaoSocial);
}

void TF_OrdemCompraDiretaDetalhe::VerificaMoeda() {
    campoMoeda->Verificar();
}

// Reads the supplier from the header, so the header must already hold the new code when this is
// called. It runs when the window opens and again whenever a supplier is described. The
// instalments are reopened with it.
void TF_OrdemCompraDiretaDetalhe::AbreCondicoesPagamento() {
    data::TDataSet& cabecalho = Cabecalho();
    Q_ListaCondicaoPagamento->Close();
    Q_ListaCondicaoPagamento->ParamByName("CODIGO_FORNECEDOR")
        .SetValue(cabecalho.FieldByName("CODIGO_FORNECEDOR").Value());
    Q_ListaCondicaoPagamento->Open();
    AbreParcelas();
}

// A query keeps the rows of its last opening, so it is closed, given the order's year and number,
// and opened again. It can be called alone when only the instalments have changed.
void TF_OrdemCompraDiretaDetalhe::AbreParcelas() {
    data::TDataSet& cabecalho = Cabecalho();
    Q_CondicaoPagamento->Close();
    Q_CondicaoPagamento->ParamByName("ANO_ORDEM_COMPRA")
        .SetValue(cabecalho.FieldByName("ANO_ORDEM_COMPRA").Value());
    Q_CondicaoPagamento->ParamByName("NUMERO_ORDEM_COMPRA")
        .SetValue(cabecalho.FieldByName("NUMERO_ORDEM_COMPRA").Value());
    Q_CondicaoPagamento->Open();
}

}  // namespace directorders
