/*
 * Lets the user build a selection criterion and a sort order for a query, and returns the
 * rewritten statement. Filtro takes over the query's fields and parameters and shows the window;
 * the operator buttons append text to MemoWhere, and the second page moves fields between a free
 * and a chosen list. Confirma checks the typed text, builds the statement into ResultCommand and
 * tries a variant of it on Query1, so the window closes with OK only after that trial has opened
 * without an error.
 */
#include "framework/filtro_global.h"

#include <functional>

#include "framework/filtro_campos.h"
#include "framework/filtro_janela.h"
#include "framework/filtro_sql.h"
#include "rtl/strings.h"
#include "shell/module_context.h"
#include "shell/zevra_query.h"

namespace framework {

namespace {

std::string Recusa(const std::string& oQueRecusado) {
    return oQueRecusado +
           ": fora de aspas o texto não pode conter \";\", \"--\" nem \"/*\", e "
           "toda aspa aberta precisa ser fechada.";
}

ui::TLabel* Rotulo(ui::TCustomForm& form, ui::TWinControl& parent, const std::string& name,
                   const std::string& caption, int left, int top) {
    auto* label = PlaceControl<ui::TLabel>(form, parent, name, left, top, 160, 16);
    label->SetCaption(caption);
    return label;
}

ui::TSpeedButton* Botao(ui::TCustomForm& form, ui::TWinControl& parent, const std::string& name,
                        const std::string& caption, const std::string& hint, int left, int top,
                        int width) {
    auto* button = PlaceControl<ui::TSpeedButton>(form, parent, name, left, top, width, 25);
    button->SetCaption(caption);
    button->SetHint(hint);
    button->SetShowHint(!hint.empty());
    return button;
}

// Works on a copy, so the caller's list is unchanged. The index must be valid; the click handlers
// return early on -1.
std::vector<std::string> Sem(std::vector<std::string> itens, int indice) {
    itens.erase(itens.begin() + indice);
    return itens;
}

}  // namespace

// The list as one line of text that SetCommaText can read back. An item with a space or comma is
// put in quotes, so Data Final is written as "Data Final" and stays one item.
std::string CommaText(const ui::TCustomListBox& list) {
    rtl::TStringList linhas;
    for (const std::string& item : list.Items()) {
        linhas.Add(item);
    }
    return linhas.CommaText();
}

void SetCommaText(ui::TCustomListBox& list, std::string_view text) {
    rtl::TStringList linhas;
    linhas.SetCommaText(text);
    std::vector<std::string> itens;
    for (int i = 0; i < linhas.Count(); ++i) {
        itens.push_back(linhas[i]);
    }
    // Replaces the whole list rather than adding to it.
    list.SetItems(itens);
}

TF_FiltroGlobal::TF_FiltroGlobal(ui::TComponent* owner) : TFilter(owner) {
    SetName("F_FiltroGlobal");
    SetCaption("Filtro");
    SetBounds(0, 0, 680, 440);
    Query1 = ui::NewComponent<ui::TQuery>(*this, "Query1");
    shell::ConnectToModule(*this);

    PageControl1 = PlaceControl<ui::TPageControl>(*this, *this, "PageControl1", 0, 0, 680, 390);
    PageControl1->SetAlign(ui::TAlign::alClient);
    TS_Criterio = new ui::TTabSheet(this);
    TS_Criterio->SetName("TS_Criterio");
    TS_Criterio->SetCaption("Critério de Seleção");
    TS_Criterio->SetPageControl(PageControl1);
    TS_Classificacao = new ui::TTabSheet(this);
    TS_Classificacao->SetName("TS_Classificacao");
    TS_Classificacao->SetCaption("Classificação");
    TS_Classificacao->SetPageControl(PageControl1);
    BuildCriterioPage();
    BuildClassificacaoPage();
}

void TF_FiltroGlobal::BuildCriterioPage() {
    ui::TTabSheet& page = *TS_Criterio;
    Rotulo(*this, page, "Label1", "Campos disponíveis", 8, 4);
    ListFieldWhere = PlaceControl<ui::TListBox>(*this, page, "ListFieldWhere", 8, 22, 170, 320);
    Rotulo(*this, page, "Label2", "Critério", 188, 4);
    MemoWhere = PlaceControl<ui::TMemo>(*this, page, "MemoWhere", 188, 22, 470, 160);
    B_Limpar = Botao(*this, page, "B_Limpar", "&Limpar", "", 188, 188, 80);
    B_Limpar->OnClick = [this](ui::TObject*) { MemoWhere->SetText(""); };
    B_Restaurar = Botao(*this, page, "B_Restaurar", "&Restaurar", "", 274, 188, 80);
    // StrWhere is the criterion as it stood when Filtro was last called, so this undoes everything
    // typed or appended since then.
    B_Restaurar->OnClick = [this](ui::TObject*) { MemoWhere->SetText(StrWhere); };

    GB_Operadores = PlaceControl<ui::TGroupBox>(*this, page, "GB_Operadores", 188, 220, 470, 122);
    GB_Operadores->SetCaption("Operadores");
    struct Operador {
        const char* name;
        const char* caption;
        const char* hint;
        // Makes the text that the button appends. Left null for B_Periodo alone, which asks for
        // two values and does its own appending.
        std::function<std::string()> texto;
    };
    // These helpers return functions that run on a later click, after this method has ended, so
    // they capture the window and the literals by value and nothing local by reference.
    auto expressao = [this](const char* titulo, const char* operador) {
        return [this, titulo, operador] { return Expressao(titulo, operador); };
    };
    auto like = [this](int opcao) { return [this, opcao] { return ExpressaoLike(opcao); }; };
    auto fixo = [](const char* texto) { return [texto] { return std::string(texto); }; };
    const Operador operadores[] = {
        {"B_Igual", "=", "Igual", expressao("Valor igual a", "=")},
        {"B_Diferente", "<>", "Diferente", expressao("Diferente de", "<>")},
        {"B_Menor", "<", "Menor", expressao("Menor que", "<")},
        {"B_Maior", ">", "Maior", expressao("Maior que", ">")},
        {"B_MenorIgual", "<=", "Menor ou Igual", expressao("Menor ou igual a", "<=")},
        {"B_MaiorIgual", ">=", "Maior ou Igual", expressao("Maior ou igual a", ">=")},
        {"B_Iniciado", "Iniciado por", "", like(1)},
        {"B_Contendo", "Contendo", "", like(2)},
        {"B_Finalizado", "Finalizado por", "", like(3)},
        {"B_Periodo", "Período", "", nullptr},
        {"B_E", "E", "", fixo(" AND ")},
        {"B_OU", "OU", "", fixo(" OR ")},
        {"B_AbreParenteses", "(", "Abre Parênteses", fixo(" ( ")},
        {"B_FechaParenteses", ")", "Fecha Parênteses", fixo(" ) ")},
    };
    int i = 0;
    for (const Operador& operador : operadores) {
        // Five buttons a row. B_Contendo has index 7, so column 2 and row 1, which puts it at left
        // 8+2*92=192 and top 20+32=52. The fifth column ends at 8+4*92+88=464, within the box's
        // 470; a sixth would not fit.
        const int coluna = i % 5;
        const int linha = i / 5;
        auto* button = Botao(*this, *GB_Operadores, operador.name, operador.caption, operador.hint,
                             8 + coluna * 92, 20 + linha * 32, 88);
        if (operador.texto) {
            // The function is copied into the handler because the operadores table is gone once
            // this method returns.
            button->OnClick = [this, texto = operador.texto](ui::TObject*) { Acrescenta(texto()); };
        } else {
            button->OnClick = [this](ui::TObject*) { PeriodoClick(); };
        }
        ++i;
    }
}

void TF_FiltroGlobal::BuildClassificacaoPage() {
    ui::TTabSheet& page = *TS_Classificacao;
    Rotulo(*this, page, "Label3", "Campos disponíveis", 8, 4);
    ListFieldOrder = PlaceControl<ui::TListBox>(*this, page, "ListFieldOrder", 8, 22, 220, 320);
    Rotulo(*this, page, "Label4", "Classificar por", 430, 4);
    ListFieldOrderSelect =
        PlaceControl<ui::TListBox>(*this, page, "ListFieldOrderSelect", 430, 22, 220, 320);
    B_Adiciona = Botao(*this, page, "B_Adiciona", "&Adiciona >>", "", 268, 80, 130);
    B_Remove = Botao(*this, page, "B_Remove", "<< &Remove", "", 268, 112, 130);
    ckDesc = PlaceControl<ui::TCheckBox>(*this, page, "ckDesc", 268, 150, 130, 20);
    ckDesc->SetCaption("Decrescente");
    B_Adiciona->OnClick = [this](ui::TObject* sender) { AdicionaClick(sender); };
    // A double click on either list does the same as the button that moves its fields.
    ListFieldOrder->OnDblClick = [this](ui::TObject* sender) { AdicionaClick(sender); };
    B_Remove->OnClick = [this](ui::TObject* sender) { RemoveClick(sender); };
    ListFieldOrderSelect->OnDblClick = [this](ui::TObject* sender) { RemoveClick(sender); };
}

// Returns the statement to use: the filtered one after a confirmation, or the query's own text
// when the user cancels. The query itself is not changed here, but its address is kept in MTable
// for looking up field types, so it must stay alive while the window is in use.
std::string TF_FiltroGlobal::Filtro(data::TQuery& MainTable, bool Oculto) {
    MTable = &MainTable;
    ParametersValues.clear();
    for (int i = 0; i < MainTable.ParamCount(); ++i) {
        // Each parameter is kept as value, name and type, the order in which Confirma reads them
        // back through kValor, kNome and kTipo.
        const data::TParam& p = MainTable.Params()[i];
        ParametersValues.push_back(
            {p.Value(), data::Variant(p.Name()), data::Variant(static_cast<int>(p.DataType()))});
    }
    ParametersCount = static_cast<int>(ParametersValues.size());

    const std::vector<std::string> campos = NomesDosCampos(MainTable);
    ListFieldWhere->SetItems(OrdenaNomes(campos));
    rtl::TStringList escolhidos;
    // The chosen sort fields stay from an earlier call. They are reduced to bare field names,
    // without the descending suffix, so that a field already chosen is not offered again as free.
    for (const std::string& entrada : ListFieldOrderSelect->Items()) {
        escolhidos.Add(CampoDaEntrada(entrada));
    }
    std::vector<std::string> livres;
    for (const std::string& campo : campos) {
        if (escolhidos.IndexOf(campo) < 0) {
            livres.push_back(campo);
        }
    }
    ListFieldOrder->SetItems(OrdenaNomes(livres));
    // Taken before the window is shown, as the text B_Restaurar goes back to.
    StrWhere = MemoWhere->Text();

    // Applies the criterion and sort already in the controls without showing the window.
    if (Oculto) {
        if (!Confirma()) {
            // Leaves by an exception, so the caller gets no statement when the filter fails.
            rtl::Abort();
        }
        return ResultCommand;
    }
    return ShowModal() == ui::mrOk ? ResultCommand : MainTable.SQL().Text();
}

void TF_FiltroGlobal::B_OKClick(ui::TObject*) {
    // After a failure the window stays open with the user's text, ready to be corrected.
    if (Confirma()) {
        SetModalResult(ui::mrOk);
    }
}

// False means that a message has been shown and the filter must not be used. ResultCommand is set
// before the trial, so it may hold a statement that failed; read it only after a true result.
bool TF_FiltroGlobal::Confirma() {
    const std::string criterio = MemoWhere->Text();
    // The criterion is put into the statement as text, not as a parameter, so it is checked before
    // any statement is built from it.
    if (!TextoLivreSeguro(criterio)) {
        ErroFiltro(Recusa("Critério de seleção recusado"));
        return false;
    }
    // The extra condition joins the same statement and passes the same check, with its own
    // message.
    if (!TextoLivreSeguro(CONDICAO_EXTRA)) {
        ErroFiltro(Recusa("Condição extra do filtro recusada"));
        return false;
    }
    const std::string condicao = Condicao(criterio, CONDICAO_EXTRA);
    const std::string lista = ListaOrdenacao(ListFieldOrderSelect->Items());
    ResultCommand = ComandoFiltro(SQL_MAINTABLE, condicao, lista, false);
    try {
        Query1->Close();
        // The trial statement differs from ResultCommand only in the last argument; this variant
        // is run here and is not returned.
        Query1->SQL().SetText(ComandoFiltro(SQL_MAINTABLE, condicao, lista, true));
        for (const auto& parametro : ParametersValues) {
            // Parameters are matched by name, and one that the trial statement does not contain is
            // skipped.
            if (data::TParam* p = Query1->Params().FindParam(parametro[kNome].ToString())) {
                p->SetDataType(static_cast<data::TFieldType>(parametro[kTipo].ToInteger()));
                p->SetValue(parametro[kValor]);
            }
        }
        // Opening makes the database parse and run the statement, which brings mistakes in the
        // criterion to light; the rows are not used, so it is closed at once.
        Query1->Open();
        Query1->Close();
    } catch (const std::exception& e) {
        ErroFiltro(
            std::string("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") +
            e.what());
        return false;
    }
    return true;
}

void TF_FiltroGlobal::Acrescenta(const std::string& texto) {
    // Added at the end of the criterion, wherever the cursor stands. An empty text, as from an
    // abandoned comparison, changes nothing.
    MemoWhere->SetText(MemoWhere->Text() + texto);
}

// Empty when no field is selected; callers test for that before building a comparison.
std::string TF_FiltroGlobal::CampoEscolhido() const {
    const int indice = ListFieldWhere->ItemIndex();
    return indice < 0 ? std::string() : ListFieldWhere->Items()[indice];
}

// Writes the value in the form that the selected field's class needs. On an invalid date it shows
// the expected style, returns false and leaves formatado as it was.
bool TF_FiltroGlobal::Formata(const std::string& valor, std::string& formatado) const {
    try {
        const ClasseCampo classe =
            MTable != nullptr ? ClasseDoCampo(*MTable, CampoEscolhido()) : ClasseCampo::Outro;
        formatado = FormataValor(classe, valor);
        return true;
    } catch (const EDataInvalida&) {
        ErroFiltro("Data Inválida!\n\rEstilo válido : DD/MM/AAAA");
        return false;
    }
}

std::string TF_FiltroGlobal::Expressao(const std::string& titulo, const std::string& operador) {
    // Asked before the field is checked, so the user types the value first even when no field is
    // selected.
    const std::string valor = ui::InputBox(titulo, "", "");
    const std::string campo = CampoEscolhido();
    if (campo.empty()) {
        ErroFiltro("Selecione um campo disponível!");
        return "";
    }
    std::string formatado;
    // A cancelled input box gives the empty default, so cancelling and leaving the value blank
    // both append nothing.
    if (valor.empty() || !Formata(valor, formatado)) {
        return "";
    }
    return Comparacao(campo, operador, formatado);
}

// The option runs from 1 to 3 and also picks the input box's title: 2 takes kNomes[1], "Contendo".
// Without a selected field this raises, where Expressao shows a message and returns an empty text.
std::string TF_FiltroGlobal::ExpressaoLike(int opcao) {
    static const char* const kNomes[] = {"Iniciado por", "Contendo", "Finalizado por"};
    const std::string campo = CampoEscolhido();
    if (campo.empty()) {
        throw rtl::Exception("Nenhum campo foi selecionado !");
    }
    return ComparacaoLike(campo, opcao, ui::InputBox(kNomes[opcao - 1], "", ""));
}

void TF_FiltroGlobal::PeriodoClick() {
    const std::string campo = CampoEscolhido();
    if (campo.empty()) {
        ErroFiltro("Selecione um campo disponível!");
        return;
    }
    const std::string inicial = ui::InputBox("Valor Inicial", "", "");
    const std::string final = ui::InputBox("Valor Final", "", "");
    std::string de;
    std::string ate;
    // Nothing is appended unless both values can be formatted. The second is not tried when the
    // first fails, so the user sees one message rather than two.
    if (Formata(inicial, de) && Formata(final, ate)) {
        Acrescenta(Periodo(campo, de, ate));
    }
}

void TF_FiltroGlobal::AdicionaClick(ui::TObject*) {
    const int indice = ListFieldOrder->ItemIndex();
    if (indice < 0) {
        return;
    }
    const std::string campo = ListFieldOrder->Items()[indice];
    // The sort direction is stored in the entry's text itself, as a suffix that CampoDaEntrada
    // takes off again.
    ListFieldOrderSelect->AddItem(ckDesc->Checked() ? campo + std::string(kSufixoDecrescente)
                                                    : campo);
    // Taking one item out keeps the others in order, so no new sort is needed.
    ListFieldOrder->SetItems(Sem(ListFieldOrder->Items(), indice));
}

void TF_FiltroGlobal::RemoveClick(ui::TObject*) {
    const int indice = ListFieldOrderSelect->ItemIndex();
    if (indice < 0) {
        return;
    }
    std::vector<std::string> livres = ListFieldOrder->Items();
    // Read before the entry is removed below, and stripped of the suffix so that the bare field
    // name returns to the free list.
    livres.push_back(CampoDaEntrada(ListFieldOrderSelect->Items()[indice]));
    // Sorted again, because the returned field was added at the end.
    ListFieldOrder->SetItems(OrdenaNomes(livres));
    ListFieldOrderSelect->SetItems(Sem(ListFieldOrderSelect->Items(), indice));
}

}  // namespace framework
