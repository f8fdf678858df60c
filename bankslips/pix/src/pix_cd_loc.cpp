/*
 * Implements the client component: it holds the receiver's data, forwards log lines and produces
 * the texts of dynamic and static QR codes. The data is checked first, and the faults found are
 * gathered into one EPixError before a BR Code builder is called. The link to the provider is kept
 * on both sides through TrocarLigacao, and the provider supplies the key when the caller gives
 * none.
 */
#include "bankslips/pix/pix_cd_loc.h"

#include "bankslips/pix/br_code.h"
#include "bankslips/pix/chave_pix.h"
#include "bankslips/pix/pix_cd_psp.h"
#include "bankslips/pix/pix_exception.h"
#include "ligacao.h"
#include "rtl/strings.h"

namespace pix {

namespace {

void Juntar(std::string& mensagens, const char* mensagem) {
    if (!mensagens.empty())
        mensagens += '\n';
    mensagens += mensagem;
}

// Returns the faults instead of raising them, so that the static QR code can add those of the key.
// A missing city and a blank key give one message of two lines.
std::string FaltasDoRecebedor(const TPixRecebedor& recebedor) {
    std::string faltas;
    if (recebedor.Nome().empty())
        Juntar(faltas, "Nome do Recebedor não informado");
    if (recebedor.Cidade().empty())
        Juntar(faltas, "Cidade do Recebedor não informada");
    return faltas;
}

}  // namespace

// Callers use their pointer right after this call, so it must not return.
void ComponenteNaoAtribuido() {
    throw EPixError("Componente ACBrPSP não atribuido");
}

TPixCDLoc::TPixCDLoc()
    : log_([this] {
          std::vector<std::string> segredos =
              psp_ != nullptr ? psp_->Segredos() : std::vector<std::string>{};
          segredos.push_back(Proxy.Pass);
          return segredos;
      }) {}

TPixCDLoc::~TPixCDLoc() {
    // Unlinks the provider, which would otherwise keep a pointer to a destroyed client. Its
    // SetACBrPixCD calls back here with null, and that call ends at once because psp_ is already
    // null.
    SetPSP(nullptr);
}

void TPixCDLoc::SetPSP(TPixCDPSP* psp) {
    detail::TrocarLigacao(psp_, psp, this, &TPixCDPSP::SetACBrPixCD);
}

void TPixCDLoc::RegistrarLog(int nivel, std::string_view texto) const {
    log_.Write({ArqLOG, NivelLog, &QuandoGravarLog}, nivel, texto);
}

void TPixCDLoc::VerificarRecebedor() const {
    const std::string faltas = FaltasDoRecebedor(Recebedor);
    if (!faltas.empty())
        throw EPixError(faltas);
}

std::string TPixCDLoc::GerarQRCodeDinamico(std::string_view location, std::string_view txid,
                                           rtl::Currency valor) const {
    VerificarRecebedor();
    return BRCodeDinamico(Recebedor, location, valor, txid);
}

std::string TPixCDLoc::GerarQRCodeEstatico(std::string_view chave, rtl::Currency valor,
                                           std::string_view infoAdicional,
                                           std::string_view txid) const {
    std::string faltas = FaltasDoRecebedor(Recebedor);
    const std::string chaveLimpa = rtl::Trim(chave);
    // The key is judged after trimming, and the trimmed form is also what goes into the code.
    if (chaveLimpa.empty())
        Juntar(faltas, "Chave Pix não informada");
    else if (DetectarTipoChave(chaveLimpa) == TPixTipoChave::tchNenhuma)
        Juntar(faltas, "Chave Pix inválida");
    if (!faltas.empty())
        throw EPixError(faltas);
    return BRCodeEstatico(Recebedor, chaveLimpa, valor, infoAdicional, txid);
}

std::string TPixCDLoc::GerarQRCodeEstatico(rtl::Currency valor, std::string_view infoAdicional,
                                           std::string_view txid) const {
    // Checked before the overload below runs, since the key itself is read from the provider.
    if (psp_ == nullptr)
        ComponenteNaoAtribuido();
    return GerarQRCodeEstatico(psp_->ChavePIX(), valor, infoAdicional, txid);
}

}  // namespace pix
