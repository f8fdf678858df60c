// TF_PesquisaMaterialFamiliaGrupo ("Pesquisa Material"): picks any number of materials,
// filtered by family, group and code, among those no company lists for barcode exit. The
// ticked codes are the IN-list's key 1 (ZEVRA.CLAUSULA_IN), kept as each tick changes, which
// the caller reads when the window closes with OK. The window frees itself when closed.
#pragma once

#include "framework/global_form.h"
#include "materials/pesquisa_material_familia_grupo_form.h"

namespace materials {

class TF_PesquisaMaterialFamiliaGrupo : public framework::TF_Global_Form5,
                                        public TF_PesquisaMaterialFamiliaGrupoComponents {
    UI_CLASS(TF_PesquisaMaterialFamiliaGrupo, framework::TF_Global_Form5)
  public:
    // The IN-list key the ticked codes go to.
    static constexpr int kChave = 1;

    explicit TF_PesquisaMaterialFamiliaGrupo(ui::TComponent* owner);
    ~TF_PesquisaMaterialFamiliaGrupo() override;

    // Every listed row ticked (1) or cleared (0), key 1 holding exactly the ticked ones.
    void MarcaTodos(int valor);
    // Every listed row's tick turned over, key 1 holding exactly the ticked ones.
    void InverteSelecao();

  private:
    void BuildComponents();
    void FormShow(ui::TObject* Sender);
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);
    void FormKeyPress(ui::TObject* Sender, ui::Char& Key);
    void B_OKClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);
    void B_LocalizaClick(ui::TObject* Sender);
    void FiltroChange(ui::TObject* Sender);
    void FiltroKeyDown(ui::TObject* Sender, ui::Word& Key, ui::TShiftState Shift);
    void Edit2Exit(ui::TObject* Sender);
    void Edit3Exit(ui::TObject* Sender);
    void Edit1Exit(ui::TObject* Sender);
    void SpeedButton2Click(ui::TObject* Sender);
    void SpeedButton3Click(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void Q_MaterialAfterPost(data::TDataSet& DataSet);
    void b_SelecionarTodosClick(ui::TObject* Sender);
    void b_DesmarcarTodosClick(ui::TObject* Sender);
    void b_InverterSelecaoClick(ui::TObject* Sender);
    void b_ExpandirClick(ui::TObject* Sender);
    void b_RetrairClick(ui::TObject* Sender);

    // The code in a filter edit; text that is no number counts as 0 ("any").
    static int Codigo(const ui::TNumericEdit& edit);
    // The family and group filters given (not 0) as a condition on material columns; empty
    // when neither is given.
    std::string CondicaoFamiliaGrupo() const;
    // Sets each listed row's tick by `valor` (given the old tick) and rewrites key 1 with the
    // ticked codes, returning to the row that was current.
    void Remarca(const std::function<int(int)>& valor);
    // A lookup's result into the edit, whose exit then runs.
    void Escolhido(ui::TNumericEdit& edit, const data::Variant& codigo);
    // While the bulk buttons rewrite key 1 themselves, a posted tick is not the user's.
    bool remarcando_ = false;
};

// The window the barcode list's add button made last; null once it is gone.
extern TF_PesquisaMaterialFamiliaGrupo* F_PesquisaMaterialFamiliaGrupo;

}  // namespace materials
