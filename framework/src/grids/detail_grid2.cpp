/*
 * Configures RecordEditor through a constant profile and binds this class's members to the menus
 * and translation table the base constructor has made. Deleting a record here involves a question
 * each time.
 */
#include "framework/detail_grid2.h"

namespace framework {

namespace {

const RecordEditorProfile kDetailGrid2{
    .tableName = "siLang_F_DetailGrid2",
    .frame = PlainEditorFrame("Grava e insere um novo registro", "Grava e fecha a tela",
                              "Fechar a tela", ui::ShortCut(ui::VK_RETURN, {.alt = true})),
    .fixedBorder = false,
    .translatedQuestions = false,
    .gravaExecutaOnExit = true,
    .focusFailureIgnored = true,
    .firstTabFieldFromActiveControl = false,
    .mainTableBeforeRights = false,
    .enter = {.memoKeepsEnter = true},
    .asksWithoutUpdateRight = false,
};

}  // namespace

TF_DetailGrid2::TF_DetailGrid2(ui::TComponent* owner)
    : RecordEditor(owner, kDetailGrid2),
      PopupMenu1(FrameMenu("PopupMenu1")),
      PopupMenu2(FrameMenu("PopupMenu2")),
      siLang_F_DetailGrid2(Traducao()) {}

// The question is asked first; an answer other than mrYes leaves the query untouched.
void TF_DetailGrid2::ExcluiRegistro(data::TQuery& Query) {
    ExcluiComResposta(Query, PerguntaExclusao());
}

}  // namespace framework
