// The data of a queued message: one TNotificacoes per recipient, with the recipient's entity
// and its placeholder values (TEntidade, TTag) and the files sent with it (TAnexo).
//
// Ownership: every object lives in a std::shared_ptr and the lists hold shared pointers. A
// notification built by the notification window shares the window's attachment objects and
// the caller's entity objects; each holder drops only its own reference, so nothing is freed
// twice and nothing outlives its last holder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/variant.h"

namespace framework {

// Objects listed under a text, as the module's string lists of objects hold them: names are
// matched without regard to case, and a name may appear more than once.
template <class T>
class NamedObjects {
  public:
    struct Entry {
        std::string name;
        std::shared_ptr<T> object;
    };

    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    const std::string& Names(int index) const { return entries_.at(index).name; }
    const std::shared_ptr<T>& Objects(int index) const { return entries_.at(index).object; }
    // The first entry of that name; -1 when there is none.
    int IndexOf(const std::string& name) const;
    // The object of the first entry of that name; null when there is none.
    std::shared_ptr<T> Find(const std::string& name) const;
    void Add(const std::string& name, std::shared_ptr<T> object);
    void Delete(int index) { entries_.erase(entries_.begin() + index); }
    void Clear() { entries_.clear(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<Entry> entries_;
};

// One placeholder of the message texts (variavel, such as <LISTA_ANEXO>) and its value.
struct TTag {
    data::Variant variavel;
    data::Variant valor;
};

// The recipient entity and its placeholders, listed under their placeholder texts.
class TEntidade {
  public:
    data::Variant idEntidade;
    NamedObjects<TTag> ListaTags;

    void adicionarTag(const std::string& variavel, const data::Variant& valor);
    void adicionarTag(std::shared_ptr<TTag> tag);
};

// One file sent with a message: the name without path, the full path, the size text and the
// entity it is meant for (0: every recipient).
struct TAnexo {
    data::Variant nomeArquivo;
    data::Variant caminhoArquivo;
    data::Variant tamanhoArquivo;
    data::Variant idEntidade = 0;
};

// One message to one recipient (destinatario: addresses separated by ";"), about the
// business record chave of tabela.
class TNotificacoes {
  public:
    data::Variant chave;
    data::Variant tabela;
    data::Variant remetente;
    data::Variant destinatario;
    data::Variant assunto;
    data::Variant mensagem;
    data::Variant nome;
    data::Variant codigoEmpresa;
    data::Variant idProcesso;
    // The attachments under their file names.
    NamedObjects<TAnexo> ListaAnexos;
    std::shared_ptr<TEntidade> Entidade = std::make_shared<TEntidade>();
};

// Entities under their ids as text; notifications in the order they are written.
using TListaEntidades = NamedObjects<TEntidade>;
using TListaNotificacoes = NamedObjects<TNotificacoes>;

inline constexpr const char* kTagListaAnexo = "<LISTA_ANEXO>";

// Whether the attachment goes to the entity: it is meant for every recipient (0) or for
// that entity.
bool AnexoDaEntidade(const TAnexo& anexo, const TEntidade& entidade);

// The address type of an entity that a notification process writes to: "FI" for process 1
// (financeiro), "CP" for process 2 (compras), empty for any other.
std::string TipoEmailDoProcesso(const data::Variant& idProcesso);

// The pieces of a recipient text between the ";", as they are; "a;b;" gives "a", "b" and "".
std::vector<std::string> SeparaEnderecos(const std::string& destinatario);

extern template class NamedObjects<TTag>;
extern template class NamedObjects<TAnexo>;
extern template class NamedObjects<TEntidade>;
extern template class NamedObjects<TNotificacoes>;

}  // namespace framework
