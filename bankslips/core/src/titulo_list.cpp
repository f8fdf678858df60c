/*
 * Holds titles the list owns, each in its own allocation, so a reference from GetItem survives the
 * vector's growth but not the title's removal or replacement. Add stores a copy, while Insert and
 * SetItem take over the caller's title. Index and null checks run before the vector changes.
 */
#include "bankslips/core/titulo_list.h"

#include <algorithm>
#include <string>

#include "bankslips/core/erro_boleto.h"

namespace bankslips {

int TbsTituloList::Add(const TbsTitulo& titulo) {
    auto copia = std::make_unique<TbsTitulo>();
    copia->Assign(titulo);
    titulos_.push_back(std::move(copia));
    return Count() - 1;
}

void TbsTituloList::Insert(int indice, std::unique_ptr<TbsTitulo> titulo) {
    // The limit is one past the last index so that a title can go at the end: with 3 titles, 0 to
    // 3 pass here.
    ConfereIndice(indice, Count() + 1);
    titulos_.insert(titulos_.begin() + indice, Confere(std::move(titulo)));
}

void TbsTituloList::SetItem(int indice, std::unique_ptr<TbsTitulo> titulo) {
    ConfereIndice(indice, Count());
    titulos_[indice] = Confere(std::move(titulo));
}

int TbsTituloList::Remove(const TbsTitulo* titulo) {
    const int indice = IndexOf(titulo);
    if (indice >= 0) {
        titulos_.erase(titulos_.begin() + indice);
    }
    return indice;
}

// Matches by address, not content: the title given to Add is not found, since the list holds its
// copy.
int TbsTituloList::IndexOf(const TbsTitulo* titulo) const {
    const auto achado = std::find_if(titulos_.begin(), titulos_.end(),
                                     [&](const auto& item) { return item.get() == titulo; });
    return achado == titulos_.end() ? -1 : static_cast<int>(achado - titulos_.begin());
}

TbsTitulo& TbsTituloList::GetItem(int indice) const {
    ConfereIndice(indice, Count());
    return *titulos_[indice];
}

void TbsTituloList::ConfereIndice(int indice, int limite) const {
    if (indice < 0 || indice >= limite) {
        throw EBoleto("Índice " + std::to_string(indice) + " fora da lista de títulos, que tem " +
                      std::to_string(Count()));
    }
}

std::unique_ptr<TbsTitulo> TbsTituloList::Confere(std::unique_ptr<TbsTitulo> titulo) {
    if (!titulo) {
        throw EBoleto("A lista de títulos não guarda um título nulo");
    }
    return titulo;
}

}  // namespace bankslips
