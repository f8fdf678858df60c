/*
 * Checks notifications before they are sent and warns the user about the first problem found.
 * validarListaDeEmail stops at the first notification that fails. Within one notification the
 * required fields are tested first, then the recipient addresses go one by one through
 * EmailValido, which judges an address by its shape and shows nothing.
 */
#include "framework/notificacao_validacao.h"

#include <algorithm>

#include "rtl/unicode.h"
#include "ui/dialogs.h"

namespace framework {

namespace {

// Compared with the decoded length, so an accented letter counts once and not once per byte.
constexpr std::size_t kTamanhoMinimo = 8;
constexpr const char* kCaracteresProibidos =
    "àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³";

bool Proibido(char32_t caractere) {
    // Decoded to code points, and only once, so that an accented letter is compared whole and not
    // byte by byte.
    static const std::u32string proibidos = rtl::Utf8Decode(kCaracteresProibidos);
    return proibidos.find(caractere) != std::u32string::npos;
}

// Returns false in every case, which lets a failed check warn and refuse in one statement.
bool Avisa(const std::string& aviso, const TNotificacoes& notificacao) {
    ui::MessageDlg(
        aviso + data::VarToStr(notificacao.chave) + " - " + data::VarToStr(notificacao.nome) + "!",
        ui::TMsgDlgType::mtWarning, ui::mbOK);
    return false;
}

bool NotificacaoValida(const TNotificacoes& n) {
    if (data::VarToStr(n.mensagem).empty())
        return Avisa("É Necessário Informar uma Mensagem para a Entidade: ", n);
    if (data::VarToStr(n.remetente).empty())
        return Avisa("É Necessário Informar o Remetente para a Entidade: ", n);
    if (data::VarToStr(n.assunto).empty())
        return Avisa("É Necessário Informar o Assunto para a Entidade: ", n);
    const std::string destinatario = data::VarToStr(n.destinatario);
    if (destinatario.empty())
        return Avisa("É Necessário informar o Email para a Entidade: ", n);
    // A stray semicolon yields an empty piece, which is too short for EmailValido and refuses the
    // whole notification.
    for (const std::string& endereco : SeparaEnderecos(destinatario)) {
        if (!EmailValido(endereco))
            return Avisa("Email Inválido para a Entidade: ", n);
    }
    return true;
}

}  // namespace

bool EmailValido(const std::string& email) {
    const std::u32string texto = rtl::Utf8Decode(email);
    if (texto.size() < kTamanhoMinimo)
        return false;
    if (std::count(texto.begin(), texto.end(), U'@') != 1 || texto.find(U'.') == texto.npos)
        return false;
    for (char32_t borda : {texto.front(), texto.back()}) {
        if (borda == U'.' || borda == U'@')
            return false;
    }
    if (texto.find(U".@") != texto.npos || texto.find(U"@.") != texto.npos)
        return false;
    return std::none_of(texto.begin(), texto.end(), Proibido);
}

bool validarListaDeEmail(const TListaNotificacoes& pListaNotificacoes) {
    for (const auto& entry : pListaNotificacoes) {
        if (!NotificacaoValida(*entry.object))
            return false;
    }
    return true;
}

}  // namespace framework
