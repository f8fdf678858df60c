/*
 * Describes a record editor whose toolbar, menus and shortcuts are spelled out in its own profile
 * instead of coming from PlainEditorFrame. The base constructor builds the controls from that
 * profile, and this class then picks up the two menus by name.
 */
#include "framework/detail_grid_xe.h"

#include "framework/titulo_clique.h"
#include "framework/titulo_sort.h"

namespace framework {

namespace {

constexpr ui::TShiftState kCtrl{.ctrl = true};

// With a null tableName the base creates no translation table, so translatedQuestions has to stay
// false: Texto would otherwise call through a null pointer. Because asksWithoutUpdateRight is
// true, closing checks for unsaved changes even when NO_Update is set.
const RecordEditorProfile kDetailGridXE{
    .tableName = nullptr,
    .frame =
        {
            .buttons = {{"B_Novo", "&Novo", "Gravar e inserir um registro"},
                        {"B_Grava", "&Grava", "Gravar e fechar a tela"},
                        {"Template_Separator2"},
                        {"B_Sair", "&Sair", "Fechar a janela"}},
            .menuName = "Detail_PopupMenu",
            .menu = {{"Novo1", "&Novo", ui::ShortCut(ui::VK_INSERT)},
                     {"Grava1", "&Grava", ui::ShortCut('S', kCtrl)},
                     {"N1", "-"},
                     {"Sair1", "&Sair", ui::ShortCut(ui::VK_F4, kCtrl)}},
            .childMenuName = "Child_PopupMenu",
            .childMenu = {{"Adiciona1", "&Adiciona", ui::ShortCut(ui::VK_INSERT, kCtrl)},
                          {"Modifica1", "&Modifica", ui::ShortCut(ui::VK_RETURN, kCtrl)},
                          {"Exclui1", "&Exclui", ui::ShortCut(ui::VK_DELETE, kCtrl)}},
        },
    .fixedBorder = true,
    .translatedQuestions = false,
    .gravaExecutaOnExit = false,
    .focusFailureIgnored = false,
    .firstTabFieldFromActiveControl = true,
    .mainTableBeforeRights = true,
    .enter = {.memoKeepsEnter = true, .packGridKeepsEnter = true},
    .asksWithoutUpdateRight = true,
};

}  // namespace

TCF_DetailGridXE::TCF_DetailGridXE(ui::TComponent* owner)
    : RecordEditor(owner, kDetailGridXE),
      Detail_PopupMenu(FrameMenu("Detail_PopupMenu")),
      Child_PopupMenu(FrameMenu("Child_PopupMenu")) {}

// When Pergunta is false no dialog appears and Retorno decides; the deletion runs just for mrYes.
void TCF_DetailGridXE::ExcluiRegistro(data::TQuery& Query, bool Pergunta, int Retorno) {
    ExcluiComResposta(Query, Pergunta ? PerguntaExclusao() : Retorno);
}

void TCF_DetailGridXE::CliqueTitulo(ui::TColumn* Column) {
    OrdenaPeloTitulo(Column, OrdemAscendenteNosMarcadores);
}

}  // namespace framework
