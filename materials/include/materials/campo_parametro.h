// The parameter editor's own kinds of code field, declared in its form.
//
// TCampoParametro, a code field whose check fills columns of the row: its DescriptionSQL binds the
// typed code as :CODIGO and names its columns after the row's columns it fills (the first is the
// description: a row without it is still found). The columns are written even where the row keeps
// them read-only to the controls.
//     materials::TCampoParametro campoMoeda - Edit=edtMoeda Button=btnMoeda
//         LookupSQL=@CampoMoedaPesquisa DescriptionSQL=@CampoMoedaLeitura
//         Columns={"DESC_MOEDA_TIT"} NotFoundMessage="ATENÇÃO! Moeda não encontrada."
#pragma once

#include <string>
#include <vector>

#include "data/dataset.h"
#include "framework/campo_codigo_componente.h"

namespace materials {

// Whether the row is in editing or insertion.
bool EmEdicao(const data::TDataSet& registro);

// The row's column while it is in editing; nothing otherwise.
void DefineSeEmEdicao(data::TDataSet& registro, const std::string& coluna,
                      const data::Variant& valor);

class TCampoParametro : public framework::TCampoCodigo {
    UI_CLASS(TCampoParametro, framework::TCampoCodigo)
  public:
    explicit TCampoParametro(ui::TComponent* owner);

    // The row's columns the check manages: a found code fills each from the column of the
    // same name that DescriptionSQL reads; an empty or unknown code clears them all.
    void SetColumns(std::vector<std::string> colunas) { colunas_ = std::move(colunas); }
    // Further columns cleared only when the code is left empty.
    void SetClears(std::vector<std::string> colunas) { esvazia_ = std::move(colunas); }
    // True: leaving the edit checks the code in any state of the row, not only in editing.
    void SetAnyState(bool qualquer) { qualquerEstado_ = qualquer; }

    // After a found code has filled its columns.
    std::function<void(ui::TObject* Sender)> OnFilled;
    // Once the columns were cleared, when the code was empty or not found.
    std::function<void(ui::TObject* Sender)> OnCleared;

    void Loaded() override;

  protected:
    framework::CampoCodigo::Config Configuracao() override;
    data::Variant Descreve(const data::Variant& codigo) override;

  private:
    data::TDataSet& Registro() const;
    void Limpa();

    std::vector<std::string> colunas_;
    std::vector<std::string> esvazia_;
    bool qualquerEstado_ = false;
};

// TCampoDescrito, a code field that writes its description into a derived column of the row
// after every check (an empty one as Null), in any state of the row; a code typed in place of
// a stored id also writes the id that its DescriptionSQL reads second.
class TCampoDescrito : public framework::TCampoCodigo {
    UI_CLASS(TCampoDescrito, framework::TCampoCodigo)
  public:
    explicit TCampoDescrito(ui::TComponent* owner);

    void SetDescriptionColumn(std::string coluna) { colunaDescricao_ = std::move(coluna); }
    const std::string& DescriptionColumn() const { return colunaDescricao_; }
    // True: the description is written only while the row is being edited, and only when it
    // differs from the column's (as it is, an empty one too).
    void SetWhileEditing(bool editando) { soEmEdicao_ = editando; }
    // The row's column of the id: set from the reading's second column as text, cleared when
    // the code is unknown or left empty.
    void SetIdColumn(std::string coluna) { colunaId_ = std::move(coluna); }

  protected:
    framework::CampoCodigo::Config Configuracao() override;
    data::Variant Descreve(const data::Variant& codigo) override;

  private:
    data::TDataSet& Registro() const;
    void EscreveDescricao(const data::Variant& descricao);
    void LimpaId();

    std::string colunaDescricao_;
    std::string colunaId_;
    bool soEmEdicao_ = false;
};

}  // namespace materials
