#include "materials/campo_parametro.h"

#include "data/query.h"
#include "materials/parametro_materiais_registro.h"
#include "shell/zevra_query.h"

namespace materials {

bool EmEdicao(const data::TDataSet& registro) {
    return registro.State() == data::TDataSetState::dsEdit ||
           registro.State() == data::TDataSetState::dsInsert;
}

void DefineSeEmEdicao(data::TDataSet& registro, const std::string& coluna,
                      const data::Variant& valor) {
    if (EmEdicao(registro))
        DefineColunaDerivada(registro.FieldByName(coluna), valor);
}

std::unique_ptr<framework::CampoCodigo> DeclaraCampo(CampoParametro c) {
    ui::TDBEdit* edit = c.edit;
    const auto registro = [edit]() -> data::TDataSet& { return *edit->Field()->DataSet(); };
    const auto limpa = [registro, c] {
        for (const std::string& coluna : c.colunas)
            DefineSeEmEdicao(registro(), coluna, data::Variant::Null());
        if (c.aoLimpar)
            c.aoLimpar();
    };
    auto campo = std::make_unique<framework::CampoCodigo>(framework::CampoCodigo::Config{
        .edit = c.edit,
        .botao = c.botao,
        .pesquisa =
            framework::NaPesquisaGlobal5(c.pesquisa, c.resultado, c.colunaBusca, c.operador),
        .descricao = [registro, c](const data::Variant& codigo) -> data::Variant {
            auto lido = shell::NewQuery(c.leitura());
            lido->ParamByName("CODIGO").SetValue(codigo);
            if (c.prepara)
                c.prepara(*lido);
            lido->Open();
            if (lido->IsEmpty())
                return data::Variant::Null();
            if (c.confere)
                c.confere(*lido);
            for (const std::string& coluna : c.colunas) {
                if (const data::TField* valor = lido->FindField(coluna))
                    DefineSeEmEdicao(registro(), coluna, valor->Value());
            }
            if (c.aoPreencher)
                c.aoPreencher();
            const data::Variant descricao = lido->Fields()[0].Value();
            return descricao.IsNull() ? data::Variant(std::string()) : descricao;
        },
        .mensagemNaoEncontrado = c.mensagem,
        .tipoMensagem = c.tipo,
        .recusaSaida = c.recusaSaida,
        .aoNaoEncontrar = limpa,
        .aoEsvaziar =
            [registro, c, limpa] {
                for (const std::string& coluna : c.esvazia)
                    DefineSeEmEdicao(registro(), coluna, data::Variant::Null());
                limpa();
            }});
    if (!c.emQualquerEstado) {
        framework::CampoCodigo* verifica = campo.get();
        c.edit->OnExit = [registro, verifica](ui::TObject*) {
            if (EmEdicao(registro()))
                verifica->Verificar();
        };
    }
    return campo;
}

}  // namespace materials
