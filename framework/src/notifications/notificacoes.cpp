/*
 * Implements the name-keyed list that holds tags, attachments, entities and notifications, plus
 * the small rules that tie them to entities, processes and addresses. Names are compared without
 * regard to case, and entries stay in the order they were added.
 */
#include "framework/notificacoes.h"

#include "rtl/strings.h"

namespace framework {

template <class T>
int NamedObjects<T>::IndexOf(const std::string& name) const {
    const std::string wanted = rtl::AnsiUpperCase(name);
    for (int i = 0; i < Count(); ++i) {
        if (rtl::AnsiUpperCase(entries_[i].name) == wanted)
            return i;
    }
    return -1;
}

template <class T>
std::shared_ptr<T> NamedObjects<T>::Find(const std::string& name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : entries_[index].object;
}

template <class T>
void NamedObjects<T>::Add(const std::string& name, std::shared_ptr<T> object) {
    // Nothing stops a repeated name: both entries stay, and IndexOf and Find reach the first.
    entries_.push_back({name, std::move(object)});
}

// The member templates are defined in this source file, so a new element type needs its own
// instantiation here to link.
template class NamedObjects<TTag>;
template class NamedObjects<TAnexo>;
template class NamedObjects<TEntidade>;
template class NamedObjects<TNotificacoes>;

void TEntidade::adicionarTag(const std::string& variavel, const data::Variant& valor) {
    adicionarTag(std::make_shared<TTag>(TTag{variavel, valor}));
}

void TEntidade::adicionarTag(std::shared_ptr<TTag> tag) {
    // Read before the move, which leaves tag empty.
    const std::string name = tag->variavel.ToString();
    ListaTags.Add(name, std::move(tag));
}

bool AnexoDaEntidade(const TAnexo& anexo, const TEntidade& entidade) {
    // An attachment with no entity, or with 0, belongs to all of them.
    if (data::VarIsClear(anexo.idEntidade) || anexo.idEntidade == data::Variant(0))
        return true;
    return !data::VarIsClear(entidade.idEntidade) && anexo.idEntidade == entidade.idEntidade;
}

std::string TipoEmailDoProcesso(const data::Variant& idProcesso) {
    if (data::VarIsClear(idProcesso))
        return "";
    const double processo = idProcesso.ToDouble();
    if (processo == 1)
        return "FI";
    if (processo == 2)
        return "CP";
    return "";
}

// Keeps empty pieces: "a;;b" gives "a", "" and "b", and an empty text gives one empty piece.
std::vector<std::string> SeparaEnderecos(const std::string& destinatario) {
    std::vector<std::string> pedacos;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = destinatario.find(';', inicio)) != std::string::npos;
         inicio = fim + 1) {
        pedacos.push_back(destinatario.substr(inicio, fim - inicio));
    }
    pedacos.push_back(destinatario.substr(inicio));
    return pedacos;
}

}  // namespace framework
