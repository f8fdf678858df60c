/*
 * Lets the user search two supplier lists, mark rows and add the marked suppliers to the quotation
 * open in the editor. Searching and sorting both rewrite a section of the list's SQL text and then
 * go through AbreLista, which binds the process keys again and drops the marks. OK works on the
 * side that ListaEnter last recorded: AdicionaMarcados walks that list and checks each marked
 * supplier before handing it to the editor. The form reads the process, parameters and items
 * through `editor`, which must therefore be set before the form is shown.
 */
#include "purchasing/quotation/cotacao_compra_detalhe_participante.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "framework/loading.h"
#include "purchasing/common/consulta.h"
#include "purchasing/credits/grade_credito.h"
#include "purchasing/quotation/brc_rastreabilidade.h"
#include "purchasing/quotation/pesquisa_participante.h"
#include "shell/mensagens.h"
#include "shell/zevra_lookups.h"
#include "shell/zevra_query.h"
#include "ui/screen.h"

namespace purchasing {
namespace {

constexpr const char* kAdicionando = "Adicionando fornecedor(es). Por favor aguarde...";

using shell::Recusa;

// Copies a range into the vector that SetItems takes, so the constant arrays of field and operator
// names can fill the combo boxes directly.
std::vector<std::string> Itens(const auto& textos) {
    return {std::begin(textos), std::end(textos)};
}

// Enter in a search bar searches, in a list adds.
template <class Botao>
void ClicaNoEnter(ui::Word tecla, Botao& botao) {
    if (tecla == ui::VK_RETURN)
        botao.Click();
}

// The list's frozen display comes back also when an addition fails.
class Congelada {
  public:
    explicit Congelada(data::TDataSet& lista) : lista_(lista) { lista_.DisableControls(); }
    ~Congelada() { lista_.EnableControls(); }
    // A copy would call EnableControls a second time for a single DisableControls.
    Congelada(const Congelada&) = delete;
    Congelada& operator=(const Congelada&) = delete;

  private:
    // Held by reference, so the dataset must outlive this object.
    data::TDataSet& lista_;
};

}  // namespace

TF_CotacaoCompraDetalheParticipante::TF_CotacaoCompraDetalheParticipante(ui::TComponent* owner)
    : framework::TFilter(owner) {
    // Has to come first, as the lines below dereference the combo boxes, grids and queries.
    BuildComponents();
    shell::ConnectToModule(*this);
    // Pesquisa later uses the chosen positions as indexes into these same arrays, so the combos
    // must keep the arrays' order.
    for (ui::TComboBox* campo : {ComboBox1, ComboBox3})
        campo->SetItems(Itens(kCamposPesquisa));
    for (ui::TComboBox* operador : {ComboBox2, ComboBox4})
        operador->SetItems(Itens(kOperadoresPesquisa));
    for (auto [grade, lista] : {std::pair{DBGrid1, Q_Sugerido}, std::pair{DBGrid2, Q_Todos}}) {
        // These field names are also what Ordena puts into ORDER BY when a heading is clicked, so
        // both queries must give their columns exactly these names.
        MontaGrade(*grade, *lista,
                   {{"Fornecedor", "Fornecedor", 80},
                    {"Razão Social", "Razão Social", 320},
                    {"Nome Fantasia", "Nome Fantasia", 220},
                    {"CNPJ_FORMATADO", "CPF/CNPJ", 150}},
                   {});
        // Multi-selection lets one OK add several suppliers, and the titles must stay visible
        // because clicking them sorts the list.
        grade->SetOptions(ui::dgTitles | ui::dgRowSelect | ui::dgMultiSelect);
    }
}

// Puts the form in its starting state at each showing: OK points at the list of all suppliers
// until a control of the other side is entered, and both lists are run again for the editor's
// current process.
void TF_CotacaoCompraDetalheParticipante::FormShow(ui::TObject*) {
    sugeridosEscolhidos_ = false;
    for (ui::TComboBox* campo : {ComboBox1, ComboBox3})
        campo->SetItemIndex(1);  // "Razão Social"
    for (ui::TComboBox* operador : {ComboBox2, ComboBox4})
        operador->SetItemIndex(0);  // "Contendo"
    AbreLista(*Q_Sugerido);
    AbreLista(*Q_Todos);
}

// Runs a list for the editor's current process; showing, searching and sorting all end here. The
// marks are cleared because they are bookmarks into the former result and would not stand for the
// same rows in the new one. A search value in pParametro is left alone, so Pesquisa must bind it
// beforehand.
void TF_CotacaoCompraDetalheParticipante::AbreLista(data::TQuery& lista) {
    data::TQuery& processo = editor->Processo();
    lista.Close();
    for (const char* chave : {"ANO_PROCESSO", "NUMERO_PROCESSO", "ID_COTACAO_COMPRA"})
        lista.ParamByName(chave).SetValue(processo.FieldByName(chave).Value());
    lista.Open();
    (&lista == Q_Sugerido ? DBGrid1 : DBGrid2)->SelectedRows().Clear();
}

// Swaps the list's condition for the chosen field and operator, binds the typed text and reopens
// the list. The new text goes in before pParametro is bound, since the condition is what brings
// that parameter into the statement.
void TF_CotacaoCompraDetalheParticipante::Pesquisa(data::TQuery& lista, ui::TComboBox& campo,
                                                   ui::TComboBox& operador, ui::TEdit& palavra,
                                                   bool sugeridos) {
    ui::HourGlass ampulheta;
    const int indiceCampo = campo.ItemIndex();
    // A combo with nothing selected gives -1, which becomes 0, the first operator. The field index
    // is not corrected in this way: the condition builders refuse it when it is out of range.
    const std::string op = kOperadoresPesquisa[std::max(0, operador.ItemIndex())];
    lista.Close();
    // The two queries need different conditions: the suggested list filters by its own output
    // columns, the full list by columns of the supplier table.
    lista.SQL().SetText(TrocaCondicao(lista.SQL().Text(), sugeridos
                                                              ? CondicaoSugeridos(indiceCampo, op)
                                                              : CondicaoTodos(indiceCampo, op)));
    lista.ParamByName("pParametro").SetAsString(ValorPesquisa(indiceCampo, op, palavra.Text()));
    AbreLista(lista);
}

void TF_CotacaoCompraDetalheParticipante::B_PesquisaSugeridoClick(ui::TObject*) {
    Pesquisa(*Q_Sugerido, *ComboBox1, *ComboBox2, *Word_Search1, true);
}

void TF_CotacaoCompraDetalheParticipante::B_PesquisaTodosClick(ui::TObject*) {
    Pesquisa(*Q_Todos, *ComboBox3, *ComboBox4, *Word_Search2, false);
}

void TF_CotacaoCompraDetalheParticipante::Word_Search1KeyDown(ui::TObject*, ui::Word& Key,
                                                              ui::TShiftState) {
    ClicaNoEnter(Key, *B_PesquisaSugerido);
}

void TF_CotacaoCompraDetalheParticipante::Word_Search2KeyDown(ui::TObject*, ui::Word& Key,
                                                              ui::TShiftState) {
    ClicaNoEnter(Key, *B_PesquisaTodos);
}

void TF_CotacaoCompraDetalheParticipante::DBGrid1KeyDown(ui::TObject*, ui::Word& Key,
                                                         ui::TShiftState) {
    // Going through the OK button adds all the marked rows, not just the current one.
    ClicaNoEnter(Key, *B_OK);
}

void TF_CotacaoCompraDetalheParticipante::DBGrid2KeyDown(ui::TObject*, ui::Word& Key,
                                                         ui::TShiftState) {
    ClicaNoEnter(Key, *B_OK);
}

void TF_CotacaoCompraDetalheParticipante::DBGrid1DblClick(ui::TObject*) {
    B_OK->Click();
}

void TF_CotacaoCompraDetalheParticipante::DBGrid2DblClick(ui::TObject*) {
    B_OK->Click();
}

// Replaces the list's sort order with the clicked column and reopens it; a click that carries no
// column is ignored. The search condition stands above the ORDER BY marker, so sorting keeps it.
void TF_CotacaoCompraDetalheParticipante::Ordena(data::TQuery& lista, ui::TColumn* coluna) {
    if (coluna == nullptr)
        return;
    lista.Close();
    lista.SQL().SetText(TrocaOrdem(lista.SQL().Text(), coluna->FieldName));
    AbreLista(lista);
}

void TF_CotacaoCompraDetalheParticipante::DBGrid1TitleClick(ui::TObject*, ui::TColumn* Column) {
    Ordena(*Q_Sugerido, Column);
}

void TF_CotacaoCompraDetalheParticipante::DBGrid2TitleClick(ui::TObject*, ui::TColumn* Column) {
    Ordena(*Q_Todos, Column);
}

// Checks a supplier against the BRC rule and returns normally only if it may join. The rule
// applies when the parameter is 1 and the process has tracked items. The supplier then needs a
// homologation number of at least 1, and that homologation must cover the material type of every
// item in the editor.
void TF_CotacaoCompraDetalheParticipante::VerificaBRC(double fornecedor,
                                                      const std::string& razaoSocial) {
    if (editor->Parametros().FieldByName("UTILIZA_NORMATIVA_BRC").AsInteger() != 1 ||
        editor->ItensRastreados() <= 0)
        return;
    const int homologacao = VerificaHologBRCFornecedor(fornecedor);
    // Names the supplier and the rule, so that the buyer knows whom and why.
    if (homologacao < 1)
        Recusa("ATENÇÃO! O Fornecedor " + Codigo(fornecedor) + " - " + razaoSocial +
               " não possui homologação BRC vigente. Os itens rastreados deste processo só "
               "aceitam fornecedores com homologação BRC vigente. Por favor verifique.");
    data::TDataSet& itens = editor->Itens();
    // The editor's current item stays the one the user left.
    const data::TBookmark atual = itens.GetBookmark();
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // An item without a material type is looked up as type 0 instead of being skipped.
        const data::Variant tipo = itens.FieldByName("ID_TIPO_MATERIAL_BRC").Value();
        const TipoMaterialHomologBRC entrada = ConsultaTipoMaterialHomologBRC(
            homologacao, data::VarIsClear(tipo) ? 0 : tipo.ToDouble());
        // Null and 0 both mean that the homologation does not cover this material type.
        if (!data::VarIsClear(entrada.idHomologFornecMaterial) &&
            entrada.idHomologFornecMaterial.ToDouble() > 0)
            continue;
        // Built before the bookmark is restored, because the description is read from the item
        // that failed.
        const std::string mensagem =
            "ATENÇÃO! O Tipo de Material " + Codigo(tipo) + " - " +
            itens.FieldByName("DESC_TIPO_MATERIAL_BRC").AsString() +
            " não está homologado para o fornecedor " + Codigo(entrada.codigoFornecedor) + " - " +
            (data::VarIsClear(entrada.razaoSocial) ? "" : entrada.razaoSocial.ToString()) +
            ". Por favor verifique.";
        // Recusa leaves the loop, so the restore after it would not be reached.
        itens.GotoBookmark(atual);
        Recusa(mensagem);
    }
    itens.GotoBookmark(atual);
}

// Adds the marked suppliers in the order of the list, not in the order of marking. A refusal ends
// the walk at that supplier, and those already handed to the editor are not taken back here.
void TF_CotacaoCompraDetalheParticipante::AdicionaMarcados(ui::TDBGrid& grade,
                                                           data::TQuery& lista) {
    Congelada congelada(lista);
    lista.First();
    // Kept in a named variable so that it lasts through the loop; a temporary would be destroyed
    // at the end of this statement.
    const framework::EsperaLoading espera = editor->Espera(kAdicionando);
    for (; !lista.Eof(); lista.Next()) {
        if (!grade.SelectedRows().Contains(lista.GetBookmark()))
            continue;
        const double fornecedor = lista.FieldByName("Fornecedor").AsFloat();
        // The active check works on the entity, while the list only gives the supplier's code. A
        // supplier with no entity is checked as entity 0.
        const data::Variant entidade = shell::BuscaValor("ZEVRA_MAT.FORNECEDOR", "ID_ENTIDADE",
                                                         "CODIGO_FORNECEDOR", "", fornecedor);
        if (shell::EntidadeAtiva(data::VarIsClear(entidade) ? 0 : entidade.ToDouble()) == 0)
            Recusa(
                "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                "Cadastro de Entidades! ");
        // VerificaBRC and the insertion below both read the editor's items, so their query must be
        // open by now.
        if (!editor->Itens().Active())
            editor->MontarAbrirQueryMaterial();
        VerificaBRC(fornecedor, lista.FieldByName("Razão Social").AsString());
        data::TDataSet& itens = editor->Itens();
        // The material passed is that of the editor's current item, or 0 when there are no items,
        // which is why VerificaBRC must put the cursor back where it was.
        editor->InsereFornecedor(
            fornecedor, itens.IsEmpty() ? 0 : itens.FieldByName("CODIGO_MATERIAL").AsFloat());
    }
}

// Remembers which side was entered last, since focus may already be on the button when OK runs. A
// sender other than the four tested here counts as the full list.
void TF_CotacaoCompraDetalheParticipante::ListaEnter(ui::TObject* Sender) {
    sugeridosEscolhidos_ =
        Sender == DBGrid1 || Sender == Word_Search1 || Sender == ComboBox1 || Sender == ComboBox2;
}

// Adds the marked rows of the side last entered. The base handler comes last, so it runs only if
// no supplier was refused.
void TF_CotacaoCompraDetalheParticipante::B_OKClick(ui::TObject* Sender) {
    // Read once, so that the grid and the query cannot come from different sides.
    const bool sugeridos = sugeridosEscolhidos_;
    ui::TDBGrid& grade = sugeridos ? *DBGrid1 : *DBGrid2;
    if (grade.SelectedRows().Count() == 0)
        Recusa("Selecione pelo menos um Fornecedor");
    AdicionaMarcados(grade, sugeridos ? *Q_Sugerido : *Q_Todos);
    TFilter::B_OKClick(Sender);
}

}  // namespace purchasing
