/*
 * Supplies the profile for a fixed-border record editor with translated questions, and adds
 * deletion with an optional question and ascending sort by column title.
 */
#include "framework/detail_grid5.h"

#include "framework/entry_grid2.h"

namespace framework {

namespace {

const RecordEditorProfile kDetailGrid5{
    .tableName = "siLang_F_DetailGrid5",
    .frame = PlainEditorFrame("Gravar e inserir um registro", "Gravar e fechar a tela",
                              "Fechar a janela", ui::ShortCut(ui::VK_RETURN)),
    .fixedBorder = true,
    .translatedQuestions = true,
    .gravaExecutaOnExit = false,
    .focusFailureIgnored = false,
    .firstTabFieldFromActiveControl = true,
    .mainTableBeforeRights = true,
    .enter = {.memoKeepsEnter = true},
    .asksWithoutUpdateRight = false,
};

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(ui::TComponent* owner)
    : RecordEditor(owner, kDetailGrid5),
      PopupMenu1(FrameMenu("PopupMenu1")),
      PopupMenu2(FrameMenu("PopupMenu2")),
      siLang_F_DetailGrid5(Traducao()) {}

// Without Pergunta, Retorno stands in for the user's answer: mrYes deletes at once, and another
// value such as mrNo does nothing.
void TF_DetailGrid5::ExcluiRegistro(data::TQuery& Query, bool Pergunta, int Retorno) {
    ExcluiComResposta(Query, Pergunta ? PerguntaExclusao() : Retorno);
}

// The name inside resolves to the free function declared for the entry grids.
void TF_DetailGrid5::CliqueTitulo(ui::TColumn* Column) {
    CliqueTituloAscendente(Column);
}

}  // namespace framework
