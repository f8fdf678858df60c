// A list that owns its slips. Add stores a copy made by Assign, so the caller keeps the slip it
// passed and may go on changing it; Insert and SetItem take the slip itself (the return readers
// make each occurrence's slip and insert it at the end, without a copy).
#pragma once

#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include "bankslips/core/titulo.h"

namespace bankslips {

class TbsTituloList {
  public:
    int Count() const { return static_cast<int>(titulos_.size()); }

    int Add(const TbsTitulo& titulo);  // the index of the copy
    void Insert(int indice, std::unique_ptr<TbsTitulo> titulo);
    void SetItem(int indice, std::unique_ptr<TbsTitulo> titulo);  // frees the slip it replaces
    // Removes and frees the slip; its former index, or -1 when the list does not hold it.
    int Remove(const TbsTitulo* titulo);
    int IndexOf(const TbsTitulo* titulo) const;  // -1 when absent
    TbsTitulo& GetItem(int indice) const;        // an index out of range raises EBoleto

    // The first index from `inicio` on whose slip is of class T (exato) or derives from it; -1
    // when there is none or `inicio` is past the end.
    template <class T>
    int FindInstanceOf(bool exato, int inicio) const {
        for (int i = std::max(inicio, 0); i < Count(); ++i) {
            const TbsTitulo& titulo = *titulos_[i];
            if (exato ? typeid(titulo) == typeid(T) : dynamic_cast<const T*>(&titulo) != nullptr) {
                return i;
            }
        }
        return -1;
    }

  private:
    void ConfereIndice(int indice, int limite) const;
    static std::unique_ptr<TbsTitulo> Confere(std::unique_ptr<TbsTitulo> titulo);

    std::vector<std::unique_ptr<TbsTitulo>> titulos_;
};

}  // namespace bankslips
