#include "materials/seletor_auto_texto.h"
#include "materials/campo_parametro.h"

#include "data/dataset.h"
#include "data/fields.h"
#include "materials/parametro_materiais_registro.h"

namespace materials {

namespace {

constexpr const char* kModelos =
    "SELECT ID_AUTO_TEXTO \"Código\", NOME \"Descrição\", ASSUNTO \"Assunto\"\n"
    "  FROM ZEVRA.AUTO_TEXTO\n"
    " WHERE ID_PROCESSO_NOTIFICACAO = 2\n"
    " ORDER BY ID_AUTO_TEXTO";
constexpr const char* kNaoLocalizado = "ATENÇÃO! Auto Texto não localizado. Por favor verifique.";

}  // namespace

std::unique_ptr<framework::CampoCodigo> NovoSeletorAutoTexto(const SeletorAutoTexto& seletor) {
    ui::TDBEdit* edit = seletor.edit;
    ui::TSpeedButton* botao = seletor.botao;
    const framework::CampoCodigo::Pesquisa modelos =
        framework::NaPesquisaGlobal5([] { return kModelos; });
    auto campo = std::make_unique<framework::CampoCodigo>(framework::CampoCodigo::Config{
        .edit = edit,
        .botao = botao,
        .pesquisa =
            [edit, botao, modelos] {
                if (!edit->Enabled() || (botao != nullptr && !botao->Enabled()))
                    return data::Variant::Null();
                return modelos();
            },
        .descricao = framework::DescricaoEm("ZEVRA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO",
                                            "ID_PROCESSO_NOTIFICACAO = 2"),
        .mensagemNaoEncontrado = kNaoLocalizado,
        .tipoMensagem = ui::TMsgDlgType::mtWarning,
        .recusaSaida = seletor.recusaNaoEncontrado,
        .devolveFoco = seletor.recusaNaoEncontrado,
        .aoVerificar =
            [edit, coluna = seletor.colunaDescricao](const data::Variant& nome) {
                data::TField* modelo = edit->Field();
                if (modelo == nullptr || !EmEdicao(*modelo->DataSet()))
                    return;
                data::TField& descricao = modelo->DataSet()->FieldByName(coluna);
                if (data::VarToStr(descricao.Value()) != data::VarToStr(nome))
                    DefineColunaDerivada(descricao, nome);
            }});
    if (!seletor.f3)
        edit->OnKeyDown = nullptr;
    return campo;
}

void HabilitaSeletor(const SeletorAutoTexto& seletor, ui::TControl& nome, bool ligado) {
    seletor.edit->SetEnabled(ligado);
    seletor.botao->SetEnabled(ligado);
    nome.SetEnabled(ligado);
    data::TField* modelo = seletor.edit->Field();
    if (ligado || modelo == nullptr || !EmEdicao(*modelo->DataSet()))
        return;
    for (data::TField* campo : {modelo, &modelo->DataSet()->FieldByName(seletor.colunaDescricao)}) {
        if (!campo->IsNull())
            DefineColunaDerivada(*campo, data::Variant::Null());
    }
}

}  // namespace materials
